/*
 * Settles the loss of a ship in three functions that do not call one another. One edits the save
 * in place, one builds a new route point from the station catalogue and the galaxy map, and one
 * rewrites the balance of the purse it is given.
 */
#include "rules/career/Respawn.h"

#include <algorithm>

#include "rules/career/MissionCard.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/RealStar.h"
#include "rules/galaxy/StationDBItem.h"
#include "rules/save/Save.h"

void ForfeitOnDeath(Save& save) {
    for (const auto& mission : save._progress.missions) {
        if (mission->Story) continue;
        // The card stays in the list and is marked through its start time, so the loop can run
        // over the live list.
        mission->TimeStart = MissionCard::ForcedFailure;
        mission->Complete = false;
    }
    save._scan.FreshData.clear();
    save._scan.FreshDataValue.clear();
    save._progress.bounty.clear();
    for (SystemProgressData& system : save._progress.systemProgress) system.Fine = 0;
}

Ref<RoutePoint> RespawnPoint(const RoutePoint& here) {
    const StationDBItem* station =
        DBs::GetNearestStation(here.name, GalaxyFrame::pixelToYearX(here.secXf), GalaxyFrame::pixelToYearY(here.secYf));
    if (!station || !station->systemObject) return here.Clone();

    const RealStar& star = *station->systemObject;
    const int cellX = toInt(star.x_pixel);
    const int cellY = toInt(star.y_pixel);
    // Off the map the cell is not asked, and 1 stands in.
    const int density = GalaxyFrame::IsOnMap(cellX, cellY) ? GalaxyMap::DensityAt(cellX, cellY) : 1;
    auto point = makeRef<RoutePoint>(cellX, cellY, star.x_pixel, star.y_pixel, star.Name, star.type, 0, nullptr,
                                     star.security, density);

    // The star's place in its cell makes its id, and with that its planets and its scan record.
    const auto listing = GalaxyMap::GetStars(cellX, cellY);
    if (const auto listed = std::ranges::find(listing, star.Name, &MarkerInfo::Name); listed != listing.end()) {
        point->starId = listed->starId;
        point->density = listed->density;
    }
    return point;
}

std::uint32_t ChargeRespawnFee(CargoData& purse, double shipBaseCost) {
    constexpr double kFeeShare = 0.1;
    // A base cost of 50,000 asks for 5,000; a purse of 3,000 then pays 3,000. The cap keeps the
    // subtraction below from going under zero.
    const std::uint32_t fee = std::min(toUint(shipBaseCost * kFeeShare), purse.balance);
    purse.balance = std::max(purse.balance - fee, CargoData::kStartBalance);
    return fee;
}
