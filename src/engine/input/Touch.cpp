/*
 * Answers a handler's questions about the touches of an event. The searches by object rest on
 * isTouching, which looks through the touch's recorded path and not through the present display
 * tree. The pointers returned lead into the event's own list and copy nothing.
 */
#include "engine/input/Touch.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"

namespace engine {
namespace {

const Touch* firstOf(const std::vector<const Touch*>& touches) {
    return touches.empty() ? nullptr : touches.front();
}

}  // namespace

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

Point Touch::previousLocationIn(const DisplayObject& space) const {
    // The old stage position is converted through the object's present place, so movementIn shows
    // the motion of the touch and not that of the object.
    return space.globalToLocal(previous);
}

bool Touch::isTouching(const DisplayObject& object) const {
    return std::ranges::any_of(path, [&](const auto& step) { return step.get() == &object; });
}

const Touch* TouchEvent::touch(const DisplayObject& object) const {
    return firstOf(touches(object));
}

const Touch* TouchEvent::touch(const DisplayObject& object, TouchPhase phase) const {
    return firstOf(touches(object, phase));
}

const Touch* TouchEvent::touchById(int id) const {
    // A held mouse is found here like a finger; a hovering one is missing from the list, so it is
    // tried second.
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    if (found != touches_.end()) return &*found;
    return pointer_ && pointer_->id == id ? pointer_ : nullptr;
}

std::vector<const Touch*> TouchEvent::touches(const DisplayObject& object) const {
    std::vector<const Touch*> found;
    for (const Touch& touch : touches_) {
        if (touch.isTouching(object)) found.push_back(&touch);
    }
    return found;
}

std::vector<const Touch*> TouchEvent::touches(const DisplayObject& object, TouchPhase phase) const {
    std::vector<const Touch*> found = touches(object);
    std::erase_if(found, [phase](const Touch* touch) { return touch->phase != phase; });
    return found;
}

}  // namespace engine
