// How things in space are picked by touch.
#pragma once

#include <functional>

namespace engine {
class DisplayObject;
}

/// Calls `tapped` whenever a touch of the object ends while no other finger is down, until the object is disposed.
void OnSingleTouchEnd(engine::DisplayObject& object, std::function<void()> tapped);
