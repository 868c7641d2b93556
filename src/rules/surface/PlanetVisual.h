// The look of one landing: the pictures of the planet's type, and its colours in the light of its star.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "rules/galaxy/PlanetType.h"

struct PlanetGenInfo;

struct PlanetVisual {
    static constexpr int kNoWeather = -1;

    /// A look with only the type's pictures filled in; a type that cannot be landed on has none.
    static PlanetVisual GetColors(const PlanetType* type);
    /// The complete look.
    static PlanetVisual Of(const PlanetGenInfo& info);
    /// How far the landscape takes on the star's colour, 0.1 to 0.8.
    static double TintStrength(double kelvin);

    std::string_view Landscape() const;

    const PlanetType* planetType = PlanetType::planetIcy;
    std::vector<std::string_view> background;  ///< The landscape of gentle ground, then that of rough ground, if any.
    std::vector<std::string_view> weatherPart;
    std::uint32_t backgroundColor = 0;
    std::uint32_t surfaceColor = 0;
    std::uint32_t surfaceLineColor = 0;
    std::uint32_t surfaceRocksColor = 0;
    double atmosPercent = 0;
    std::uint32_t atmosColor = 0;
    int weatherLevel = kNoWeather;  ///< The wind's strength, 0 to 5.
    double surfaceDifficulty = 0;
};
