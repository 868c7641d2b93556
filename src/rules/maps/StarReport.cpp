/*
 * Gathers what is known of a star from the station and planet catalogues and from the live save.
 * LeadsTo, HoldsRatingBattle and GatePartnerOf also serve BadgeOf, so the badge and the report
 * judge missions, battles and gates alike. The report keeps plain pointers to the mission, the
 * engineer and the station records, so it must not outlive them.
 */
#include "rules/maps/StarReport.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/career/MissionCard.h"
#include "rules/common/Game.h"
#include "rules/encounters/ArenaLevels.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/RoutePoint.h"
#include "rules/modules/Engineer.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/Save.h"

namespace {

// Systems outside deep space count as explored from the start. In deep space the star's id must be
// in Visited or in FreshData; either list is enough.
bool IsExplored(const RoutePoint& star) {
    if (!GalaxyFrame::IsDeepSpace(star.secX, star.secY)) return true;
    const auto isListed = [id = star.GlobalId()](const std::vector<VisitedStarSystem>& records) {
        return std::ranges::find(records, id, &VisitedStarSystem::systemId) != records.end();
    };
    return isListed(Game::save->_scan.Visited) || isListed(Game::save->_scan.FreshData);
}

int DistanceFromStar(const StationDBItem& station) {
    const auto bodies = DBs::GetPlanets(station.system);
    // planetID counts from 1: an id of 1 reads bodies[0], and with four bodies 4 is the last valid
    // id. An id of 0 or one past the end gives distance 0.
    const bool orbitsBody = station.planetID >= 1 && station.planetID <= std::ssize(bodies);
    return orbitsBody ? bodies[station.planetID - 1]->dist : 0;
}

}  // namespace

StarReport::StarReport(const RoutePoint& star)
    : ratingBattle(HoldsRatingBattle(star.name)),
      quest(QuestSettings::isQuestInSystem(star.name)),
      engineer(Engineer::InSystem(star.name)),
      explored(IsExplored(star)),
      gatePartner(GatePartnerOf(star.name)) {
    const ProgressData& progress = Game::save->_progress;
    const auto first = std::ranges::find_if(progress.missions, [&](auto& card) { return LeadsTo(*card, star.name); });
    if (first != progress.missions.end()) mission = *first;
    for (const StationDBItem* station : DBs::GetStations(star.name)) {
        stations.push_back({station, toInt(progress.GetStationReputation(station->Name)), DistanceFromStar(*station)});
    }
}

bool LeadsTo(const MissionCard& mission, const std::string& system) {
    // Either place may be null, and such a mission leads nowhere.
    const RealStar* place = mission.Complete ? mission.HomeSystem() : mission.TargetSystem;
    return place && place->Name == system;
}

bool HoldsRatingBattle(const std::string& system) {
    const ArenaLevel* level = ArenaLevels::Active();
    return level && level->systemName == system;
}

std::optional<std::string> GatePartnerOf(const std::string& system) {
    // The pairs have no direction, so both ends are compared. A system in several pairs gets its
    // partner from the first.
    for (const GatesInfo& pair : Game::save->_extra2.GatesData) {
        if (pair.station1 == system) return pair.station2;
        if (pair.station2 == system) return pair.station1;
    }
    return std::nullopt;
}
