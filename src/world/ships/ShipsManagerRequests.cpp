// What missions, encounters, the story and carriers ask for over the bus: ships to appear, and orders to them.
// Each request is served inside the dispatch, and the sender reads the ships back from its own record.
#include <algorithm>
#include <array>

#include "engine/display/Image.h"
#include "rules/career/NameGenerator.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/PlanetConfig.h"
#include "rules/save/CargoData.h"
#include "rules/ships/DamageTable.h"
#include "rules/ships/ShipLevel.h"
#include "world/particles/DestPoint.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/PlanetSputAst.h"
#include "world/ships/FleetManager.h"
#include "world/ships/Flight.h"
#include "world/stations/StationBase.h"

namespace {

// Serves requests that bring ships into the world or steer those already there. Pirates, escorts
// and story ships are first made by MakeSingleNPC and then given the name, hull, course and place
// that the request asks for. Names act as keys: a spawn request for a name already flying is
// dropped, and orders find their ship and target by name. Links to new ships are written into the
// request itself, so the spawn handlers take it by non-const reference. Fighters instead come out
// of a carrier's hangar, as many as its ammunition count.
constexpr std::string_view kPlayerName = "player";
constexpr int kEscortScatter = 150;
constexpr double kFighterFan = kPi / 2;
constexpr double kLongestMiningPause = 40;  // Seconds; a longer one does not count as mining.

bool HasFixedPoint(const MissionTask& task) {
    // Only X carries the marker for "no position", so a task with a fixed point must set X; Y
    // alone has no effect.
    return task.straightX != MissionTask::kNoPosition;
}

/// Puts the ship `distance` away from the player in a random direction; without a distance, at the screen's edge.
void PlaceNear(Ship& ship, const Ship& player, int distance) {
    ship.MoveTo(player);
    // The move to the player comes first because this step is relative. On a 1920 by 1080 screen a
    // distance of 0 becomes 960.
    ship.MoveAlong(unseededRandom() * kTwoPi, distance != 0 ? distance : std::max(screen::width, screen::height) / 2);
}

void MatchCourse(Ship& ship, const Ship& player) {
    ship.setRotation(player.rotation());
    ship.speed = player.speed;
    ship.speedX = player.speedX;
    ship.speedY = player.speedY;
}

/// A richer caravan hires heavier escorts.
const ShipType* DrawEscortModel(const MissionTask& task) {
    using T = ShipType;
    // Cargo counts only for a caravan: 50 units put its escorts in the heaviest group, while the
    // same 50 without `isCaravan` count as 0 and draw from the lightest.
    const int freight = task.isCaravan ? task.cargoAmount : 0;
    if (freight >= 45) return Rndm::pick(std::array{T::PANGOLINMK2, T::SCORPION, T::VALKIRIA, T::WASP});
    if (freight >= 30) return Rndm::pick(std::array{T::VERTEX, T::PANGOLINMK2, T::HAWK, T::CHASER});
    return Rndm::pick(std::array{T::VERTEX, T::ATOM, T::ION, T::CHASER});
}

void SendToMine(Ship& miner, std::string_view where) {
    DestPoint* marker = Particles().AddDestPoint(miner);
    miner.targetObject = marker;
    const Ship* player = ShipsManager::player_ship;
    // For any other place name the marker stays where AddDestPoint put it. Without a player this
    // test is passed over, and the marker goes to the miner itself.
    if (player && !IsOneOf(where, "self", kPlayerName)) return;
    marker->MoveTo(player && where == kPlayerName ? *player : miner);
    marker->SpotX = toInt(marker->x);
    marker->SpotY = toInt(marker->y);
}

/// A token hit sets off all the reactions of a real one.
void Provoke(Ship& attacker, Ship& victim) {
    const Blow token = Blows::Provocation();
    victim.AddDamage(token.damage, token.kind, &attacker);
    victim.LockBy(attacker);
}

const ShipType* FighterModel(const Ship& carrier, const Module& hangar) {
    // Tested before the grade, so an angler mother launches its own kind whatever hangar it
    // carries.
    if (carrier.type == ShipType::ANGLER_MOTHER) return ShipType::ANGLER_B;
    if (hangar.Type()->grade == ModuleGrade::GradeE) return ShipType::ROGUE;
    return hangar.Type()->grade == ModuleGrade::GradeC ? ShipType::VERTEX_F : ShipType::THORN;
}

std::pair<const NPCType*, const CharacterType*> FighterPilot(const Ship& carrier) {
    // The player is tested first, so `behaivor` is read only for other carriers. Followers of the
    // player launch fighters of the same role as the player's.
    if (carrier.IsPlayer() || carrier.behaivor->FollowPlayer) return {NPCType::Fighter, CharacterType::Pirate1};
    if (carrier.behaivor == NPCType::LawForces) return {NPCType::LawForces, CharacterType::PoliceForces};
    if (carrier.behaivor == NPCType::Angler) return {NPCType::Angler, CharacterType::Assistant};
    return {NPCType::Enemy, CharacterType::Pirate4};
}

}  // namespace

