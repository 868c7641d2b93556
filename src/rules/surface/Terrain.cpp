/*
 * Keeps three neighbouring groups of ground in slots 0 to 2, where `firstGroup` is the number of
 * the group in slot 0. A new group starts at the outermost level of its neighbour, so the ground
 * joins up. `Follow` has to be called as the rover moves, since the other methods find only points
 * in the held groups.
 */
#include "rules/surface/Terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"

Terrain::Terrain(std::uint32_t seed, double difficulty) : surface_seed(seed), surface_difficulty(difficulty) {
    groups[0] = MakeGroup(-1, kStartLevel, Toward::Left);
    groups[1] = MakeGroup(0, kStartLevel, Toward::Right);
    groups[2] = MakeGroup(1, groups[1].FloorPoints.back(), Toward::Right);
    // `Locate` divides by this, so it must be set before any point is looked up.
    pointsPerGroup = static_cast<int>(groups[1].FloorPoints.size());
}

void Terrain::Follow(int point) {
    const auto [slot, index] = Locate(point);
    // The outer half counts from the far edge. After the shift the rover's group is in slot 1, so
    // small moves back and forth do not make groups again and again.
    if (slot == 0 && index < pointsPerGroup / 2.0) {
        std::shift_right(groups.begin(), groups.end(), 1);
        groups[0] = MakeGroup(--firstGroup, groups[1].FloorPoints.front(), Toward::Left);
    } else if (slot == 2 && index > pointsPerGroup / 2.0) {
        std::shift_left(groups.begin(), groups.end(), 1);
        groups[2] = MakeGroup(++firstGroup + 2, groups[1].FloorPoints.back(), Toward::Right);
    }
}

std::uint32_t Terrain::Level(int point) const {
    const auto [slot, index] = Locate(point);
    return groups.at(slot).FloorPoints.at(index);
}

int Terrain::Resource(int point) const {
    const auto [slot, index] = Locate(point);
    return groups.at(slot).FloorResources.at(index);
}

void Terrain::RemoveResource(int point) {
    const auto [slot, index] = Locate(point);
    groups.at(slot).FloorResources.at(index) = 0;
}

Terrain::Group Terrain::MakeGroup(int number, std::uint32_t startLevel, Toward direction) const {
    constexpr int kPasses = 6;
    const std::uint32_t seed = surface_seed + static_cast<std::uint32_t>(number);
    auto levels = SurfaceMaker::GenerateSurface(startLevel, kPasses, surfaceHeight, seed, surface_difficulty);
    // The generator puts the start level first; a group on the left has to end with it, next to
    // its neighbour. The deposits are drawn after this and belong to point indices, whichever way
    // the group was made.
    if (direction == Toward::Left) std::ranges::reverse(levels);
    auto deposits = SurfaceMaker::GenerateResources(static_cast<int>(levels.size()), seed, surface_difficulty);
    return {std::move(levels), std::move(deposits)};
}

Terrain::Place Terrain::Locate(int point) const {
    // Rounds down, also below zero: with 647 points in a group, point -1 is in group -1 at index
    // 646, where integer division would give group 0.
    const int group = toInt(std::floor(static_cast<double>(point) / pointsPerGroup));
    // Outside the held groups the slot is negative or above 2, and the callers' `at` throws.
    return {group - firstGroup, point - group * pointsPerGroup};
}
