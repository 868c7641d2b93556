// Who is in a star system: the traffic, police and aliens found on arrival, and those who replace the departed.
#include <algorithm>
#include <array>

#include "rules/common/ButtonNames.h"
#include "rules/common/Rndm.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/WorldState.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/PlanetConfig.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipLevel.h"
#include "world/ships/Flight.h"
#include "world/ships/NpcRoles.h"
#include "world/stations/StationBase.h"

namespace {

// Fills a star system with ships other than the player's and keeps it stocked afterwards. A new
// list of stations sets it off: MakeNPC empties `shipsNPC` and makes traffic, police and aliens
// according to security, stations and chance. RunNpcs then walks the same list tick by tick, drops
// ships marked `killMe` and lets ReplaceNpc send newcomers. Home areas are tested against the
// map's current point, whereas the late story's systems are looked up by the name of the system
// being entered.
constexpr int kTrafficPerStation = 2;
constexpr int kAlienInvasionStep = 63;
constexpr std::uint32_t kAutomatonQuest = 100009;
constexpr std::uint32_t kGiantParleyQuest = 100043;

constexpr std::array kAnglerSystems = {"Eta Serpentis", "58 Ophiuchi"};
constexpr std::array kZentarksSystems = {"36 Ophiuchi", "HR 2251", "V546 Persei", "Wolf 867", "LTT 6988", "LHS 253"};

// All four bounds are exclusive; the box is 1.57 wide and 1.28 high in the units of the route
// point.
bool InAutomatonArea(const RoutePoint& point) {
    return point.secXf > 1022.25 && point.secXf < 1023.82 && point.secYf > 1598.25 && point.secYf < 1599.53;
}

/// During a jump, the system being entered: the map moves on only after the system has been built.
const RoutePoint* NextOnRoute() {
    const GalaxyMap* map = GalaxyMap::_instance;
    // A route needs a second point to count as a jump; with fewer the result is null, and callers
    // skip what belongs to an arrival.
    return map && map->route.size() > 1 ? map->route[1].get() : nullptr;
}

bool IsQuestCompleted(std::uint32_t id) {
    const QuestSaveData* quest = Game::save->_quests.FindQuestSaveData(id);
    return quest && quest->isCompleted;
}

bool IsTraffic(const Ship* ship) {
    const bool hangerOn = ship->MasterShip || ship->behaivor->FollowPlayer || ship->behaivor == NPCType::AllyAFK;
    // Ships awaiting removal count whatever their ties, so those due to go later in the same walk
    // hold the tally up until their own turn.
    return ship->killMe || !hangerOn;
}

}  // namespace

void ShipsManager::DestroyNPC() {
    for (Ship* ship : shipsNPC) RemoveObject(*ship);
    shipsNPC.clear();
}

void ShipsManager::onStationsChanged(const std::vector<Ref<StationBase>>& placed) {
    // Stored before MakeNPC runs, because the amount of traffic and the presence of police are
    // read from this list.
    stations = placed;
    MakeNPC();
    initialized = true;
    if (const RoutePoint* entered = NextOnRoute()) {
        SendAction(ButtonNames::BUTTON_ACTION_WARP_IN_SYSTEM_ + entered->name);
        // A load enters its system as an arrival does, but no jump begins there.
        if (!WorldState::isReload) SendAction(ButtonNames::BUTTON_ACTION_WARP_BEGIN);
    }
}

void ShipsManager::MakeNPC() {
    fighterIndex = 1;
    DestroyNPC();

    const OwnStationData& ownStation = Game::save->_ownStation;
    const bool derelict = currSystem == ownStation._systemName && !ownStation.isRepaired();
    // Two ships per station, so three stations give six. The player's own station, while
    // unrepaired, keeps traffic away from its system, but not the police.
    if (!derelict && !IsOneOf(security, SystemSafety::Only, SystemSafety::NoOne)) {
        for (size_t i = 0; i < kTrafficPerStation * stations.size(); ++i) MakeSingleNPC({});
    }
    if (!stations.empty()) MakePolice();

    MakeAreaAliens();
    if (security == SystemSafety::Anarchy && stations.empty()) {
        MakeLurkingAngler();
    } else {
        MakeLateStoryAliens();
    }
}

