// Seeded gradient noise that tiles. Equal settings give equal grids.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct NoiseSettings {
    int width = 0;
    int height = 0;
    /// The size in cells of the coarsest octave's features; rounded so that a whole number of them fits the grid.
    double periodX = 1;
    double periodY = 1;
    int octaves = 1;
    std::uint32_t seed = 0;
    /// True for the smooth fractal sum around 128, false for turbulence, which billows up from 0.
    bool fractal = true;
};

/// Grey values 0..255, row by row from the top.
std::vector<std::uint8_t> gradientNoise(const NoiseSettings& settings);

}  // namespace engine
