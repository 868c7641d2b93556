// The description of one landing, which the surface game keeps and only reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CraftMaterial;
struct PlanetType;

struct PlanetGenInfo {
    static bool CanLandOn(const PlanetType* type);

    /// The gravity of the rover's physics: the body's own, squeezed into 1 to 13 so that every planet can be driven on.
    double WorldGravity() const;

    const PlanetType* planetType = nullptr;
    /// The stars of the body's group, never none. The first tints the surface.
    std::vector<const PlanetType*> StarTypes;
    /// In step with `StarTypes`: the colour of a black hole's halo, else 0.
    std::vector<std::uint32_t> Halo;
    std::uint32_t atmosColor = 0xFF53C0E8;
    double atmosPercent = 0.8;        ///< The atmosphere's density, 0 to 1.
    double surface_difficulty = 0.5;  ///< Rougher ground also holds more deposits.
    double gravity = 9;               ///< In Earth gravities.
    std::uint32_t seed = 0;           ///< Of the terrain.
    std::vector<const CraftMaterial*> materials;
    int planetDist = 300;                     ///< The orbit, in system units.
    std::uint32_t surfaceColor = 0xFFFFFFFF;  ///< White stands for dark ground under an untinted landscape.
    double planetTemperature = 0;             ///< Kelvin.
    std::string planetName;
};
