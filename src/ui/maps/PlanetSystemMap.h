// The map of the current star system, over the whole screen. The object nearest to its crosshair is the selection,
// which a button makes the ship's destination. Made once with the world, then only shown and hidden.
#pragma once

#include "engine/display/Container.h"

class PlanetSystemMap : public engine::Container {
public:
    PlanetSystemMap(int width, int height);

    /// The one map; null until a game is loaded.
    inline static WeakRef<PlanetSystemMap> _instance;

    /// From 1, where the whole system fits, to where a UI unit is a light second.
    double zoom = 1;

    /// Shows the map, drawn from the current system, at the zoom and the place where it was left.
    void Open();
    /// Keeps the view centre, redraws and selects. A zoom below 1 is ignored.
    void SetZoom(double newZoom);
};
