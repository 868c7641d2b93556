/*
 * Builds the look of a landing in two steps: a table lookup by planet type gives the pictures,
 * then the landing's description adds colours, atmosphere and weather. The colours of the ground
 * are blended with that of the first star, by a share that depends on the temperature.
 */
#include "rules/surface/PlanetVisual.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/common/Gradientmaker.h"
#include "rules/surface/PlanetGenInfo.h"

PlanetVisual PlanetVisual::GetColors(const PlanetType* type) {
    // clang-format off
    const PlanetVisual looks[] = {
        // type                        landscapes                             weather
        {PlanetType::planetRocky,     {"planetBG_desert", "planetBG_rock"}, {"dustPart1"}},
        {PlanetType::planetIcy,       {"planetBG_icePlanet"},               {"snowPart0"}},
        {PlanetType::planetMetalRich, {"planetBG_lava"},                    {"lavaPart0"}},
        {PlanetType::planetHighMetal, {"planetBG_desert", "planetBG_rock"}, {"dustPart1"}},
    };
    // clang-format on
    const auto* look = std::ranges::find(looks, type, &PlanetVisual::planetType);
    // An unlisted type gets the default look, whose `planetType` still says icy; only the empty
    // `background` marks it.
    return look != std::end(looks) ? *look : PlanetVisual{};
}

PlanetVisual PlanetVisual::Of(const PlanetGenInfo& info) {
    constexpr std::uint32_t kUncolored = 0xFFFFFFFF, kDarkGround = 0xFF20150C;
    constexpr double kStrongestWeather = 5;
    const auto starlit = [star = info.StarTypes.at(0)->color](std::uint32_t color, double share) {
        return Gradientmaker::MakeMiddleColor(color, star, 0, share);
    };
    const std::uint32_t ground = info.surfaceColor == kUncolored ? kDarkGround : info.surfaceColor;
    const double tint = TintStrength(info.planetTemperature);

    PlanetVisual look = GetColors(info.planetType);
    // The backdrop blends the colour as given, so white stays its base, while ground, line and
    // rocks start from the dark substitute and take a smaller share.
    look.backgroundColor = starlit(info.surfaceColor, tint);
    look.surfaceColor = starlit(ground, tint / 3);
    look.surfaceLineColor = look.surfaceRocksColor = starlit(ground, tint / 2);
    look.atmosPercent = info.atmosPercent;
    look.atmosColor = info.atmosColor;
    look.surfaceDifficulty = info.surface_difficulty;
    // Without an atmosphere the level stays `kNoWeather`; from a density of 0.9 the cap of 5
    // holds.
    if (info.atmosPercent > 0) {
        look.weatherLevel = toInt(std::min(kStrongestWeather * (info.atmosPercent + 0.1), kStrongestWeather));
    }
    return look;
}

double PlanetVisual::TintStrength(double kelvin) {
    constexpr double kTemperate = 290, kFullTintSpan = 210;
    // From 290 to 500 K the share is 1 and the result 0.8. At 710 K it is 210 / 420, which gives
    // 0.45. Below 290 K the quotient is negative and clamps to 0, which leaves 0.1.
    const double share = kelvin == kTemperate ? 1 : std::clamp(kFullTintSpan / (kelvin - kTemperate), 0.0, 1.0);
    return 0.1 + 0.7 * share;
}

// Throws when the look has no pictures. A type with a single picture uses it for rough ground too.
std::string_view PlanetVisual::Landscape() const {
    constexpr double kRoughFrom = 0.4;
    return background.at(background.size() > 1 && surfaceDifficulty >= kRoughFrom ? 1 : 0);
}