void ShipsManager::onSpawnPirateRequest(MissionTask& task) {
    // Cleared before the refusals below, so a sender whose request is dropped finds an empty list
    // and not links from an earlier one.
    if (task.linkRequest) task.link.clear();
    const Ref<Ship> player = player_ship;
    if (!player || FindNPC(task.shipName)) return;

    Ship& leader = MakeLeader(task, *player);
    if (task.linkRequest) task.link.emplace_back(&leader);
    for (int i = 0; i < task.supportShips; ++i) MakeEscort(task, leader);

    // Linked ships start no fight on their own; that is left to the sender's later orders. Caravan
    // escorts are covered too, as MakeEscort links them.
    if (task.linkRequest || !player->IsAlive() || !IsOneOf(task.shipBehavior, NPCType::Enemy, NPCType::Pirate)) return;
    player->LockBy(leader);
    player->AnswerAttack(leader);
}

Ship& ShipsManager::MakeLeader(const MissionTask& task, Ship& player) {
    Ship& ship = MakeSingleNPC({.model = task.shipType,
                                .role = task.shipBehavior,
                                .level = task.shipLevel,
                                .warpIn = !HasFixedPoint(task),
                                .goods = task.cargoType,
                                .amount = task.cargoAmount});
    // An unlinked enemy picks between the player and the nearest fleet ship at even odds; a linked
    // one gets no target here.
    if (task.shipBehavior == NPCType::Enemy && !task.linkRequest) {
        Ship* wingman = FleetManager::GetNearestFleetShip();
        ship.targetObject = unseededRandom() > 0.5 ? wingman : &player;
    }

    MatchCourse(ship, player);
    if (HasFixedPoint(task)) {
        ship.setPosition(task.straightX, task.straightY);
        // Undoes the speed copied by MatchCourse: at a fixed point the ship stands still and keeps
        // only the player's rotation.
        ship.speed = ship.speedX = ship.speedY = 0;
    } else {
        PlaceNear(ship, player, task.distance);
    }

    ship.Name = task.shipName;
    ship.AttackMode = !task.isCaravan;
    ship.isCaravan = task.isCaravan;
    ship.wantTargetCargo = task.wantCargo;
    // `shipHull` is a share of the maximum, so 0.5 on a HullMax of 200 leaves 100.
    ship.info->SetHull(ship.info->HullMax * task.shipHull);
    if (task.color != 0) ship.SetColor(task.color);
    if (task.charType) ship.charType = task.charType;
    return ship;
}

void ShipsManager::MakeEscort(MissionTask& task, Ship& leader) {
    MissionTask escort;
    escort.shipName = NameGenerator::GetName();
    escort.shipType = DrawEscortModel(task);
    escort.shipLevel = ShipLevel::Level2;
    escort.shipBehavior = task.shipBehavior;
    escort.wantCargo = task.wantCargo;
    // A caravan's escorts are linked even when the sender wants no links, because the loop below
    // finds them only through `escort.link`.
    escort.linkRequest = task.linkRequest || task.isCaravan;
    if (HasFixedPoint(task)) {
        escort.straightX = task.straightX + Rndm::integer(-kEscortScatter, kEscortScatter);
        escort.straightY = task.straightY + Rndm::integer(-kEscortScatter, kEscortScatter);
    }
    onSpawnPirateRequest(escort);

    // The list is empty if the spawn was refused, for example because the name drawn is already
    // flying; the leader then goes without this escort.
    for (const Ref<Ship>& ship : escort.link) {
        if (task.isCaravan) {
            // ReplaceNpc looks at both this flag and `MasterShip`, so no newcomer is sent for a
            // lost caravan escort.
            ship->hasMasterShip = true;
            ship->MasterShip = &leader;
        }
        if (task.linkRequest) task.link.push_back(ship);
    }
}

void ShipsManager::onSpawnShip(ShipSpawn& request) {
    // Reseeding comes before the draws made for the ship, so the same seed starts them from the
    // same sequence.
    if (request.seed > 0) Rndm::reseed(request.seed);
    if (!player_ship || FindNPC(request.Name)) return;

    Ship& ship = MakeSingleNPC({.model = request.shipModel,
                                .role = request.shipBehaivor,
                                .level = request.shipLevel,
                                .repeatable = request.seed > 0});
    ship.Name = request.Name;
    ship.targetObject.reset();
    ship.info->SetHull(ship.info->HullMax * request.hull);
    ship.info->SetShield(ship.info->ShieldMax * request.shield);
    if (request.storySpawn) ship.info->cargo = makeRef<CargoData>();
    if (request.charType) ship.charType = request.charType;
    if (request.color != 0) ship.SetColor(request.color, request.colorAlpha);

    MatchCourse(ship, *player_ship);
    // Two zeros mean that no place was given, so the exact origin cannot be requested; one nonzero
    // coordinate is enough.
    if (request.spawnX != 0 || request.spawnY != 0) {
        ship.setPosition(request.spawnX * screen::systemScale, request.spawnY * screen::systemScale);
    } else {
        // A negative distance is raised to 0, which PlaceNear takes as the screen's edge.
        PlaceNear(ship, *player_ship, std::max(toInt(request.distanceFromPlayer), 0));
    }
    if (request.warpEffect) {
        Particles().AddWarpEffect(ship);
        ship.GrowFromWarp();
    }
    if (request.linkRequest) request.shipLink = &ship;
}

