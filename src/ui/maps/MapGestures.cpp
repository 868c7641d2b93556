/*
 * Sorts each touch event on a surface into one branch: the wheel first, then several fingers, then
 * one. `FollowPinch` clears the flag that `FollowFinger` needs for dragging, and only a new Began
 * phase sets it again.
 */
#include "ui/maps/MapGestures.h"

#include <cmath>
#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/input/Touch.h"

using namespace engine;

void MapGestures::Watch(DisplayObject& surface) {
    surface.onTouch([this, &surface](TouchEvent& event) {
        if (event.wheel() != 0) {
            constexpr double kSpreadPerNotch = 1.2;
            // Two notches give 1.2 squared, 1.44, and one notch back gives about 0.83, so opposite
            // turns cancel out.
            pinched.emit(std::pow(kSpreadPerNotch, event.wheel()));
        } else if (event.touches().size() > 1) {
            FollowPinch(event, surface);
        } else if (event.touches().empty()) {
            return;
        } else {
            FollowFinger(event);
        }
        event.stopPropagation();
    });
}

void MapGestures::FollowFinger(const TouchEvent& event) {
    const Touch& finger = event.touches().front();
    if (finger.phase == TouchPhase::Began) {
        moving = true;
        offset = {};
    } else if (finger.phase == TouchPhase::Moved && moving) {
        offset = finger.position - finger.start;
        dragged.emit();
    } else if (finger.phase == TouchPhase::Ended) {
        moving = false;
        // The offset is zeroed before the signal goes out, so handlers that call `dragOffset`
        // already read zero.
        released.emit(std::exchange(offset, {}));
    }
}

void MapGestures::FollowPinch(const TouchEvent& event, const DisplayObject& surface) {
    const auto fingers = event.touches(surface, TouchPhase::Moved);
    if (fingers.size() != 2) return;
    moving = false;
    offset = {};
    const double before = distance(fingers[0]->previous, fingers[1]->previous);
    const double now = distance(fingers[0]->position, fingers[1]->position);
    // Fingers going from 100 to 150 apart give 1.5; a zero distance gives 1, which avoids dividing
    // by zero or shrinking to nothing.
    pinched.emit(before > 0 && now > 0 ? now / before : 1);
}
