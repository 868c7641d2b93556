/*
 * Makes ground by midpoint refinement: a few random control points are drawn around the start
 * level, then each pass puts a displaced point between every two neighbours. Deposits are drawn
 * separately, one flag for each point. All draws come from the shared `Rndm`, so their number and
 * order decide what a seed produces; an added or moved draw changes the ground of existing seeds.
 */
#include "rules/surface/SurfaceMaker.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/common/Rndm.h"

namespace {

constexpr double kGreatestDifficulty = 0.9;
constexpr int kControlPoints = 7;
/// The pass whose midpoints may overshoot their neighbours, which makes the crags.
constexpr int kSharpPass = 2;
constexpr int kFlatLeadIn = 5;

SurfaceMaker::Levels ControlPoints(std::uint32_t start, double height, double difficulty) {
    // The braces make one point with the value `start`; parentheses would make `start` points at
    // level 0.
    SurfaceMaker::Levels points{start};
    while (points.size() < kControlPoints) {
        // Each level is drawn around `start`, not around the point before it. With start 500,
        // height 1000 and difficulty 0.5 it falls between 250 and 750. The next two lines bring a
        // level outside 0 to `height` back in near the edge it crossed.
        int level = toInt(start + (start - height * Rndm::float_(0, 1)) * difficulty);
        if (level < 0) level = Rndm::integer(0, height * difficulty / 2);
        if (level > height) level = toInt(height) - Rndm::integer(0, height * difficulty / 2);
        points.push_back(level);
    }
    return points;
}

std::uint32_t Midpoint(double from, double to, bool sharp, double difficulty) {
    const bool farSide = Rndm::boolean(0.5);
    const double roughness = sharp ? (farSide ? 1.5 : 1.6) * difficulty : difficulty / 1.5;
    // At difficulty 0.5 an ordinary pass keeps `rest` above about 0.67, so the midpoint lies
    // between 0.33 and 0.75 of the step. In the sharp pass `rest` may fall to 0.25, and the far
    // side then reaches twice the step.
    const double rest = 1 - Rndm::float_(0, roughness);
    const double step = to - from;
    return std::max(toInt(from + (farSide ? step / (2 * rest) : step * rest / 2)), 0);
}

/// Drops the last point.
SurfaceMaker::Levels WithMidpoints(const SurfaceMaker::Levels& points, bool sharp, double difficulty) {
    SurfaceMaker::Levels refined;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        refined.push_back(points[i]);
        refined.push_back(Midpoint(points[i], points[i + 1], sharp, difficulty));
    }
    return refined;
}

}  // namespace

SurfaceMaker::Levels SurfaceMaker::GenerateSurface(std::uint32_t start, int passes, std::uint32_t height,
                                                   std::uint32_t seed, double difficulty, Levels points) {
    difficulty = std::min(difficulty, kGreatestDifficulty);
    if (points.empty()) {
        Rndm::reseed(seed);
        points = ControlPoints(start, height, difficulty);
    }
    // Each pass turns n points into 2n - 2. Seven points with `passes` 6 grow to 12, 22, 42, 82,
    // 162, 322 and 642, and the lead-in makes 647. The sharp pass needs `passes` of at least 2.
    for (int pass = passes; pass >= 0; --pass) points = WithMidpoints(points, pass == kSharpPass, difficulty);
    for (int i = 0; i < kFlatLeadIn; ++i) points.insert(points.begin(), points.at(0) + Rndm::integer(0, 1));
    return points;
}

std::vector<int> SurfaceMaker::GenerateResources(int count, std::uint32_t seed, double difficulty) {
    constexpr double kDifficultyPerChance = 30;
    Rndm::reseed(seed);
    std::vector<int> flags(count);
    for (int& flag : flags) flag = Rndm::bit(difficulty / kDifficultyPerChance);
    return flags;
}
