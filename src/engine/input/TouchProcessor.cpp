/*
 * Replays the queued input in order. Moves only update touches and note the paths concerned in
 * changed_; any other input first has those sent by dispatch, then is applied and sent by itself.
 * dispatch walks the noted paths upward, telling an object at most once, and afterwards drops
 * ended touches and settles the rest. A hovering mouse stays at the end of touches_: press inserts
 * before it, and dispatch relies on that to cut it from the list.
 */
#include "engine/input/TouchProcessor.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/display/Stage.h"

namespace engine {
namespace {

bool hovers(const Touch& touch) {
    return touch.phase == TouchPhase::Hover;
}

}  // namespace

void TouchProcessor::enqueue(const Input& input) {
    // Only neighbours with the same id merge, the later position replacing the earlier: moves of
    // 0, 0, 1, 0 leave three entries.
    const bool movesOn = input.action == Action::Move && !queue_.empty() && queue_.back().action == Action::Move &&
                         queue_.back().id == input.id;
    if (movesOn) queue_.pop_back();
    queue_.push_back(input);
}

void TouchProcessor::process() {
    // The queue is emptied before the loop, so input that a handler enqueues waits for the next
    // call and cannot upset the iteration.
    for (const Input& input : std::exchange(queue_, {})) {
        if (input.action == Action::Move) {
            move(input);
        } else {
            dispatch();
            apply(input);
        }
    }
    dispatch();
}

void TouchProcessor::apply(const Input& input) {
    Touch* touch = find(input.id);
    const bool down = touch && !hovers(*touch);
    switch (input.action) {
        case Action::Down:
            if (!down) press(input);
            break;
        case Action::Up:
            if (down) release(*touch, input.point, false);
            break;
        case Action::Wheel:
            if (down) return;
            hover(input.point);
            // Replaces what hover noted, so that the wheel reaches what is under the pointer and
            // not what the pointer has just left.
            changed_ = {find(Touch::kMouse)->path};
            break;
        case Action::CancelAll:
            for (Touch& each : touches_) {
                // release only marks a touch and removes nothing, so the loop may go on; the
                // dispatch below reports all the ends together.
                if (!hovers(each)) release(each, each.position, true);
            }
            break;
        case Action::Move: break;
    }
    dispatch(input.wheel);
}

void TouchProcessor::press(const Input& input) {
    // For the mouse this takes out its hovering entry, so that one id never has two.
    std::erase_if(touches_, [&](const Touch& touch) { return touch.id == input.id; });
    Touch& touch = *touches_.insert(std::ranges::find_if(touches_, hovers), Touch{input.id, TouchPhase::Began});
    touch.previous = touch.start = input.point;
    aim(touch, input.point);
}

void TouchProcessor::move(const Input& input) {
    Touch* touch = find(input.id);
    if (!touch || hovers(*touch)) {
        if (input.id == Touch::kMouse) hover(input.point);
    } else if (touch->position != input.point) {
        touch->phase = TouchPhase::Moved;
        touch->position = input.point;
        changed_.push_back(touch->path);
    }
}

void TouchProcessor::release(Touch& touch, Point point, bool cancelled) {
    touch.phase = TouchPhase::Ended;
    touch.position = point;
    touch.cancelled = cancelled;
    changed_.push_back(touch.path);
}

void TouchProcessor::hover(Point point) {
    if (!find(Touch::kMouse)) touches_.push_back({Touch::kMouse, TouchPhase::Hover, nullptr, point, point, point});
    Touch& mouse = *find(Touch::kMouse);
    // What the pointer has left hears of it too, and finds no touch of its own in the event.
    Path left = mouse.path;
    aim(mouse, point);
    // Noted after the new path: when the pointer goes from A to B on one panel and nobody stops
    // the event, B, the panel and its ancestors hear first, then A alone.
    if (!left.empty()) changed_.push_back(std::move(left));
}

void TouchProcessor::aim(Touch& touch, Point point) {
    touch.position = point;
    touch.path = pathAt(point);
    touch.target = touch.path.front();
    changed_.push_back(touch.path);
}

TouchProcessor::Path TouchProcessor::pathAt(Point point) {
    Path path;
    for (DisplayObject* step = stage_.objectAt(point); step; step = step->parent()) path.emplace_back(step);
    return path;
}

Touch* TouchProcessor::find(int id) {
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    return found != touches_.end() ? &*found : nullptr;
}

void TouchProcessor::dispatch(double wheel) {
    const bool hovering = !touches_.empty() && hovers(touches_.back());
    const std::span<const Touch> down(touches_.data(), touches_.size() - (hovering ? 1 : 0));
    TouchEvent event(down, wheel, hovering ? &touches_.back() : nullptr);
    std::vector<const DisplayObject*> heard;
    for (const Path& path : std::exchange(changed_, {})) {
        event.target_ = path.front();
        event.stopped_ = false;
        for (const auto& object : path) {
            // From here up, an earlier path has either told everyone or been stopped.
            if (event.stopped_ || std::ranges::find(heard, object.get()) != heard.end()) break;
            heard.push_back(object);
            guarded("touch handler", [&] { object->deliver(event); });
        }
    }

    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Without this the next event would report the same movement again.
    for (Touch& touch : touches_) {
        touch.previous = touch.position;
        if (!hovers(touch)) touch.phase = TouchPhase::Stationary;
    }
}

}  // namespace engine
