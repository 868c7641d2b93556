// Endless ground: a row of numbered points, each with a level and perhaps a deposit. Points are generated in groups,
// of which only the three around the rover are held; a group that is made again has its deposits back.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/surface/SurfaceMaker.h"

class Terrain {
public:
    static constexpr std::uint32_t surfaceHeight = 1000;
    /// The ground is flat at this level around point 0.
    static constexpr std::uint32_t kStartLevel = surfaceHeight / 2;

    Terrain(std::uint32_t seed, double difficulty);

    /// Moves the held groups on by one when `point` lies in the outer half of the first or the last.
    void Follow(int point);

    /// These throw for a point outside the held groups.
    std::uint32_t Level(int point) const;
    int Resource(int point) const;
    void RemoveResource(int point);

private:
    struct Group {
        SurfaceMaker::Levels FloorPoints;
        std::vector<int> FloorResources;
    };
    struct Place {
        int slot;
        int index;
    };
    enum class Toward { Left, Right };

    Group MakeGroup(int number, std::uint32_t startLevel, Toward direction) const;
    Place Locate(int point) const;

    std::uint32_t surface_seed;
    double surface_difficulty;
    std::array<Group, 3> groups;
    int firstGroup = -1;
    int pointsPerGroup = 0;
};