void ShipsManager::MakePolice() {
    using T = ShipType;
    const std::array copsShips{T::CHASER, T::SCORPION, T::VERTEX, T::KLA8M, T::WASP, T::AVANT, T::VIKING, T::ZEUS};
    for (int i = 0; i < security->_copsCount; ++i) {
        MakeSingleNPC({Rndm::pick(copsShips), NPCType::LawForces, ShipLevel::Level5});
    }
    // A draw of 0, 1 or 2 stages a standoff between one heavy police ship and one heavy pirate, on
    // top of the regular patrol.
    if (security == SystemSafety::Conflict && Rndm::integer(0, 10) < 3) {
        MakeSingleNPC({T::HYPERION, NPCType::LawForces, ShipLevel::Level5});
        MakeSingleNPC({T::TITAN, NPCType::Pirate, ShipLevel::Level5});
    }
}

/// On a jump the map's point is still that of the system left, so these aliens turn up just outside their homes too.
void ShipsManager::MakeAreaAliens() {
    const RoutePoint* point = GalaxyMap::_instance ? GalaxyMap::_instance->PointCurrent.get() : nullptr;
    if (!point) return;

    // The chance is rolled only inside the area. A failed roll still goes on to the Zentarks test,
    // while a successful one ends the matter here, even if the next check turns the automaton
    // away.
    if (InAutomatonArea(*point) && RollAbove(globalSettings::automatonChance)) {
        const auto isStar = [](const PlanetConfig* object) { return object->type->IsStar(); };
        // The automaton needs an anarchic system with at least one object that is not a star; an
        // empty list also satisfies all_of and so returns.
        if (security != SystemSafety::Anarchy || std::ranges::all_of(CurrentSystemObjects(), isStar)) return;
        const NPCType* role = IsQuestCompleted(kAutomatonQuest) ? NPCType::Enemy : NPCType::Automaton;
        MakeSingleNPC({ShipType::AUTOMATON, role, ShipLevel::Level1});
    } else if (InZentarksArea(*point) && RollAbove(globalSettings::zentarksChance)) {
        MakeSingleNPC(Rndm::boolean() ? NpcOrder{ShipType::SARF_SCOUT, NPCType::Automaton, ShipLevel::Level1}
                                      : NpcOrder{ShipType::SARF_GIANT, NPCType::Enemy, ShipLevel::Level1});
    }
}

void ShipsManager::MakeLurkingAngler() {
    const auto& objects = CurrentSystemObjects();
    const auto lair = std::ranges::find_if(objects, [](const PlanetConfig* object) {
        return IsOneOf(object->type, PlanetType::planetAmmonia, PlanetType::planetEarth);
    });
    if (lair == objects.end() || !RollAbove(globalSettings::anglersChance)) return;

    Ship& angler = MakeSingleNPC({ShipType::ANGLER_MOTHER, NPCType::Angler, ShipLevel::Level1});
    // Each coordinate ends up 25 to 50 below the planet's: a random 0.4 gives -50 + 10, that is
    // -40.
    angler.x = (*lair)->x_real - 50 + 25 * unseededRandom();
    angler.y = (*lair)->y_real - 50 + 25 * unseededRandom();
}