void ShipsManager::onShipControl(const ShipControl& order) {
    const Ref<Ship> ship = order.ShipName == kPlayerName ? player_ship.get() : FindNPC(order.ShipName);
    if (!ship) return;
    // Any order that finds its ship unfreezes it, even one that asks for nothing else.
    ship->Freeze = false;
    if (!ship->info) return;
    if (order.Destroy) {
        ship->info->SetHull(0);
        // RunNpcs takes a marked NPC off the list on its walk. The rest of the order is ignored.
        ship->killMe = true;
        return;
    }

    if (order.shipBehavior == NPCType::Miner) {
        SendToMine(*ship, order.SetTarget);
    } else {
        // A name that matches nothing gives null, which clears the former target.
        ship->targetObject = FindTarget(order.SetTarget);
    }

    // Reads the target set just above, so an attack order without a ship as target has no effect
    // here.
    if (Ship* victim = ship->TargetShip(); victim && order.Attack) {
        ship->AttackMode = true;
        if (victim->IsAlive()) {
            Provoke(*ship, *victim);
            // The player strikes back only if AnswerAttack agrees; both sides then have a hit and
            // a lock on each other.
            if (victim->IsPlayer() && victim->AnswerAttack(*ship)) Provoke(*victim, *ship);
        }
    }
    // Changed last, so the blows above are struck under the former role. An order without a role
    // keeps the present one.
    if (order.shipBehavior) ship->behaivor = order.shipBehavior;
}

// The first match wins, in the order player, NPCs, system objects, stations, so a ship hides a
// station of the same name. Objects not yet given an `obj` are passed over.
GameObject* ShipsManager::FindTarget(std::string_view name) const {
    if (name == kPlayerName) return player_ship;
    if (Ship* ship = FindNPC(name)) return ship;
    for (const PlanetConfig* object : CurrentSystemObjects()) {
        if (object->obj && object->obj->Name == name) return object->obj;
    }
    const auto station = std::ranges::find_if(stations, [name](const StationBase* at) { return at->Name == name; });
    return station != stations.end() ? station->get() : nullptr;
}

void ShipsManager::onFightersMake(Ship* carrier) {
    Module* hangar = carrier && carrier->IsAlive() ? carrier->modules->First(ModuleSubType::FighterHangar) : nullptr;
    if (!hangar) return;

    // Emptied in one go: the whole hangar launches together, and a second request finds 0 and
    // launches nothing.
    const int count = std::exchange(hangar->totalAmmo, 0);
    for (int i = 0; i < count; ++i) {
        Ship& fighter = MakeSingleNPC({FighterModel(*carrier, *hangar), NPCType::Fighter, ShipLevel::Level1});
        std::tie(fighter.behaivor, fighter.charType) = FighterPilot(*carrier);
        fighter.MoveTo(*carrier);
        // Spreads the fighters evenly over 90 degrees about the carrier's heading: three leave at
        // -45, 0 and +45 degrees. A single one flies straight ahead, and its separate case avoids
        // dividing by zero.
        fighter.setRotation(carrier->rotation() + (count > 1 ? kFighterFan * i / (count - 1) - kFighterFan / 2 : 0));
        // Nine tenths of the carrier's speed, but at least 1, so fighters move away even from a
        // carrier at rest.
        fighter.SetVelocity(std::max(0.9 * carrier->speed, 1.0), fighter.Heading());
        fighter.slaveShipMode = ShipSlaveAction::Attack;
        fighter.targetObject = carrier;
        fighter.MasterShip = carrier;
        if (carrier->_img_color) fighter.SetColor(carrier->_img_color->color());
        carrier->SlaveShips.emplace_back(&fighter);
    }
    carrier->info->RecalcAmmo();
}

void ShipsManager::onMiningEnd() {
    const double now = Game::PlayTime();
    // Adds the time since the previous call if it is short enough. Calls at 100, 130 and 200
    // seconds add 30 for the second and nothing for the third, whose gap is 70; the first call
    // only sets the starting point.
    if (lastMiningTime > 0 && now - lastMiningTime < kLongestMiningPause) miningTime += now - lastMiningTime;
    lastMiningTime = now;
}
