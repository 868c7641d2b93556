/*
 * Holds the arithmetic for placing stars and other bodies, for orbit temperatures, and for belt
 * minerals and short names. The functions keep no state, but Place uses the shared generator Rndm,
 * so the order in which stars are placed decides their seeds.
 */
#include "rules/galaxy/Orbits.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/common/globalSettings.h"
#include "rules/goods/GoodsType.h"

engine::Point Orbits::OnOrbit(engine::Point centre, double radius, double angle) {
    return {radius * std::sin(angle) + centre.x, radius * std::cos(angle) + centre.y};
}

Ref<PlanetConfig> Orbits::StarRing::Place(int index, const StarConfig& star) const {
    // Dividing by the clearance turns the largest size into the ring's radius. A lone star gets 0
    // and so lands exactly on the centre.
    const double radius = count == 1 ? 0 : largestSize / kStarClearance;
    // With two stars, index 0 and 1 stand half a turn apart.
    const double direction = kTwoPi * index / count + angle;
    // x takes the cosine here and the sine in OnOrbit, so the two angles aren't interchangeable.
    // The scale turns world units into light seconds.
    const double x = radius * std::cos(direction) / screen::systemScale + centre.x;
    const double y = radius * std::sin(direction) / screen::systemScale + centre.y;
    return makeRef<PlanetConfig>(star.starType, x, y, toInt(star.temperature), Rndm::u_integer());
}

int Orbits::Temperature(double luminosity, double lightSeconds) {
    constexpr double kMetresPerLightSecond = 299792000;
    constexpr double kSunWatts = 3.846e26;
    constexpr double kAlbedo = 0.3;
    constexpr double kStefanBoltzmann = 5.67e-8;
    constexpr double kGreenhouseKelvin = 40;

    // The world mod can put a planet at distance 0.
    const double metres = (lightSeconds == 0 ? 1 : lightSeconds) * kMetresPerLightSecond;
    const double absorbed = luminosity * kSunWatts * (1 - kAlbedo);
    // Balances absorbed against radiated heat, then adds the greenhouse share: luminosity 1 at 499
    // light seconds gives about 255 + 40 = 295 K.
    return toInt(std::pow(absorbed / (16 * kPi * metres * metres * kStefanBoltzmann), 0.25) + kGreenhouseKelvin);
}

std::vector<const GoodsType*> Orbits::DrawMinerals(const GoodsType* forced) {
    const int common = static_cast<int>(GoodsType::enumMinerals.size()) - globalSettings2::uncommonMineralsCount;
    return GoodsType::GetRandomMaterials(GoodsType::enumMinerals, 3, forced, common);
}

std::string Orbits::ShortName(int group, int number) {
    constexpr std::string_view kSystemGroupNames = "ABCDFGKLMN";
    // A mod may list more groups than there are letters.
    const size_t letter = std::min(static_cast<size_t>(group), kSystemGroupNames.size() - 1);
    // A negative group wraps to a huge size_t and also ends at the last letter, N.
    return kSystemGroupNames[letter] + std::to_string(number);
}
