// Colour ramps between ARGB key colours, for backdrops, planets and the planet surface.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct Gradientmaker {
    /// `steps` colours from each key colour up to the next one; the last key colour itself is never reached.
    /// `alphaAdd` is added to each alpha, wrapping at 256.
    static std::vector<std::uint32_t> MakeGradient(std::span<const std::uint32_t> keyColours, int steps,
                                                   int alphaAdd = 0);
    /// The colour at `t` between `from` (0) and `to` (1).
    static std::uint32_t MakeMiddleColor(std::uint32_t from, std::uint32_t to, int alphaAdd, double t);
};
