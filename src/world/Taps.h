// How things in space are picked by touch.
#pragma once

#include <functional>

#include "engine/display/Container.h"

/// Calls `tapped` whenever a touch of the object ends while no other finger is down, until the object is disposed.
void OnSingleTouchEnd(engine::DisplayObject& object, std::function<void()> tapped);

/// The layer of the objects in space. A touch on the player's own ship, or just past the edge of its hull, is the
/// ship's, whatever else lies there: a finger on the ship's edge covers the station beneath as well, which would
/// otherwise take the tap that opens the ship's menu.
class ObjectLayer : public engine::Container {
public:
    engine::DisplayObject* hitTest(engine::Point local) override;
};
