// What part of the galaxy the screen shows. The galaxy map's view owns it and hands it to its layers.
#pragma once

#include "engine/display/Geometry.h"
#include "rules/common/Main.h"

struct MapCamera {
    static constexpr double minZoom = 0.5, maxZoom = 600;

    engine::Point center;  ///< The map pixel in the middle of the screen.
    double zoom = 400;     ///< UI units to a map pixel.

    static engine::Point ScreenCenter() { return {screen::width / 2.0, screen::height / 2.0}; }
    engine::Point ToScreen(engine::Point pixel) const { return (pixel - center) * zoom + ScreenCenter(); }
    engine::Point ToMap(engine::Point onScreen) const { return (onScreen - ScreenCenter()) * (1 / zoom) + center; }
};
