/*
 * Turns a mission card into a timed task, and a task that is due into ships, encounters or
 * dialogue. Plan picks a planner by the card's kind; the planners share TargetTask and Armed, then
 * overwrite what differs for their kind. CarryOut later picks the matching function, which adjusts
 * the task and either places an encounter in the system or spawns ships beside the player.
 * ArrivesAtPlayer tells these two ways apart and must agree with them, since the caller uses it to
 * hold a task back until the player can be met. Nothing is kept here between calls: the task
 * carries it all.
 */
#include "world/missions/MissionTasks.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "rules/career/MissionCard.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/Rndm.h"
#include "rules/common/WorldState.h"
#include "rules/common/lang.h"
#include "rules/encounters/StarSystemEvent.h"
#include "rules/quests/AnswerIds.h"
#include "rules/quests/MainStory.h"
#include "rules/ships/Fleet.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

using Task = MissionTaskType;
using C = CharacterType;
using EventKind = StarSystemEventType;

// The ceiling applied when escorts are added for the player's wingmen.
constexpr int kMaxEscorts = 5;
constexpr int kSettleInSeconds = 10;
constexpr int kGreetingSeconds = 2;

// Planning

const CharacterType* AnyOf(std::initializer_list<const CharacterType*> portraits) {
    // Scales the draw to an index: with four portraits, 0.6 gives 2.4, cut to 2, the third one.
    // The list must not be empty.
    return std::data(portraits)[toInt(unseededRandom() * static_cast<double>(portraits.size()))];
}

MissionTask TargetTask(Task type, const MissionCard& card, const CharacterType* portrait) {
    MissionTask task;
    task.TaskType = type;
    task.shipName = card.TargetShipName;
    task.shipType = card.TargetShipType;
    task.charType = portrait;
    return task;
}

MissionTask CivilianTask(Task type, const MissionCard& card) {
    return TargetTask(type, card, AnyOf({C::Tourist1, C::Tourist2, C::Tourist3, C::Tourist4}));
}

/// Gives the target one of the two strengths that go with the card's level.
MissionTask Armed(MissionTask task, const MissionCard& card) {
    using L = ShipLevel;
    // The pilot's level and the number of escorts are drawn as a pair, so a weaker pilot can be
    // made up for by company.
    struct Strength {
        const ShipLevel* pilot;
        int escorts;
    };
    // Rows go by the card's level, which must be 0 to 3. At level 2 the target is either a Level4
    // pilot with one escort or a Level5 pilot alone.
    const Strength byLevel[][2] = {
        {{L::Level1, 0}, {L::Level2, 0}},
        {{L::Level2, 0}, {L::Level3, 0}},
        {{L::Level4, 1}, {L::Level5, 0}},
        {{L::Level5, 1}, {L::Level3, 2}},
    };
    const Strength strength = Rndm::pick(byLevel[card.Level->_level]);
    task.shipLevel = strength.pilot;
    task.supportShips = strength.escorts;
    task.shipHull = card.TargetShipHull;
    // A waiting encounter is the starting point; planners that want the ships beside the player
    // change this afterwards.
    task.setAsEvent = true;
    return task;
}

MissionTask PlanTouristQuestion() {
    const double face = unseededRandom();
    DialogText line;
    line.text = text(fmt::format("TouristTransferToSystem{}", Rndm::integer(0, 3)));
    // Splits the draw into rough thirds: 0.8 shows Tourist1, 0.5 Tourist2 and 0.2 Tourist3.
    line.character = face > 0.66 ? C::Tourist1 : (face > 0.33 ? C::Tourist2 : C::Tourist3);
    line.showTimeSec = -1;
    line.options = fmt::format("{}={};{}={};", AnswerIds::ANSWER_DROP_TOURIST, text("DropTourist"),
                               AnswerIds::ANSWER_KEEP_TOURIST, text("DontDropTourist"));
    MissionTask task;
    task.TaskType = Task::ShowDialog;
    // The question comes a while after arrival instead of at once.
    task.delaySec = kSettleInSeconds;
    task.dialogText = {line};
    return task;
}

MissionTask PlanPirate(const MissionCard& card) {
    const CharacterType* portrait = AnyOf({C::Pirate1, C::Pirate2, C::Pirate3, C::Pirate4});
    MissionTask task = Armed(TargetTask(Task::SpawnPirate, card, portrait), card);
    // A coin toss replaces the setting from Armed: the pirate either waits at a marked place or
    // comes to the player.
    task.setAsEvent = !Rndm::boolean();
    // A waiting pirate is placed after 1 second. One who comes to the player takes 10 seconds plus
    // up to 12 more; a draw of 0.5 gives 16.
    task.delaySec = task.setAsEvent ? 1 : toInt(kSettleInSeconds + 12 * unseededRandom());
    return task;
}

