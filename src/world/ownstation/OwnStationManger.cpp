/*
 * Runs the player's own station while the game is in flight: its trade, its raids and its guards.
 * Update drives a warp-out timer on each call and, at a slower pace and once the station is
 * repaired, three checks that read and change the station's saved data. Guards exist twice, as
 * saved records and as flying ships, joined by shipLink; launching sets the link, and recall, warp
 * or death clears it. The health list outlives the ships and decides who may fly again.
 */
#include "world/ownstation/OwnStationManger.h"

#include <cmath>

#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/encounters/StarSystemEvent.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/ownstation/StationGuards.h"
#include "rules/ownstation/StationRaids.h"
#include "rules/ownstation/TradeRoutes.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

// Raiders gather beyond the station, and further out if the player is about to see them appear.
constexpr double kRaidersNear = 50 * screen::systemScale;
constexpr double kRaidersFar = 160 * screen::systemScale;
// Measured from the player to the near gathering place, not to the station.
constexpr double kRaidersInSight = 80 * screen::systemScale;

/// The guards fly outside the places that wingmen take first.
constexpr int kFirstGuardSlot = 3;

// Goes on from the origin through the station by the given distance. With the station at (300,
// 400) and a distance of 50, the offset is (30, 40) and the place (330, 440).
engine::Point BeyondStation(double distance) {
    const OwnStationData& station = OwnStation();
    const engine::Point offset = Polar(std::atan2(station._stationPosY, station._stationPosX), distance);
    return {station._stationPosX + offset.x, station._stationPosY + offset.y};
}

void SendRaiders(const Ship& player) {
    const Ref<StarSystemEvent> raid = StationRaids::MakeRaiders(player.type);
    engine::Point place = BeyondStation(kRaidersNear);
    // The far place is used when the player is within 80 units of the near one; it lies on the
    // same line, 160 units past the station.
    if (GameObject::DistanceToPoint(player.x, player.y, place.x, place.y) < kRaidersInSight) {
        place = BeyondStation(kRaidersFar);
    }
    raid->x = toInt(place.x);
    raid->y = toInt(place.y);
    bus.emit(Events::CREATE_SYSTEM_EVENT, Ref(raid));
    // Marked after the raid has been announced, so raiders that were due but not sent are not
    // counted as arrived.
    StationRaids::MarkArrived();
}

void SellToVisitor(const NPCLeaveStationInfo& stop) {
    // The event may come from any station and with a ship that is gone, so both are checked before
    // its hold is read.
    if (!stop.ship || !stop.ship->info || stop.stationName != OwnStation()._stationName) return;
    TradeRoutes::TradeRouteSellRandom(stop.ship->info->fullCargo());
}

// Turns the stored share back into hull points: 0.4 of a maximum of 500 gives 200. A guard without
// a live ship is left alone.
void MatchHullToHealth(int guard) {
    const Ship* ship = OwnStation()._guards.at(guard)->shipLink;
    if (ship && ship->IsAlive()) ship->info->SetHull(ship->info->HullMax * OwnStation()._guardsDamage[guard]);
}

}  // namespace

OwnStationManger::OwnStationManger() {
    subscriptions += bus.on(Events::NPC_LEAVE_STATION, SellToVisitor);
    subscriptions += bus.on(Events::OWNSTATION_UPDATE_TRADEROUTES, TradeRoutes::CheckTradeRoutes);
    subscriptions += bus.on(Events::WAPR_END, StationRaids::SettleAbandoned);
    subscriptions += bus.on(Events::WARPED, [this] { OnWarped(); });
    subscriptions += bus.on(Events::OWNSTATION_GUARD_REPAIRED, onGuardRepaired);
}

void OwnStationManger::Destroy() {
    subscriptions.clear();
    ManagerBase::Destroy();
}

void OwnStationManger::Update(double dt) {
    // Runs ahead of the timer test, so the warp-out advances on each call and also while the
    // station is not repaired.
    warpOut.Update(dt);
    if (!checkTimer.Passes(dt) || !OwnStation().isRepaired()) return;

    guarded("the own station's trade", [this] { CheckTrade(); });
    guarded("the own station's raids", CheckEvents);
    guarded("the own station's guards", [this] { CheckGuards(); });
    // The exchange returns the old value and sets the flag, so the routes are checked here once,
    // on the first pass that finds the station repaired.
    if (!std::exchange(routesInited, true)) TradeRoutes::CheckTradeRoutes();
}

