/*
 * Builds a grid of shifts for each kind of map and reads it back between the grid points. Of makes
 * a field at its first request and keeps it for later ones. The constructor sums weighted noise
 * layers and then swirls the storms into the sum, so a storm bends all layers together.
 */
#include "world/planets/WarpMaps.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/core/Numbers.h"
#include "engine/display/Noise.h"

namespace {

/// Noise with that many features once round the globe and from pole to pole.
struct NoiseLayer {
    // Few features across and many down give long belts: on a map of 1024 by 512, 1 and 18 make
    // them 1024 wide and about 28 high.
    double across;
    double down;
    int octaves;
    float weight;
};

struct Recipe {
    int height;
    std::vector<NoiseLayer> layers;
    int storms = 0;
};

Recipe RecipeOf(WarpMap map) {
    // A giant has long belts, eddies within them and fine streaks.
    // clang-format off
    switch (map) {
        case WarpMap::Rocky:      return {256, {{16, 8, 3, 0.7F}}};
        case WarpMap::Icy:        return {256, {{14, 9, 3, 0.7F}}};
        case WarpMap::GasGiant1:  return {512, {{1, 18, 3, 1.5F}, {14, 20, 4, 0.40F}, {5, 90, 2, 0.30F}}, 3};
        case WarpMap::GasGiant2:  return {512, {{1, 26, 3, 1.3F}, {8, 30, 4, 0.22F}, {3, 120, 2, 0.35F}}};
        case WarpMap::GasGiant3:  return {512, {{2, 12, 3, 1.4F}, {18, 16, 4, 0.65F}, {8, 70, 2, 0.25F}}, 6};
        case WarpMap::GasGiant4:  return {512, {{1, 10, 5, 1.6F}, {10, 26, 4, 0.35F}, {4, 100, 2, 0.30F}}, 1};
        case WarpMap::Star:       return {256, {{64, 32, 3, 2.0F}}};
        case WarpMap::Atmosphere: return {256, {{14, 9, 4, 2.0F}}};
    }
    // clang-format on
    return {};
}

}  // namespace

const WarpField& WarpField::Of(WarpMap map) {
    // Bodies are painted on several threads at once.
    static std::mutex guard;
    // Held while a field is built too, so two threads cannot build the same one. The reference
    // stays valid after the lock is released, because a std::map does not move its elements.
    const std::lock_guard lock(guard);
    static std::map<WarpMap, WarpField> fields;
    auto found = fields.find(map);
    if (found == fields.end()) found = fields.emplace(map, WarpField(map)).first;
    return found->second;
}

WarpField::WarpField(WarpMap map) {
    const Recipe recipe = RecipeOf(map);
    height_ = recipe.height;
    width_ = 2 * height_;
    shifts_.resize(static_cast<size_t>(width_) * height_);

    // Every layer gets its own seed, so that layers do not repeat each other: a map with the value
    // 2 uses 201, 202 and 203.
    unsigned seed = 100 * static_cast<unsigned>(map);
    for (const NoiseLayer& layer : recipe.layers) {
        const std::vector<uint8_t> noise = engine::gradientNoise(
            {width_, height_, width_ / layer.across, height_ / layer.down, layer.octaves, ++seed});
        // Noise of 0 to 255 becomes -0.5 to just under 0.5 before weighting, so shifts go both
        // ways.
        for (size_t i = 0; i < shifts_.size(); ++i)
            shifts_[i] += static_cast<float>(noise[i] - 128) / 256 * layer.weight;
    }
    AddStorms(recipe.storms, seed);
}

/// Each storm is an oval that swirls the belts around it; they shrink from the first on.
void WarpField::AddStorms(int count, unsigned seed) {
    constexpr double kGoldenRatio = 0.6180339887;
    for (int storm = 0; storm < count; ++storm) {
        const double spread = std::fmod((seed + storm) * kGoldenRatio, 1);
        const int centreX = width_ * storm / count;
        // Keeps centres between 28% and 72% of the height. With the largest radius a twelfth of
        // it, a storm never reaches a pole, and rows need no wrapping.
        const int centreY = toInt(height_ * (0.28 + 0.44 * spread));
        const int radiusY = height_ / (12 + 4 * storm);
        const int radiusX = radiusY * 7 / 4;

        // Reads come from this copy, since points already swirled would otherwise be swirled
        // again.
        const std::vector<float> calm = shifts_;
        // Columns wrap round the globe. The first storm is centred on column 0, so at a width of
        // 1024 a dx of -73 lands on 951.
        const auto index = [&](int dx, int dy) { return (centreY + dy) * width_ + (centreX + dx + width_) % width_; };
        for (int dy = -radiusY; dy <= radiusY; ++dy) {
            for (int dx = -radiusX; dx <= radiusX; ++dx) {
                const double x = static_cast<double>(dx) / radiusX;
                const double y = static_cast<double>(dy) / radiusY;
                const double depth = std::max(0.0, 1 - std::sqrt(x * x + y * y));
                // The twist fades to nothing at the rim, which leaves no seam: 7 radians in the
                // centre, 1.75 halfway out.
                const double twist = 7 * depth * depth;
                const int fromX = toInt(roundHalfUp((x * std::cos(twist) - y * std::sin(twist)) * radiusX));
                const int fromY = toInt(roundHalfUp((x * std::sin(twist) + y * std::cos(twist)) * radiusY));
                shifts_[index(dx, dy)] = calm[index(fromX, fromY)] + static_cast<float>(0.5 * depth * depth);
            }
        }
    }
}

float WarpField::At(float across, float down) const {
    const float x = across * static_cast<float>(width_);
    const float y = down * static_cast<float>(height_ - 1);
    const int column = static_cast<int>(x);
    // Leaves a row below even at the pole: with 512 rows, down = 1 gives row 510 and a fraction of
    // 1, which is exactly the last row.
    const int row = std::min(static_cast<int>(y), height_ - 2);
    const float* above = &shifts_[static_cast<size_t>(row) * width_];
    const float* below = above + width_;
    // A division for every pixel of a strip would cost more than the rest; most points lie on the first turn.
    const int left = column < width_ ? column : column % width_;
    // The last column blends into the first, which closes the seam. Neither across nor down may be
    // negative, as the indices would fall outside the grid.
    const int right = left + 1 < width_ ? left + 1 : 0;
    const float alongX = x - static_cast<float>(column);
    const float upper = above[left] + (above[right] - above[left]) * alongX;
    const float lower = below[left] + (below[right] - below[left]) * alongX;
    return upper + (lower - upper) * (y - static_cast<float>(row));
}
