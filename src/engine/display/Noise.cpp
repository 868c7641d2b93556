#include "engine/display/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Parallel.h"
#include "engine/display/Geometry.h"

namespace engine {
namespace {

/// Brings the noise, which rarely leaves -0.7..0.7, near to -1..1.
constexpr double kGain = 1.2;

std::uint32_t mixed(std::uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7FEB352DU;
    value = (value ^ (value >> 15)) * 0x846CA68BU;
    return value ^ (value >> 16);
}

/// The gradient at a lattice point, from the hash of the octave's seed and the column, and the row.
Point gradientAt(std::uint32_t columnHash, int row) {
    static const auto directions = [] {
        std::array<Point, 64> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const double angle = kTwoPi * (static_cast<double>(i) + 0.5) / all.size();
            all[i] = {std::cos(angle), std::sin(angle)};
        }
        return all;
    }();
    return directions[mixed(columnHash + row) % directions.size()];
}

double fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

/// One layer of noise: a lattice of gradients that wraps around the grid.
struct Octave {
    int columns;
    int rows;
    double amplitude;
    std::uint32_t seed;
    /// Where each grid column falls in the lattice, the same on every row: the lattice column, the way across
    /// it and the blend there.
    std::vector<int> cells = {};
    std::vector<double> acrosses = {};
    std::vector<double> blends = {};
    /// The hashes of the lattice columns on either side, which every row needs again.
    std::vector<std::uint32_t> leftHashes = {};
    std::vector<std::uint32_t> rightHashes = {};
    /// For the first grid column of each run within one lattice cell, the column after the run.
    std::vector<int> runEnds = {};

    void placeColumns(const NoiseSettings& grid) {
        const double shiftX = (seed >> 8 & 0xFF) / 256.0;
        const double step = static_cast<double>(columns) / grid.width;
        for (int x = 0; x < grid.width; ++x) {
            const double atX = (x + 0.5) * step + shiftX;
            const int column = static_cast<int>(atX);
            cells.push_back(column);
            acrosses.push_back(atX - column);
            blends.push_back(fade(atX - column));
            leftHashes.push_back(mixed(seed + column % columns));
            rightHashes.push_back(mixed(seed + (column + 1) % columns));
        }
        runEnds.resize(cells.size());
        for (int x = grid.width - 1; x >= 0; --x) {
            runEnds[x] = x + 1 < grid.width && cells[x + 1] == cells[x] ? runEnds[x + 1] : x + 1;
        }
    }

    void addToRow(int y, const NoiseSettings& grid, std::vector<double>& sums) const {
        // The noise is 0 on every lattice point, so each octave's lattice is shifted off the others'.
        const double atY = (y + 0.5) * rows / grid.height + (seed & 0xFF) / 256.0;
        const int row = static_cast<int>(atY);
        const double down = atY - row;
        const double blendY = fade(down);

        // The run of grid columns within one lattice cell shares its four corners.
        for (int x = 0; x < grid.width;) {
            std::array<Point, 4> corners;
            for (int i = 0; i < 4; ++i) {
                corners[i] = gradientAt(i % 2 ? rightHashes[x] : leftHashes[x], (row + i / 2) % rows);
            }
            const std::array<double, 4> rowParts{corners[0].y * down, corners[1].y * down, corners[2].y * (down - 1),
                                                 corners[3].y * (down - 1)};
            const int end = runEnds[x];
            if (grid.fractal) {
                addCell<true>(x, end, corners, rowParts, blendY, sums);
            } else {
                addCell<false>(x, end, corners, rowParts, blendY, sums);
            }
            x = end;
        }
    }

    template <bool fractal>
    void addCell(int from, int to, const std::array<Point, 4>& corners, const std::array<double, 4>& rowParts,
                 double blendY, std::vector<double>& sums) const {
        const auto between = [](double a, double b, double t) { return a + (b - a) * t; };
        const double c0 = corners[0].x, c1 = corners[1].x, c2 = corners[2].x, c3 = corners[3].x;
        const double r0 = rowParts[0], r1 = rowParts[1], r2 = rowParts[2], r3 = rowParts[3];
        // Plain pointers that do not alias let the compiler keep the loop tight.
        const double* __restrict acrossAt = acrosses.data();
        const double* __restrict blendAt = blends.data();
        double* __restrict sumAt = sums.data();
        for (int x = from; x < to; ++x) {
            const double across = acrossAt[x];
            const double blendX = blendAt[x];
            const double top = between(c0 * across + r0, c1 * (across - 1) + r1, blendX);
            const double bottom = between(c2 * across + r2, c3 * (across - 1) + r3, blendX);
            const double value = between(top, bottom, blendY);
            sumAt[x] += amplitude * (fractal ? value : std::abs(value));
        }
    }
};

int cellsAlong(int length, double period) {
    return period > 0 ? toInt(std::clamp(std::round(length / period), 1.0, 1.0 * length)) : 1;
}

}  // namespace

std::vector<std::uint8_t> gradientNoise(const NoiseSettings& settings) {
    constexpr int kMostOctaves = 12;
    if (settings.width <= 0 || settings.height <= 0) return {};
    std::vector<Octave> octaves;
    for (int level = 0; level < std::min(settings.octaves, kMostOctaves); ++level) {
        octaves.push_back({cellsAlong(settings.width, settings.periodX) << level,
                           cellsAlong(settings.height, settings.periodY) << level, kGain / (1 << level),
                           mixed(mixed(settings.seed) + level + 1)});
        octaves.back().placeColumns(settings);
    }

    std::vector<std::uint8_t> grid(static_cast<std::size_t>(settings.width) * settings.height);
    parallelFor(settings.height, [&](int y) {
        std::vector<double> sums(settings.width);
        for (const Octave& octave : octaves) octave.addToRow(y, settings, sums);
        std::uint8_t* out = &grid[static_cast<std::size_t>(y) * settings.width];
        for (const double sum : sums) {
            *out++ = static_cast<std::uint8_t>(std::clamp(settings.fractal ? 128 + 128 * sum : 200 * sum, 0.0, 255.0));
        }
    });
    return grid;
}

}  // namespace engine
