/*
 * Carries the hired wingmen through the player's jumps. When a jump begins, onWarped stops the
 * countdowns, updates the wingmen's records and cuts their links to their ships. onWarpEnd notes
 * where and how the player arrived and gives each wingman without a ship a delay worked out from
 * the distance. Update counts these delays down and has SpawnFleet bring in a wingman when his
 * runs out. SpawnFleet asks for the ship over the event bus and links the one it gets back to the
 * record.
 */
#include "world/ships/FleetManager.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/display/Image.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/save/Save.h"
#include "rules/save/SaveBounds.h"
#include "world/ships/Flight.h"
#include "world/stations/StationBase.h"
#include "world/stations/StationsManager.h"

namespace {

// System units.
constexpr double kSpawnScatter = 10;
constexpr double kCloseEscort = 80;

constexpr double kCatchUpSpeed = 1.5;             // Of the player's on arrival.
constexpr std::uint32_t kNearBlack = 0xFF111111;  // A spawn colour of 0 would mean "unpainted".
// In steps of the countdown. It must stay above 0, because Update spawns a wingman only on the
// step from 1 to 0.
constexpr int kShortestDelay = 2;

}  // namespace

FleetManager::FleetManager() {
    subscriptions += bus.on(Events::WARPED, [this] { onWarped(); });
    subscriptions += bus.on(Events::WAPR_END, [this] { onWarpEnd(); });
    subscriptions += bus.on(Events::MAP_CURRENT_POINT, [this](const RoutePoint* point) {
        previousPosition = {point->secXf, point->secYf};
    });
    subscriptions += bus.on(Events::SHIP_DESTROYED, [](const Ship* ship) { onShipDestroyed(*ship); });
    LoadFleet();
}

void FleetManager::Destroy() {
    // Goes first, so that no event reaches a handler that captured this manager while it is torn
    // down.
    subscriptions.clear();
    for (Fleet* wingman : fleet) wingman->Unlink();
    ManagerBase::Destroy();
}

void FleetManager::LoadFleet() {
    fleet.clear();
    // A ship is known by its name, so a second wingman of the same name could never appear.
    for (const Ref<Fleet>& wingman : Fleet::GetFleet(Game::save->_extra.Fleet)) {
        const auto isNamesake = [&](const Fleet* other) { return other->Name == wingman->Name; };
        if (std::ranges::none_of(fleet, isNamesake)) fleet.push_back(wingman);
    }
}

void FleetManager::InitFleet() {
    const Ship* player = ShipsManager::player_ship;
    // The flag is used up only once a player exists. A call that comes too early leaves it set,
    // and a later one can still do the work.
    if (!player || !std::exchange(needInit, false)) return;
    for (Fleet* wingman : fleet) {
        if (wingman->awayFromPlayer > 0) continue;
        SpawnFleet(*wingman, ToSystemUnits(player->x), ToSystemUnits(player->y), unseededRandom() * kTwoPi, 0, 0,
                   false);
    }
}

void FleetManager::Update(double dt) {
    // Lets one call in screen::fps through, so the countdowns run in seconds when Update is called
    // every frame. At 60 that is every 60th call. The lower bound of 1 prevents a division by
    // zero.
    if (++checkCounter % static_cast<unsigned>(std::max(screen::fps, 1)) != 0) return;
    ManagerBase::Update(dt);
    if (!canUpdate) return;

    int present = 0;
    for (Fleet* wingman : fleet) {
        // A wingman who already stands at 0 is not spawned again here, even if he has no ship. His
        // next chance is the delay that onWarpEnd adds.
        if (wingman->awayFromPlayer > 0 && --wingman->awayFromPlayer == 0) {
            SpawnFleet(*wingman, arrival.x, arrival.y, arrival.rotation, arrival.speedX, arrival.speedY, true);
        }
        // Slots are numbered over the ships that are present, so wingmen still under way leave no
        // gap in the formation.
        if (wingman->shipLink) wingman->shipLink->TakeFormationSlot(present++);
    }
}

