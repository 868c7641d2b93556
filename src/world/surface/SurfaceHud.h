// What the surface game needs of its HUD. The HUD's buttons answer over the bus.
#pragma once

#include <span>
#include <string>

#include "engine/display/Container.h"

struct TextColor;

class SurfaceHud : public engine::Container {
public:
    /// A message replaces the shown one of the same kind.
    virtual void AddMessage(const std::string& text, double seconds, const TextColor* color,
                            const std::string& kind) = 0;
    /// `cells` are above 0 for deposits; the altitude is in metres and the gravity in Earth's.
    virtual void ShowScan(std::span<const int> cells, double altitude, double gravity) = 0;
    virtual void ShowSpeed(int speed) = 0;
    /// Once a frame, with the shares of fuel and hull that are left.
    virtual void Update(double dt, double fuel, double hull) = 0;
};
