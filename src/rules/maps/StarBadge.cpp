/*
 * Chooses one badge for a star by trying its sources in a fixed order. BadgeOf asks the faction
 * filter first, then the goods filter, and with both empty falls back to ActivityBadge, which
 * ranks missions over quests, engineers, battles and gates. The filters are static state on
 * GalaxyMap and the rest comes from the live save, so the same star can answer differently from
 * call to call.
 */
#include "rules/maps/StarBadge.h"

#include <algorithm>

#include "rules/career/FactionType.h"
#include "rules/career/MissionCard.h"
#include "rules/common/Game.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/goods/MarketType.h"
#include "rules/maps/StarReport.h"
#include "rules/modules/Engineer.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/Save.h"

namespace {

StarBadge FactionBadge(const std::string& system) {
    const bool present = std::ranges::any_of(DBs::GetStations(system), [](const StationDBItem* station) {
        return station->fractionType()->_typeName == GalaxyMap::factionFilter;
    });
    return present ? StarBadge::Faction : StarBadge::None;
}

// Relies on the order of the enum, where BuysHigh < Buys < Sells. Nothing beats selling, so it
// ends the search; a BuysHigh found after a Buys leaves Buys standing through std::max.
StarBadge GoodsBadge(const std::string& system) {
    const auto matches = [](const MarketType* role) { return role && role->_typeName == GalaxyMap::goodsFilter; };
    StarBadge best = StarBadge::None;
    for (const StationDBItem* station : DBs::GetStations(system)) {
        if (matches(station->GoodsSelling)) return StarBadge::Sells;
        if (matches(station->GoodsBuyingNeutral)) best = StarBadge::Buys;
        if (matches(station->GoodsBuyingHigh)) best = std::max(best, StarBadge::BuysHigh);
    }
    return best;
}

StarBadge ActivityBadge(const std::string& system) {
    // The first mission in the save's order that leads here decides: a running one listed before a
    // complete one gives MissionTarget. An unfinished rescue is passed over and the search goes
    // on.
    for (const Ref<MissionCard>& mission : Game::save->_progress.missions) {
        if (!LeadsTo(*mission, system)) continue;
        if (mission->Complete) return StarBadge::MissionComplete;
        // Finding the place is the rescue mission's task.
        if (mission->Type != MissionType::RescueMission) return StarBadge::MissionTarget;
    }
    if (QuestSettings::isQuestMarked(system)) return StarBadge::Quest;
    if (Engineer::InSystem(system)) return StarBadge::Engineer;
    if (HoldsRatingBattle(system)) return StarBadge::RatingBattle;
    return GatePartnerOf(system) ? StarBadge::Gate : StarBadge::None;
}

}  // namespace

std::optional<StarBadge> BadgeOf(const MarkerInfo& star) {
    if (!GalaxyMap::factionFilter.empty()) return star.hasStations() ? FactionBadge(star.Name) : StarBadge::None;
    if (GalaxyMap::goodsFilter.empty()) return ActivityBadge(star.Name);
    if (!star.hasStations()) return std::nullopt;
    return GoodsBadge(star.Name);
}
