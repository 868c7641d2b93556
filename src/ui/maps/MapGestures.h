// Reads the touches on a map: one finger drags it and two, or the mouse wheel, pinch it. A finger left over from a
// pinch does nothing until it is put down again.
#pragma once

#include "engine/core/Signal.h"
#include "engine/display/Geometry.h"

namespace engine {
class DisplayObject;
class TouchEvent;
}  // namespace engine

class MapGestures {
public:
    /// The surface must not outlive this object with its handlers.
    void Watch(engine::DisplayObject& surface);

    /// How far, in UI units, the dragging finger has come; zero while none drags.
    engine::Point dragOffset() const { return offset; }

    Signal<> dragged;
    /// The last finger has lifted, after a drag of that length. A tap counts too.
    Signal<engine::Point> released;
    /// The factor by which the fingers have spread. A drag that was under way is dropped.
    Signal<double> pinched;

private:
    void FollowFinger(const engine::TouchEvent& event);
    void FollowPinch(const engine::TouchEvent& event, const engine::DisplayObject& surface);

    bool moving = false;
    engine::Point offset;
};
