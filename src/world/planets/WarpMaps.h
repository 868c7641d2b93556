// The displacement maps that turn plain bands and blotches into weather and terrain. Each is computed from noise on
// first use and kept for the run.
#pragma once

#include <vector>

#include "rules/galaxy/PlanetBody.h"

/// Once round a globe, from pole to pole: how far each point looks up or down the surface, mostly within 0.5.
class WarpField {
public:
    static const WarpField& Of(WarpMap map);

    /// `across` is in turns and wraps; `down` runs from 0 to 1. Safe to call from any thread.
    float At(float across, float down) const;

private:
    explicit WarpField(WarpMap map);
    void AddStorms(int count, unsigned seed);

    int width_;
    int height_;
    std::vector<float> shifts_;
};
