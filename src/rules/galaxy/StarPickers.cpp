/*
 * Draws star types and companions from `Rndm`. The weighted table turns one draw into a type by
 * way of running sums, and the zone pick repeats such draws until one suits the cell's colour. The
 * companion pick gives each list entry a range of numbers and raises the lower bound after each
 * star. Adding, dropping or reordering a draw changes what the later draws of the same seed yield.
 */
#include "rules/galaxy/StarPickers.h"

#include <algorithm>

#include "engine/display/Color.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/PlanetType.h"

namespace {

using P = PlanetType;

constexpr int kZoneLevels = 255;
/// Of that many levels: about one refused star in ten is kept all the same.
constexpr int kStrayLevel = 25;
constexpr size_t kMostStars = 3;

int LevelOf(RGBZone zone, uint32_t zoneColor) {
    if (zone == RGBZone::Center) return static_cast<int>(engine::redOf(zoneColor));
    if (zone == RGBZone::OuterArmSide) return static_cast<int>(engine::greenOf(zoneColor));
    return static_cast<int>(engine::blueOf(zoneColor));
}

/// An entry of the list of companions, which owns the draws from `from` up to `to`.
struct Companion {
    const PlanetType* type;
    int from;
    int to;
};

std::vector<Companion> BuildCompanions() {
    struct Line {
        const PlanetType* type;
        int entries = 1;
    };
    // From the greatest kind to the least. Repeated entries let a common star have a companion of its own kind.
    // clang-format off
    const Line lines[] = {
        {P::StarHerbigB}, {P::StarHerbigA}, {P::StarN_RadioPulsar}, {P::StarO_BlueSupergiant},
        {P::StarB_BlueWhiteSupergiant}, {P::StarD_WhiteDwarfDC}, {P::StarA_BlueWhiteSupergiant}, {P::StarO_BlueWhite},
        {P::StarWolfRayetWO}, {P::StarM_RedSupergiant}, {P::StarF_WhiteSupergiant}, {P::BlackHole},
        {P::StarB_BlueWhite}, {P::StarK_OrangeGiant}, {P::StarF_YellowGiant}, {P::StarM_RedGiant}, {P::StarA_BlueWhite},
        {P::StarCarbonCH}, {P::StarCarbonCHd}, {P::StarCarbonCJ}, {P::StarCarbonCR}, {P::StarCarbonCN},
        {P::StarF_White, 5}, {P::StarT_TauriF}, {P::StarG_WhiteYellow, 5}, {P::StarT_TauriG},
        {P::StarK_YellowOrange, 5}, {P::StarT_TauriK}, {P::StarT_TauriM}, {P::StarM_RedDwarf, 5},
        {P::StarL_BrownDwarf}, {P::StarT_BrownDwarf},
    };
    // clang-format on
    std::vector<Companion> companions;
    int sum = 0;
    for (const Line& line : lines) {
        // The ranges adjoin: after a sum of 30, two entries of chance 10 own 30 to 39 and 40 to
        // 49.
        for (int i = 0; i < line.entries; ++i, sum += line.type->chance) {
            companions.push_back({line.type, sum, sum + line.type->chance});
        }
    }
    return companions;
}

/// Draws in every case, also when the group is full.
bool GetsAnotherStar(size_t starCount) {
    // About 33 percent with no star yet, 17 with one and 8 with two.
    const double percent = 100 / (std::max(0.5, static_cast<double>(starCount)) * 6);
    // The draw stands first because `&&` would skip it for a full group if the count came before
    // it.
    return Rndm::float_(0, 100) < percent && starCount < kMostStars;
}

}  // namespace

StarGroup::StarGroup(std::vector<const PlanetType*> types) : Type(std::move(types)) {
    double sum = 0;
    // Chances of 5, 0 and 3 give the sums 5, 5 and 8. A draw of 4 picks the first type and one of
    // 6 the third; the second is never picked, because the search stops at the earlier of two
    // equal sums.
    for (const PlanetType* type : Type) runningChance.push_back(sum += type->chance);
}

const PlanetType* StarGroup::GetType() const {
    const double draw = Rndm::float_(0, runningChance.back());
    return Type.at(std::ranges::lower_bound(runningChance, draw) - runningChance.begin());
}

const PlanetType* StarGroups::GetByZone(uint32_t zoneColor) {
    // The slice begins at an `_id`, which must therefore be the type's position in `enum_`. It is
    // taken once, on the first call, so the list must be complete by then.
    static const StarGroup stars({P::enum_.begin() + P::StarM_RedDwarf->_id, P::enum_.end()});
    while (true) {
        const PlanetType* type = stars.GetType();
        if (type->zone == RGBZone::NoZone) return type;
        // At a level of 51 about a fifth pass this test and a tenth of the rest pass the next,
        // some 28 in 100. A refused type is dropped and a new one drawn.
        if (Rndm::integer(0, kZoneLevels) <= LevelOf(type->zone, zoneColor)) return type;
        if (Rndm::integer(0, kZoneLevels) < kStrayLevel) return type;
    }
}

std::vector<StarConfig> StarPairs::Pick(const StarConfig& primary, bool includePrimary) {
    static const std::vector<Companion> companions = BuildCompanions();

    int lowestDraw = 0;
    for (const Companion& entry : companions) {
        // The last entry of the primary's kind counts, and its own range stays open, so the first
        // companion can be of that same kind. A kind that is not listed leaves 0, which opens the
        // whole list.
        if (entry.type == primary.starType) lowestDraw = entry.from;
    }

    std::vector<StarConfig> stars;
    if (includePrimary) stars.push_back(primary);
    while (GetsAnotherStar(stars.size())) {
        const int draw = Rndm::integer(lowestDraw, companions.back().to);
        const auto chosen = std::ranges::upper_bound(companions, draw, {}, &Companion::to);
        // A draw equal to the last `to` belongs to no entry. The round then adds nothing, and the
        // chance of another star is drawn afresh.
        if (chosen == companions.end()) continue;
        stars.push_back(StarConfig::getRandomStar(chosen->type));
        // Closes this entry and those before it; a further entry of the same kind can still
        // follow.
        lowestDraw = chosen->to;
    }
    return stars;
}
