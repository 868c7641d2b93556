// The strip at the bottom of the surface HUD: a flickering cell for each stretch of ground near the rover, bright over
// a deposit, with three read-outs around it.
#pragma once

#include <span>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

class PlanetSurfaceScanner : public engine::Container {
public:
    PlanetSurfaceScanner(int cells, engine::Color color);

    /// One value for each cell, above 0 for a deposit.
    void SetData(std::span<const int> cells);

    Ref<engine::TextField> text;         ///< Below, on the left.
    Ref<engine::TextField> text2;        ///< Below, on the right.
    Ref<engine::TextField> textUpRight;  ///< Above.

private:
    /// The most by which a cell's opacity flickers.
    static constexpr double noise = 0.3;

    std::vector<Ref<engine::Image>> images;
};