MissionTask PlanIntimidation(const MissionCard& card) {
    MissionTask task = Armed(CivilianTask(Task::SpawnIntimidateTarget, card), card);
    // Replaces the escorts drawn by Armed but keeps its pilot. The division drops the remainder,
    // so levels 0 and 1 give one escort, levels 2 and 3 give two.
    task.supportShips = 1 + card.Level->_level / 2;
    return task;
}

MissionTask PlanCaravan(const MissionCard& card) {
    MissionTask task = Armed(CivilianTask(Task::SpawnCaravan, card), card);
    // Replaces the drawn escorts: a level 0 caravan has one, a level 3 caravan four.
    task.supportShips = 1 + card.Level->_level;
    // The caravan flies in near the player, so the event setting from Armed is undone and a delay
    // leaves time to settle in.
    task.setAsEvent = false;
    task.delaySec = kSettleInSeconds;
    task.isCaravan = true;
    task.shipBehavior = NPCType::Trader;
    task.cargoType = card.TargetGoods;
    task.cargoAmount = card.TargetGoodsCount;
    return task;
}

MissionTask PlanSwarm(const MissionCard& card) {
    MissionTask task = TargetTask(Task::SpawnBugsHunt, card, C::None);
    task.shipLevel = ShipLevel::Level1;
    // The number also limits the friendly hunters who come along later; at level 0 the swarm has
    // no support and the leading hunter no escort.
    task.supportShips = card.Level->_level;
    task.setAsEvent = true;
    task.delaySec = 1;
    return task;
}

// Carrying out

/// Has the task's target wait for the player at a marked place in the system.
void PlaceEncounter(const StarSystemEventType* kind, int danger, const MissionTask& target) {
    auto event = makeRef<StarSystemEvent>(kind);
    event->dangerousLevel = danger;
    event->shipPirateSupport = target.supportShips;
    event->Pirate_level = target.shipLevel;
    // The event has separate fields for pirates and for other ships. The kind decides which set
    // gets the model, name and portrait, while support ships and pilot level go into the same
    // fields for both.
    const bool hostile = kind == EventKind::PirateMission || kind == EventKind::AlienBugsSpawn;
    (hostile ? event->shipPirate : event->shipNPC) = target.shipType;
    (hostile ? event->namePirate : event->nameNPC) = target.shipName;
    (hostile ? event->Pirate_char : event->NPC_char) = target.charType;
    bus.emit(Events::CREATE_SYSTEM_EVENT, event);
}

void Greet(const std::string& key, const CharacterType* portrait, const std::string& name) {
    bus.emit(Events::SHOW_DIALOG, std::vector<DialogText>{{text(key), portrait, kGreetingSeconds, name}});
}

/// A player with wingmen meets more escorts.
void MatchPlayersFleet(MissionTask& task) {
    if (Fleet::hired.empty()) return;
    // At least one escort is added and the sum is capped. With three wingmen the draw goes up to
    // 3, so a target with 4 escorts could reach 7 and is held at 5.
    const int extra = Rndm::integer(1, static_cast<double>(Fleet::hired.size()));
    task.supportShips = std::min(task.supportShips + extra, kMaxEscorts);
}

bool IsAlien(const ShipType* model) {
    return model == ShipType::AUTOMATON || model == ShipType::ANGLER_MOTHER;
}

/// Aliens come alone, and have no face.
void SettleEscorts(MissionTask& task) {
    // The fleet is matched first; the other way round, escorts would be added again to an alien
    // that is meant to be alone.
    MatchPlayersFleet(task);
    if (!IsAlien(task.shipType)) return;
    task.supportShips = 0;
    task.charType = C::Automaton;
}

void BringPirate(MissionTask& task) {
    SettleEscorts(task);
    // Asks the same question the mission manager asked before letting the task through, so a
    // pirate who appears beside the player has also passed the test that the player can be met.
    if (!MissionTasks::ArrivesAtPlayer(task)) {
        PlaceEncounter(EventKind::PirateMission, Rndm::integer(3, 5), task);
        return;
    }
    // Aliens arrive without a word.
    if (!IsAlien(task.shipType)) {
        Greet(fmt::format("PirateSpawnText{}", 1 + Rndm::integer(0, 3)), task.charType, task.shipName);
    }
    bus.emit(Events::SPAWN_PIRATE, task);
    SendAction(ButtonNames::BUTTON_ACTION_PIRATE_SPAWN);
}

void BringCaravan(MissionTask& task) {
    MatchPlayersFleet(task);
    bus.emit(Events::SPAWN_PIRATE, task);
    SendAction(ButtonNames::BUTTON_ACTION_CARAVAN_SPAWN);
}

// Shared by murder and intimidation targets, which differ in the kind of event. Both wait at a
// marked place with danger 1.
void BringVictim(const StarSystemEventType* kind, MissionTask& task) {
    SettleEscorts(task);
    PlaceEncounter(kind, 1, task);
}

