/*
 * Turns raw catalogue numbers into display text and looks up what the player has discovered. Both
 * `Shares` overloads end in the same line format, one from percentages already stored, the other
 * from weights that it first has to total.
 */
#include "rules/exploration/BodyFacts.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/common/Game.h"
#include "rules/common/StringSupport.h"
#include "rules/common/lang.h"
#include "rules/galaxy/Composition.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/save/Save.h"

namespace BodyFacts {
namespace {

/// The highest generation weight of rarity classes 5 to 2.
constexpr int kRarityBounds[] = {15, 150, 15'000, 75'000};

std::string ShareLine(const std::string& name, double share) {
    return joined({name, " ", ToPercent(share) + "%"});
}

}  // namespace

std::string ToPercent(double share) {
    // 0.7789 becomes 778, then 77.8. Exactly 1 still counts as a fraction and gives 100.
    return numberText(share > 1 ? share : toInt(share * 1000) / 10.0);
}

std::string Gravity(double gravity) {
    return numberText(toInt(gravity * 100) / 100.0) + "G";
}

std::vector<std::string> Shares(const std::vector<Composition>& mix) {
    std::vector<std::string> lines;
    for (const Composition& part : mix) lines.push_back(ShareLine(part.type->Name(), part.percent));
    return lines;
}

std::vector<std::string> Shares(const std::vector<const CraftMaterial*>& materials) {
    double total = 0;
    for (const CraftMaterial* material : materials) total += material->_rare;
    std::vector<std::string> lines;
    for (const CraftMaterial* material : materials) {
        // Weights of 30 and 10 give 75% and 25%. If all weights are zero, each line shows 0
        // instead of dividing by zero.
        lines.push_back(ShareLine(material->Name(), total > 0 ? material->_rare / total : 0));
    }
    return lines;
}

int RarityClass(int chance) {
    // Each bound that the chance does not exceed adds a class: 100 is within three of them and
    // gives 4, 15 gives 5, and 80,000 gives 1.
    return 1 + static_cast<int>(std::ranges::count_if(kRarityBounds, [&](int bound) { return chance <= bound; }));
}

bool WasFound(const PlanetType& type) {
    const ExtraData& extra = Game::save->_extra;
    // Stars and planets have separate discovery records, so an index means something only together
    // with the kind of body.
    return type.IsStar() ? extra.GetStarDiscover(type.index) : extra.GetPlanetDiscover(type.index);
}

std::string DataValue(const PlanetType& type) {
    const std::string most = StringSupport::PriceAddDots(type.costLifeZone, " CR");
    return type.costDisc == type.costLifeZone ? most : StringSupport::PriceAddDots(type.costDisc, "-") + most;
}

}  // namespace BodyFacts