void FleetManager::SpawnFleet(Fleet& wingman, double x, double y, double rotation, double speedX, double speedY,
                              bool warpEffect) {
    ShipSpawn request;
    request.Name = wingman.Name;
    request.seed = wingman.seed;
    request.shipModel = wingman.shipType;
    request.shipLevel = wingman.Level;
    request.shipBehaivor = NPCType::Mercenary;
    request.charType = wingman.char_;
    // The record keeps percentages and the request wants fractions: 85 becomes 0.85.
    request.hull = wingman.Hull / 100.0;
    request.shield = wingman.Shields / 100.0;
    // The scatter reaches from 10 units below the given value up to it: for x = 100 the sum lies
    // between 90 and 100 before toInt.
    request.spawnX = toInt(x - kSpawnScatter + kSpawnScatter * unseededRandom());
    request.spawnY = toInt(y - kSpawnScatter + kSpawnScatter * unseededRandom());
    request.warpEffect = warpEffect;
    request.linkRequest = true;
    if (const Ship* player = ShipsManager::player_ship; player && player->_img_color) {
        request.color = player->_img_color->color() != 0 ? player->_img_color->color() : kNearBlack;
        request.colorAlpha = player->_img_color->alpha();
    }
    bus.emit(Events::SPAWN_SHIP, request);

    // Filled in by whoever handled the event while emit ran. If it is empty, the wingman stays on
    // the list without a ship.
    Ship* ship = request.shipLink;
    if (!ship) return;
    wingman.Link(ship, ship->info);
    ship->info->recalc(false, false);
    Fleet::SetAmmoByPercent(ship->info, wingman.Ammo);
    ship->setRotation(rotation);
    ship->speedX = speedX * kCatchUpSpeed;
    ship->speedY = speedY * kCatchUpSpeed;
    wingman.UpdateParams();
    bus.emit(Events::FLEET_CHANGED);
}

void FleetManager::RemoveShipFromFleet(int index) {
    if (index < 0 || index >= std::ssize(fleet)) return;
    fleet.erase(fleet.begin() + index);
    bus.emit(Events::FLEET_CHANGED);
}

void FleetManager::ChangeFleetColor() {
    const Ship* player = ShipsManager::player_ship;
    for (const Fleet* wingman : fleet) {
        if (player && wingman->shipLink) wingman->shipLink->CopyPaint(*player);
    }
}

Ship* FleetManager::GetNearestFleetShip() {
    Ship* player = ShipsManager::player_ship;
    std::vector<Ship*> close;
    for (const Fleet* wingman : fleet) {
        Ship* ship = wingman->shipLink;
        // Distance only decides who enters the draw. Without a player nobody does, and the result
        // is null.
        if (player && ship && UnitsBetween(*player, *ship) < kCloseEscort) close.push_back(ship);
    }
    return close.empty() ? player : Rndm::pick(close);
}

bool FleetManager::CheckShipNearStation(const Ship* ship) {
    constexpr double kReach = globalSettings::nearStationNPC_dist * screen::systemScale;
    if (!ship || !ship->IsAlive() || !StationsManager::_instance) return false;
    return std::ranges::any_of(StationsManager::_instance->stations, [ship](const StationBase* at) {
        // Both sides are squared pixels, which spares a square root for each station.
        return ship->SquaredDistanceTo(*at) < kReach * kReach;
    });
}

void FleetManager::onWarped() {
    canUpdate = false;
    for (Fleet* wingman : fleet) {
        // Must come before Unlink, while the record can still reach its ship.
        wingman->UpdateParams();
        wingman->Unlink();
    }
    bus.emit(Events::FLEET_CHANGED);
}

void FleetManager::onWarpEnd() {
    canUpdate = true;
    if (const Ship* player = ShipsManager::player_ship) {
        // Without a player the previous arrival stays in force.
        arrival = {ToSystemUnits(player->x), ToSystemUnits(player->y), player->rotation(), player->speedX,
                   player->speedY};
    }

    const RoutePoint& here = *GalaxyMap::_instance->PointCurrent;
    if (previousPosition) {
        const double lightYears =
            here.DistanceTo(previousPosition->secXf, previousPosition->secYf) * GalaxyFrame::yearsInPixel;
        for (Fleet* wingman : fleet) {
            // After a reload the wingmen are here already, however far apart the two games were.
            if (wingman->shipLink) continue;
            // The new delay is added to what is left of the old one: a wingman with 5 steps to go
            // and 7 more to travel needs 12.
            wingman->awayFromPlayer = std::clamp(wingman->awayFromPlayer + wingman->TravelDelay(lightYears),
                                                 kShortestDelay, toInt(SaveBounds::kMostPlayTime));
        }
    }
    previousPosition = {here.secXf, here.secYf};
}

void FleetManager::onShipDestroyed(const Ship& ship) {
    // LoadFleet admits a name only once, so the first match is the one to remove. Comparing the
    // model as well spares the wingman when some other ship bears his name.
    const auto lost = std::ranges::find_if(
        fleet, [&ship](const Fleet* wingman) { return wingman->Name == ship.Name && wingman->shipType == ship.type; });
    if (lost != fleet.end()) RemoveShipFromFleet(static_cast<int>(lost - fleet.begin()));
}