/// Late in the story, aliens are found preying on the traffic of a few systems.
void ShipsManager::MakeLateStoryAliens() {
    const RoutePoint* entered = NextOnRoute();
    // The larger of the two story counters decides, so it is enough for one of them to have
    // reached 63.
    if (!entered || std::max(WorldState::mainStoryID, Game::save->_progress.storyQuestID) < kAlienInvasionStep) return;
    const auto isAmong = [entered](const auto& names) {
        return std::ranges::find(names, entered->name) != names.end();
    };
    // Copied before the alien is made, so that it cannot be drawn as its own prey.
    const Ships others = shipsNPC;

    if (isAmong(kAnglerSystems) && RollAbove(globalSettings::anglersChance)) {
        Ship& angler = MakeSingleNPC({ShipType::ANGLER_MOTHER, NPCType::Angler, ShipLevel::Level1});
        if (!others.empty()) angler.targetObject = Rndm::pick(others);
    } else if (isAmong(kZentarksSystems) && RollAbove(globalSettings::zentarksChance)) {
        Ship& giant = MakeSingleNPC({ShipType::SARF_GIANT, NPCType::Enemy, ShipLevel::Level1});
        giant.AttackMode = true;
        if (others.empty()) return;
        // The target and the ship that locks the giant are drawn separately and may differ. The
        // empty check above guards both draws; without prey the giant still comes in attack mode.
        giant.targetObject = Rndm::pick(others);
        giant.LockBy(*Rndm::pick(others));
    }
}

/// A Zentarks giant has dragged the player out of hyperspace, spinning.
void ShipsManager::SpringAmbush(Ship& player) {
    constexpr int kReach = 400;
    player.rotationInert = 4 * player.rotationInertMax;

    Ship& giant = MakeSingleNPC({ShipType::SARF_GIANT, NPCType::Enemy, ShipLevel::Level1});
    giant.Attack(&player);
    // The longer delay depends only on the quest having an entry in the save, whatever its state.
    giant.delayBeforeAttack = Game::save->_quests.FindQuestSaveData(kGiantParleyQuest) ? 20 : 10;
    Sounds().play_effect(EffectsSound::IceCrack);
    // Lands anywhere in a square reaching 400 to each side of the player: a draw of 250 puts the
    // giant 150 below the player's coordinate.
    giant.x = player.x - kReach + Rndm::integer(0, 2 * kReach);
    giant.y = player.y - kReach + Rndm::integer(0, 2 * kReach);
    SendAction(ButtonNames::BUTTON_WARP_ALIEN_HOOK);
}

void ShipsManager::RunNpcs(double elapsed) {
    NpcRoles roles(shipsNPC, stations, elapsed);
    // The list grows during the walk, by replacements and by whatever the story spawns; those wait for the next tick.
    for (size_t i = 0, left = shipsNPC.size(); left > 0 && i < shipsNPC.size(); --left) {
        // This reference keeps the ship alive after the erase, since ReplaceNpc still reads its
        // role and ties.
        const Ref<Ship> ship = shipsNPC[i];
        if (ship->killMe) {
            shipsNPC.erase(shipsNPC.begin() + static_cast<std::ptrdiff_t>(i));
            ReplaceNpc(*ship);
        } else {
            roles.Direct(*ship);
            ++i;
        }
    }
    // Announced once, on the change from some enemies to none: 2 then 0 sends the action, 0 then 0
    // does not.
    if (std::exchange(enemiesCountPrev, roles.enemiesCount) > 0 && roles.enemiesCount == 0)
        SendAction(ButtonNames::BUTTON_NO_ENEMY);
}

void ShipsManager::ReplaceNpc(const Ship& gone) {
    if (gone.MasterShip || gone.hasMasterShip || stations.empty()) return;

    Ship* newcomer = nullptr;
    if (gone.behaivor == NPCType::LawForces) newcomer = &MakeSingleNPC({.role = NPCType::LawForces, .warpIn = true});

    // The departed ship is already off the list, and a police newcomer made above is already on
    // it. The configured patrol size is subtracted, not the police actually present: 8 counted
    // ships and a patrol of 2 give 6, which with three stations still admits a newcomer.
    const auto traffic = std::ranges::count_if(shipsNPC, IsTraffic) - security->_copsCount;
    // In a conflict zone a lost pirate is made good without regard to the traffic limit.
    if (gone.behaivor == NPCType::Pirate && security == SystemSafety::Conflict) {
        newcomer = &MakeSingleNPC({.role = NPCType::Pirate, .warpIn = true});
    } else if (traffic <= kTrafficPerStation * std::ssize(stations)) {
        newcomer = &MakeSingleNPC({.warpIn = true});
    }
    if (newcomer && newcomer->behaivor != NPCType::Miner) newcomer->targetObject = &DrawLateStation();
}