void BringSwarmHunters(const MissionTask& swarm) {
    struct Leader {
        const CharacterType* portrait;
        const char* greeting;
        const ShipType* model;
    };
    // Portrait, greeting and ship belong together, so one pick chooses the whole row.
    const Leader leaders[] = {
        {C::Pirate1, "BugHuntersHi1", ShipType::SCORPION}, {C::Pirate2, "BugHuntersHi2", ShipType::KLA8M},
        {C::Pirate3, "BugHuntersHi3", ShipType::VALKIRIA}, {C::Pirate4, "BugHuntersHi4", ShipType::OVERSEER},
        {C::Dina, "BugHuntersHiDina", ShipType::MANTIS},
    };
    Rndm::integer(0, 3);  // Unused, but it keeps the draws that follow in their places.
    const Leader leader = Rndm::pick(leaders);
    Greet(leader.greeting, leader.portrait, swarm.shipName);

    MissionTask hunters;
    hunters.shipBehavior = NPCType::Ally;
    hunters.shipName = fmt::format("Hunter{}", Rndm::integer(0, 100));
    hunters.shipLevel = ShipLevel::Level4;
    hunters.shipType = leader.model;
    // The leader has the swarm's number of escorts, but two at most: a level 3 swarm with three
    // support ships still meets two.
    hunters.supportShips = std::min(swarm.supportShips, 2);
    hunters.distance = 200;
    // Asks for the spawned ships to be put into the task's link. The loop below reads it straight
    // after the emit, so the spawn has to be handled before emit returns.
    hunters.linkRequest = true;
    bus.emit(Events::SPAWN_PIRATE, hunters);
    for (const Ref<Ship>& hunter : hunters.link) {
        // The hunters are allies, so with the player as their target object the attack mode has to
        // be off.
        hunter->targetObject = ShipsManager::player_ship;
        hunter->AttackMode = false;
    }
}

void BringSwarm(MissionTask& task) {
    // The hunters come first because their greeting uses the name from the card, which the next
    // line overwrites.
    BringSwarmHunters(task);
    task.shipName = "AnglerM";
    task.shipType = ShipType::ANGLER_MOTHER;
    PlaceEncounter(EventKind::AlienBugsSpawn, 5, task);
}

void BringTraveller(MissionTask& task) {
    task.shipLevel = ShipLevel::Level1;
    // An even chance decides what the traveller needs, fuel or repair.
    PlaceEncounter(unseededRandom() > 0.5 ? EventKind::NPCRefueling : EventKind::NPCRepair, 1, task);
}

}  // namespace

// The result depends on the kind of card alone, except for a caravan whose name has been cleared:
// it counts as beaten and gets no task.
std::optional<MissionTask> MissionTasks::Plan(const MissionCard& card) {
    using Kind = MissionType;
    if (card.Type == Kind::Tourist) return PlanTouristQuestion();
    if (card.Type == Kind::PirateHunt) return PlanPirate(card);
    if (card.Type == Kind::ContractMurder) return Armed(CivilianTask(Task::SpawnMurderTarget, card), card);
    if (card.Type == Kind::Intimidate) return PlanIntimidation(card);
    if (card.Type == Kind::CaravanHunt && !card.TargetShipName.empty()) return PlanCaravan(card);
    if (card.Type == Kind::RescueMission) return CivilianTask(Task::SpawnTravelerForRescue, card);
    if (card.Type == Kind::BugHunt) return PlanSwarm(card);
    return std::nullopt;
}

bool MissionTasks::ArrivesAtPlayer(const MissionTask& task) {
    // The tutorial waits for its pirate to appear, so he never waits as an encounter.
    if (task.TaskType == Task::SpawnPirate)
        return !task.setAsEvent || WorldState::mainStoryID < MainStory::CampaignStart;
    // A swarm itself waits as an encounter, yet its task counts as arriving because the hunters
    // spawn beside the player.
    return task.TaskType == Task::SpawnCaravan || task.TaskType == Task::SpawnBugsHunt;
}

// Changes the task as it goes, adding escorts or replacing the name and model, so a task should be
// carried out once and then dropped.
void MissionTasks::CarryOut(MissionTask& task) {
    switch (task.TaskType) {
        case Task::SpawnPirate: return BringPirate(task);
        case Task::SpawnCaravan: return BringCaravan(task);
        case Task::SpawnMurderTarget: return BringVictim(EventKind::NPCKillContract, task);
        case Task::SpawnIntimidateTarget: return BringVictim(EventKind::Intimidate, task);
        case Task::SpawnBugsHunt: return BringSwarm(task);
        case Task::SpawnTravelerForRescue: return BringTraveller(task);
        case Task::ShowDialog: return bus.emit(Events::SHOW_DIALOG, task.dialogText);
        // These kinds are accepted and do nothing; Plan makes none of them.
        case Task::SpawnLawShips:
        case Task::SpawnCargo:
        case Task::SpawnRescueCapsule: return;
    }
}
