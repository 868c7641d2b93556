// Generates a stretch of planet ground and its deposits from a seed. Both reseed `Rndm`.
#pragma once

#include <cstdint>
#include <vector>

struct SurfaceMaker {
    /// Heights of evenly spaced points; a larger level lies lower.
    using Levels = std::vector<std::uint32_t>;

    /// Refines seven control points, or the given `points`, by `passes` + 1 rounds of midpoints. The result begins
    /// with six points at the start level.
    static Levels GenerateSurface(std::uint32_t start, int passes, std::uint32_t height = 1000, std::uint32_t seed = 2,
                                  double difficulty = 0.5, Levels points = {});
    /// 1 for each point that holds a deposit, else 0.
    static std::vector<int> GenerateResources(int count, std::uint32_t seed, double difficulty = 0.5);
};
