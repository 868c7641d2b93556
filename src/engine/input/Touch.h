// Fingers, and the mouse standing in for one. A touch keeps the target it began on and ends there exactly once.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/display/Geometry.h"

namespace engine {

class DisplayObject;

enum class TouchPhase : std::uint8_t { Hover, Began, Moved, Stationary, Ended };

struct Touch {
    /// The mouse; fingers have ids from 0 up.
    static constexpr int kMouse = -1;

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Ref<DisplayObject> target;
    /// On the stage: now, at the previous event, and where the touch began.
    Point position;
    Point previous;
    Point start;
    /// Set on an end that the player did not make, as when the window loses the focus.
    bool cancelled = false;
    /// The target and its ancestors as they were when the touch began. They hear its end even if the target has gone.
    std::vector<Ref<DisplayObject>> path;

    Point locationIn(const DisplayObject& space) const;
    Point previousLocationIn(const DisplayObject& space) const;
    Point movementIn(const DisplayObject& space) const { return locationIn(space) - previousLocationIn(space); }
    /// Whether the target is `object` or lies below it.
    bool isTouching(const DisplayObject& object) const;
};

/// Lists all current touches, and bubbles from the target of each changed one up to the stage. An object hears an
/// event once, however many of the touches are on it. It is valid only during the call.
///
/// A hovering mouse is no touch: on a computer with a touch screen the pointer rests somewhere while fingers drag and
/// pinch, so it is kept apart from the touches and reached only through `touchById(Touch::kMouse)`.
class TouchEvent {
public:
    TouchEvent(std::span<const Touch> touches, double wheel, const Touch* pointer = nullptr)
        : touches_(touches), pointer_(pointer), wheel_(wheel) {}

    /// The fingers, and the mouse while a button is held. A hovering pointer is not among them.
    std::span<const Touch> touches() const { return touches_; }
    /// The first touch on `object` or below it, or null. Pass `*this` in a handler of your own.
    const Touch* touch(const DisplayObject& object) const;
    const Touch* touch(const DisplayObject& object, TouchPhase phase) const;
    const Touch* touchById(int id) const;
    std::vector<const Touch*> touches(const DisplayObject& object) const;
    std::vector<const Touch*> touches(const DisplayObject& object, TouchPhase phase) const;

    /// The object that the event is bubbling up from.
    DisplayObject* target() const { return target_; }
    /// Notches that the mouse wheel turned over the target, positive away from the player; 0 in all other events.
    /// The pointer, hovering or held, is `touchById(Touch::kMouse)`.
    double wheel() const { return wheel_; }
    /// The target's further ancestors do not hear the event.
    void stopPropagation() { stopped_ = true; }

private:
    friend class TouchProcessor;

    std::span<const Touch> touches_;
    const Touch* pointer_;
    double wheel_;
    DisplayObject* target_ = nullptr;
    bool stopped_ = false;
};

}  // namespace engine
