// What traffic, police, pirates and aliens do when they have no target.
#include <algorithm>
#include <iterator>

#include "rules/common/ButtonNames.h"
#include "rules/common/Rndm.h"
#include "rules/common/SystemSafety.h"
#include "rules/galaxy/PlanetConfig.h"
#include "rules/ships/ShipPurposeType.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/PlanetSputAst.h"
#include "world/ships/Flight.h"
#include "world/ships/NpcRoles.h"
#include "world/stations/StationBase.h"

namespace {

constexpr double kUnderWaySpeed = 5;
constexpr double kPatrolRadius = 50;  // System units around a lone station.
constexpr double kFitToHunt = 0.9;    // Of a pirate's hull.

bool IsUnderCargoScan(const Ship& ship) {
    const Ship* player = ShipsManager::LivePlayer();
    return player && player->targetObject.get() == &ship && player->info->scannerCargoDist > 0;
}

// Levels other than these four, Conflict among them, give false, while Anarchy needs no roll.
bool PiratesDareToHunt(const SystemSafety* security) {
    if (security == SystemSafety::Low) return Rndm::boolean(0.75);
    if (security == SystemSafety::Medium) return Rndm::boolean(0.5);
    if (security == SystemSafety::High) return Rndm::boolean(0.25);
    return security == SystemSafety::Anarchy;
}

/// An angler lies still until the player comes near.
void Lurk(Ship& angler) {
    // Undoes the SetEngines(true, true) that Idle has just called; without it the waiting angler
    // would thrust.
    angler.SetEngines(false, false);
    Ship* player = ShipsManager::LivePlayer();
    if (!player || !angler.NearCamera()) return;
    Sounds().playOrContinue_effect(EffectsSound::swarm);
    // From the next pass on Direct handles the ship as an Enemy. In this one it still goes by the
    // role it read before it called Idle.
    angler.behaivor = NPCType::Enemy;
    angler.Attack(player);
    player->LockBy(angler);
}

// Roughly one call in ten picks nothing. With fewer than two bodies present the target stays empty
// too, and the choice is put off to a later pass.
void SurveyNextBody(Ship& alien) {
    if (Rndm::boolean(0.1)) return;
    std::vector<GameObject*> bodies;
    for (const PlanetConfig* object : CurrentSystemObjects()) {
        if (object->obj) bodies.push_back(object->obj);
    }
    if (bodies.size() >= 2) alien.targetObject = Rndm::pick(bodies);
}

void WarpOut(Ship& ship) {
    SendAction(ButtonNames::BUTTON_ACTION_SHIP_WARPED_ + ship.Name);
    Particles().AddWarpEffect(ship);
    ship.killMe = true;
}

}  // namespace

// Direct calls this for a ship without a target, which is why attack mode can be dropped at once.
// The checks run from the most binding to the least: enforced rest, a lost master, the system's
// war, and then ordinary travel.
bool NpcRoles::Idle(Ship& ship) const {
    ship.AttackMode = false;
    if (ship.AFKTime > 0) {
        ship.SetEngines(false, false);
        return false;
    }
    // Without a target the ship makes no decisions of its own, so it would never notice that its carrier is gone.
    if (ship.slaveShipMode && ship.DieIfOrphaned()) return false;
    // The ship has a foe as its target now, so the next pass of Direct does not come here while
    // that foe lives.
    if (JoinConflict(ship)) return false;

    ship.SetEngines(true, true);
    if (ship.speed == 0 && IsOneOf(ship.behaivor, NPCType::LawForces, NPCType::Pirate)) ship.EnginesBoost();
    if (ship.behaivor == NPCType::Angler) Lurk(ship);
    // The order matters: Wander may send the ship out of the system, so it is reached just by a
    // ship that has no target and is already moving. At speed 3 the ship counts as awake and keeps
    // accelerating; at speed 8 it chooses where to go.
    return ship.targetObject || ship.speed <= kUnderWaySpeed || Wander(ship);
}