void OwnStationManger::BeginWarpOut() {
    for (ShipData* guard : OwnStation()._guards) Recall(*guard);
    warpOut.Begin();
}

// Marks the ship for removal and breaks the link. The stored health stays, so a recalled guard can
// be launched again, unlike one that was shot down.
void OwnStationManger::Recall(ShipData& guard) {
    if (guard.shipLink) guard.shipLink->killMe = true;
    guard.shipLink = nullptr;
}

void OwnStationManger::OnWarped() {
    warpOut.Cancel();
    // Only the links are cleared, as the ships belonged to the system just left; the next check at
    // the station sees guards waiting for launch.
    for (ShipData* guard : OwnStation()._guards) guard->shipLink = nullptr;
}

void OwnStationManger::CheckTrade() {
    // Each call stands for one pass of the check timer, so its period is added instead of a
    // frame's time.
    tradeSpentTime += kCheckSeconds;
    if (tradeSpentTime < TradeRoutes::tradeUpdateTime) return;
    // The clock starts again even when the player is at the station; a sale that falls due then is
    // skipped, not saved up.
    tradeSpentTime = 0;
    if (!PlayerIsAtOwnStation()) TradeRoutes::SellTimed();
}

void OwnStationManger::CheckEvents() {
    if (ShipsManager::warpIn || ShipsManager::warpOut) return;
    // Asked before the player's ship is looked up, so raids are still checked when there is no
    // live ship to send raiders against.
    const bool raidersDue = StationRaids::CheckEvents(PlayerIsAtOwnStation());
    if (const Ship* player = ShipsManager::LivePlayer(); player && raidersDue) SendRaiders(*player);
}

// Each guard is in one of three states: flying, waiting for launch, or lost. A lost one has its
// link cleared and its health set to 0, which keeps the next check from launching it until that
// health is raised.
void OwnStationManger::CheckGuards() {
    if (!PlayerIsAtOwnStation()) return;
    OwnStationData& station = OwnStation();
    for (int i = 0; i < std::ssize(station._guards); ++i) {
        // A reference to the record's own link, so clearing it below clears it in the saved guard.
        Ref<Ship>& ship = station._guards[i]->shipLink;
        if (!ship) {
            if (station._guardsDamage[i] > 0) LaunchGuard(i);
        } else if (!ship->IsAlive() || ship->info->Hull() <= 0) {
            ship = nullptr;
            station._guardsDamage[i] = 0;
        }
    }
}

void OwnStationManger::LaunchGuard(int index) {
    ShipData& guard = *OwnStation()._guards[index];
    MissionTask task;
    task.shipType = ShipType::GetTypeByName(guard.Type);
    if (!task.shipType) return;
    // The number counts launches, not guards, so a guard who flies again gets a new name.
    task.shipName = text("GuardPartName") + std::to_string(++guardIndex);
    task.charType = CharacterType::PoliceForces;
    task.shipBehavior = NPCType::Mercenary;
    task.shipLevel = ShipLevel::Level4;
    task.color = 0xFFFFFFFF;
    task.straightX = OwnStation()._stationPosX;
    task.straightY = OwnStation()._stationPosY;
    task.linkRequest = true;
    bus.emit(Events::SPAWN_PIRATE, task);
    // Without a spawned ship the record stays unlinked, and the next check tries again.
    if (task.link.empty()) return;

    // Ship and record share their modules, so the record keeps the wear of the flight.
    Ship& ship = *task.link.front();
    // The record is made ready before its modules are loaded into the ship; loading first would
    // give the ship their earlier state.
    StationGuards::FitForDuty(guard);
    ship.modules->LoadSlots(guard.Modules);
    guard.Modules = ship.modules->ModulesBlocks;
    guard.shipLink = &ship;
    ship.info->recalc(true, false);
    // Comes after the recalculation because the hull is worked out from HullMax.
    MatchHullToHealth(index);
    ship.AllyID = kFirstGuardSlot + index;
    // Even and odd guards take opposite sides, and each pair sits one place further out: indexes 0
    // to 3 give 3, -3, 4 and -4.
    ship.AllyIDside = (kFirstGuardSlot + index / 2) * (index % 2 == 0 ? 1 : -1);
}

void OwnStationManger::onGuardRepaired(int index) {
    // The index arrives with an event, so one outside the list is ignored.
    if (index >= 0 && index < std::ssize(OwnStation()._guards)) MatchHullToHealth(index);
}