// False also when the other side has no ships here, so that Idle carries on with ordinary travel.
bool NpcRoles::JoinConflict(Ship& ship) const {
    if (ShipsManager::security != SystemSafety::Conflict ||
        !IsOneOf(ship.behaivor, NPCType::Pirate, NPCType::LawForces)) {
        return false;
    }
    const NPCType* otherSide = ship.behaivor == NPCType::Pirate ? NPCType::LawForces : NPCType::Pirate;
    Ships foes;
    std::ranges::copy_if(npcs, std::back_inserter(foes),
                         [&](const Ship* other) { return other->behaivor == otherSide; });
    if (!foes.empty()) ship.Attack(Rndm::pick(foes));
    return !foes.empty();
}

/// A ship under way with nowhere to go picks its next stop or leaves the system.
bool NpcRoles::Wander(Ship& ship) const {
    // A trader whose cargo the player can scan does not leave on this roll. Police and pirates get
    // their own answer further down.
    bool leaves = Rndm::boolean() && !(IsTrader(ship.behaivor) && IsUnderCargoScan(ship));
    if (IsOneOf(ship.behaivor, NPCType::Automaton, NPCType::Zentarks)) {
        SurveyNextBody(ship);
        return false;
    }
    if (ship.behaivor == NPCType::Pirate && Prowl(ship)) return false;
    // Comes before any choice of a stop, so a fighter or escort goes back to its master instead of
    // travelling or warping out alone.
    if (ship.slaveShipMode) {
        ship.StandDown(ship.MasterShip);
        return false;
    }

    if (ship.behaivor == NPCType::LawForces) leaves = false;
    if (ship.behaivor == NPCType::Pirate) leaves = Rndm::boolean(0.25);
    // A ship in someone's mass lock looks for a stop whatever the roll said.
    if (!leaves || !ship.info->MASS_LOCK.empty()) ship.targetObject = NextStop(ship);
    if (!ship.targetObject) WarpOut(ship);
    return true;
}

/// Returns whether the pirate is occupied: with loot, with prey, or with lying low.
bool NpcRoles::Prowl(Ship& pirate) const {
    pirate.SearchFreeCargoBox();
    // A box found by the search is already the target here. A failed roll also returns true, which
    // ends Wander for this pass and keeps the pirate in the system.
    if (pirate.targetObject || !PiratesDareToHunt(ShipsManager::security)) return true;

    Ship* prey = NearestShip(npcs, pirate, [&pirate](const Ship& other) {
        // A pirate of size 2 takes on traders up to size 2, but freighters up to size 3.
        const int allowance = other.type->shipPurpose == ShipPurposeType::Freighter ? 1 : 0;
        return IsTrader(other.behaivor) && other.type->shipSize <= pirate.type->shipSize + allowance;
    });
    // False sends the pirate on to pick a stop or leave. With HullMax 200 it needs a hull above
    // 180 to hunt.
    if (!prey || pirate.info->Hull() <= pirate.info->HullMax * kFitToHunt) return false;
    pirate.Attack(prey);
    prey->LockBy(pirate);
    prey->Attack(&pirate);
    return true;
}

/// Null when the system has nowhere else for the ship to go.
GameObject* NpcRoles::NextStop(const Ship& ship) const {
    if (stations.size() > 1) {
        // The nearest station is taken as the one the ship is at, and is ruled out. The redraw
        // below can end just because the list has at least two entries.
        const StationBase* nearest =
            *std::ranges::min_element(stations, {}, [&](const StationBase* at) { return ship.SquaredDistanceTo(*at); });
        StationBase* next = Rndm::pick(stations);
        while (next == nearest) next = Rndm::pick(stations);
        return next;
    }
    if (stations.empty() || !IsOneOf(ship.behaivor, NPCType::LawForces, NPCType::Pirate)) return nullptr;
    // Police and pirates shuttle around a lone station: from 60 units away they return to it, from
    // 40 they head for the system's first object.
    if (UnitsBetween(ship, *stations.front()) > kPatrolRadius) return stations.front();
    const auto& objects = CurrentSystemObjects();
    return objects.empty() ? nullptr : objects.front()->obj.get();
}
