// What the playtest knows of the game itself: its state as JSON, the way into a new game, and arranged situations.
#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/GameRoot.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/display/Stage.h"
#include "engine/widgets/Navigator.h"
#include "playtest/Playtest.h"
#include "rules/career/MissionCard.h"
#include "rules/career/MissionType.h"
#include "rules/career/Ranks.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/goods/GoodsType.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/ownstation/StationSubsystem.h"
#include "rules/quests/MainStory.h"
#include "rules/save/QuestsSave.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "world/Universe.h"
#include "world/encounters/EventManager.h"
#include "world/planets/PlanetManager.h"
#include "world/ships/FleetManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/stations/EventPoint.h"
#include "world/stations/StationsManager.h"
#include "world/story/DialogManager.h"
#include "world/story/StoryManager.h"

using nlohmann::json;

namespace {

// The limit in seconds for each wait on the dialogs, and also the number of one-second pauses that
// newGame allows the story.
constexpr double kLongestLineSeconds = 30;
// The height at which readDialogs taps, halfway across the screen.
constexpr double kOnTheBoard = 12;

// Throws instead of returning null, so the arrangements can use the result directly. Playtest::set
// also calls it just for this check.
Universe& world() {
    if (!Universe::getInstance()) throw PlaytestFailure("no game is running");
    return *Universe::getInstance();
}

// A running world may still have no player's ship, so code that can do without one asks LivePlayer
// first, as reload and Playtest::state do.
Ship& player() {
    if (!ShipsManager::LivePlayer()) throw PlaytestFailure("the player has no ship");
    return *ShipsManager::LivePlayer();
}

/// The id of the topmost navigator's screen, or else which view of the world is shown.
std::string screenName(engine::Container& root) {
    // A later child overwrites the name found in an earlier one, because later children are drawn
    // on top. A child that yields an empty name leaves the earlier one standing.
    std::string name;
    for (const auto& child : root.children()) {
        // Hidden children cannot be the current screen. The world is passed over so that the
        // result stays empty when nothing lies above it, which is how Playtest::state knows to ask
        // viewName instead.
        if (!child->visible || !child->asContainer() || child.as<Universe>()) continue;
        const auto* navigator = child.as<engine::Navigator>();
        const std::string inside = navigator ? std::string(navigator->activeId()) : screenName(*child->asContainer());
        if (!inside.empty()) name = inside;
    }
    return name;
}

// The pause is tested first, so "surface" wins even while the map's flag is set.
std::string viewName() {
    if (world().pause()) return "surface";
    return GalaxyMap::visibility ? "galaxyMap" : "flight";
}

/// `screenX` and `screenY` say where to tap it.
json describe(GameObject& object) {
    // The empty point is the object's own origin, so the screen position is that of the origin and
    // not of a corner of its picture.
    const engine::Point onScreen = object.localToGlobal({});
    return {{"name", object.Name}, {"x", object.x}, {"y", object.y}, {"screenX", onScreen.x}, {"screenY", onScreen.y}};
}

// Adds the ship's own values to those that every game object has. A ship without a target reports
// an empty name, so the key is present either way.
json describe(Ship& ship) {
    // The cast picks the overload for GameObject. Without it this function would call itself
    // without end.
    json facts = describe(static_cast<GameObject&>(ship));
    facts.update({{"model", ship.type->_typeName},
                  {"role", ship.behaivor->_typeName},
                  {"speed", ship.speed},
                  {"heading", ship.Heading()},
                  {"hull", ship.info->Hull()},
                  {"shield", ship.info->Shield()},
                  {"fuel", ship.info->Fuel()},
                  {"range", ship.info->JumpMaxFullFuel},
                  {"temperature", ship.info->Temperature},
                  {"armed", ship.AttackMode},
                  {"target", ship.targetObject ? ship.targetObject->Name : ""}});
    return facts;
}

// The part of the state that comes from the save and not from the live world. Playtest::state
// merges it in at the top level, so a script reads "balance" or "ranks.trade" with no prefix.
json describe(const Save& save) {
    json facts{{"balance", save._cargo->balance},
               {"karma", save._extra.karma},
               {"playTime", save._progress.timeSpentInGame},
               {"cargo", json::object()},
               {"missions", json::array()}};
    // cargoType and cargoCount are parallel lists joined by their row. Goods without a row are
    // left out, so a path to them gives null and not 0.
    for (size_t row = 0; row < save._cargo->cargoType.size(); ++row) {
        facts["cargo"][save._cargo->cargoType[row]] = save._cargo->cargoCount[row];
    }
    for (const auto& card : save._progress.missions) {
        facts["missions"].push_back({{"type", card->Type->_typeName},
                                     {"reward", card->Reward},
                                     {"complete", card->Complete},
                                     {"failed", card->Failed()}});
    }
    const ProgressData& progress = save._progress;
    // The save holds only points, and the rank names are worked out from them here. Morality has
    // no progress of its own and follows from karma.
    facts["ranks"] = {{"battle", CombatRanks::GetRank(progress.battleProgress)->_typeName},
                      {"trade", TraderRanks::GetRank(progress.tradeProgress)->_typeName},
                      {"discovery", ExplorationRanks::GetRank(progress.discoveryProgress)->_typeName},
                      {"morality", MoralityRanks::GetRank(save._extra.karma)->_typeName}};
    return facts;
}

// parseNumber answers NaN for text it cannot read. Stopping here keeps NaN out of the save and out
// of the integer conversions that callers wrap around this.
double numberOf(std::string_view text) {
    const double value = parseNumber(text);
    if (std::isnan(value)) throw PlaytestFailure(fmt::format("\"{}\" is no number", text));
    return value;
}

// Lets a table lookup that answers null for an unknown key stand inside a larger expression. The
// key serves only for the message, so a failed command tells which word was wrong.
template <class Row>
const Row* known(const Row* row, std::string_view key) {
    if (!row) throw PlaytestFailure(fmt::format("\"{}\" is unknown", key));
    return row;
}

/// Puts the changed save into the world, as loading it would.
void reload() {
    // The live ship goes into the save first, so that the world is rebuilt with the ship as it is
    // now and not with an older record. With no live ship the stored record stays as it is.
    if (ShipsManager::LivePlayer()) Game::save->_shipCurrent = player().Save();
    world().ReLoadGame();
}

// The save keeps the player's place as the star's map coordinates, so writing those and reloading
// is enough to change systems. The name is looked up first, and an unknown one leaves the save
// untouched.
void moveToSystem(std::string_view name) {
    const RealStar* star = known(DBs::GetSystem(std::string(name)), name);
    Game::save->_player.secXf = star->x_pixel;
    Game::save->_player.secYf = star->y_pixel;
    reload();
}

// Besides moving the ship this takes away its speed, or it would drift off the spot before the
// script's next check. "ship.x" and "ship.y" pass the other coordinate unchanged and so move it
// along one axis, but stop it on both.
void stopAt(double x, double y) {
    player().setPosition(x, y);
    player().SetVelocity(0, 0);
    player().AFKTime = 0;
}

// Tries stations, the gate, events and then bodies, and the first match ends the search. The
// bodies come last because a part of their name is enough, while the others must match as a whole.
// The word "station" takes the first station in the list.
void stopNear(std::string_view name) {
    // Added to both coordinates, so the ship stops about 99 units away (70 times the root of 2)
    // and not on top of its goal.
    constexpr double kAlongside = 70;
    for (const auto& station : world().stationsManager->stations) {
        if (station->Name == name || name == "station") return stopAt(station->x + kAlongside, station->y + kAlongside);
    }
    // In a system without a gate the word "gate" falls through to the events and bodies, and ends
    // in the failure below if none of them matches.
    if (const Gates* gate = world().stationsManager->gate; gate && name == "gate") {
        return stopAt(gate->x + kAlongside, gate->y + kAlongside);
    }
    for (const auto& event : EventManager::events) {
        if (event->type->_typeName == name) return stopAt(event->point->x + kAlongside, event->point->y + kAlongside);
    }
    for (const auto& body : world().planetManager->systemObjects) {
        if (contains(body->fullName, name)) {
            // Bodies keep their place in system units, which systemScale turns into the world
            // units of ships and stations. The offset is added after the scaling, so it stays 70
            // world units.
            return stopAt(body->x * screen::systemScale + kAlongside, body->y * screen::systemScale + kAlongside);
        }
    }
    throw PlaytestFailure("this system has no such station or body");
}

// The seed picks the pilot and also restarts the game's own random numbers, so draws made after
// this command depend on it too.
void hireWingman(std::uint32_t seed) {
    Rndm::reseed(seed);
    const Ref<Fleet> wingman = Fleet::hired.emplace_back(Fleet::GetPilot(seed));
    // SpawnFleet is given system units, so the player's world position is divided by systemScale,
    // the reverse of what stopNear does for bodies.
    FleetManager::SpawnFleet(*wingman, player().x / screen::systemScale, player().y / screen::systemScale, 0, 0, 0,
                             false);
}

/// A ship of that model and role ahead of the player, who takes it as his target.
void spawnRival(std::string_view order) {
    // The order reads MODEL:ROLE:DISTANCE, and what is left out gets a default: the role Enemy and
    // a distance of 150. An empty role counts as left out, so "MODEL::300" puts an enemy of that
    // model 300 units ahead.
    const auto words = split(order, ":");
    const double distance = words.size() > 2 ? numberOf(words[2]) : 150;
    ShipSpawn spawn;
    // Numbered by the ships already there: with two of them in the list the new one is "Rival 2".
    spawn.Name = fmt::format("Rival {}", world().shipsManager->shipsNPC.size());
    spawn.shipModel = known(ShipType::FindAny(words.front()), words.front());
    spawn.shipBehaivor =
        words.size() > 1 && !words[1].empty() ? known(NPCType::GetTypeByName(words[1]), words[1]) : NPCType::Enemy;
    spawn.distanceFromPlayer = distance;
    spawn.warpEffect = false;
    // Asks the handler of the event to hand the new ship back in shipLink. That field is read
    // right after the emit, so this relies on the event being handled before emit returns.
    spawn.linkRequest = true;
    bus.emit(Events::SPAWN_SHIP, spawn);
    if (!spawn.shipLink) throw PlaytestFailure("no ship was made");
    // Starting from the player's own place and then moving along his heading makes the result
    // independent of where the spawning put the ship.
    spawn.shipLink->MoveTo(player());
    spawn.shipLink->MoveAlong(player().Heading(), distance);
    player().targetObject = spawn.shipLink;
}

void changeShip(std::string_view model) {
    // Noted before the ship is replaced, because player() needs the old ship for it. The event
    // then puts the new ship on the same spot.
    const engine::Point place{player().x, player().y};
    ShipsManager::MakePlayerShip(known(ShipType::FindAny(model), model));
    bus.emit(Events::SPAWN_PLAYER_SHIP, place);
}

// Serves both "module" and "slot.". The path "module" matches as a whole and leaves the slot
// empty, so a fitting slot is chosen at random; "slot.3" leaves "3", which names the slot itself.
void fitModule(std::string_view slot, std::string_view categoryAndClass) {
    const auto words = split(categoryAndClass, ":");
    const BaseModule* row = known(BaseModule::Find(words.front(), words.back()), categoryAndClass);
    if (!slot.empty()) {
        player().modules->AddToSlotNew(row, toInt(numberOf(slot)));
    } else if (player().modules->AddToRandomSlot(row) < 0) {
        // A negative slot number is how AddToRandomSlot says that it found no place.
        throw PlaytestFailure("no free slot takes it");
    }
    // Runs after either way of fitting, since the set of modules has changed.
    player().modules->CheckModules();
}

void setCargo(std::string_view key, std::string_view count) {
    const GoodsType* goods = known(GoodsType::getByName(key), key);
    // The script gives the total it wants, while AddCargo takes a change. With 5 units aboard and
    // 3 wanted, this adds -2.
    Game::save->_cargo->AddCargo(goods, toInt(numberOf(count)) - Game::save->_cargo->GetCargoTypeCount(goods));
}

void setStoryStep(std::string_view step) {
    // The step must be in the save before ResumeFromSave runs, since that is where the story picks
    // it up.
    Game::save->_progress.storyQuestID = toInt(numberOf(step));
    world().storyManager->ResumeFromSave();
}

/// Records the quest as the game records one that was played to its end: a step past its last.
void completeQuest(std::string_view id) {
    const std::uint32_t quest = toUint(numberOf(id));
    // The quest has to be among the loaded ones, because its number of steps is taken from there.
    const int index = QuestsSave::FindQuestIndex(quest);
    if (index < 0) throw PlaytestFailure(fmt::format("no quest {} is loaded", id));
    // Steps count from 0, so the size of the list is one past the last step: a quest of four
    // steps, 0 to 3, is saved at step 4.
    Game::save->_quests.SaveQuestStep(quest, static_cast<int>(std::ssize(*Game::eQuests[index])));
}

/// Replaces the system's events by a generated one of that kind.
void stageEvent(std::string_view key) {
    constexpr int kDistance = 5000;
    const StarSystemEventType* kind = known(FindRow(StarSystemEventType::AllTypes, key), key);
    // The loop below draws until the kind comes up, so a kind that generation never yields has to
    // be refused first or the loop would not end.
    if (kind->_place == StarSystemEventPlace::HandMade) throw PlaytestFailure("that kind is never generated");
    const bool deep = kind->_place == StarSystemEventPlace::DeepSpace;
    Ref<StarSystemEvent> event;
    while (!event || event->type != kind) {
        // The place decides which kinds can be drawn. Whatever is not for deep space is sought in
        // the habitable bubble.
        event = StarSystemEvent::Generate(deep ? kind->_place : StarSystemEventPlace::HabitableBubble);
    }
    // A fixed place, 5000 on both axes, instead of the generated one, so that a script finds the
    // event at the same spot on each run.
    event->x = event->y = kDistance;
    // The old events go before the new one is announced, or it would be destroyed along with them.
    world().eventManager->DestroyEvents();
    bus.emit(Events::CREATE_SYSTEM_EVENT, event);
}

// Shared by planRoute and arriveIn. It only lays the route and announces nothing, which is left to
// the caller, and it returns the map so that the caller can go on with it.
GalaxyMap& setDirectRoute(std::string_view name) {
    const RealStar* star = known(DBs::GetSystem(name), name);
    GalaxyMap& map = *GalaxyMap::_instance;
    // Has to come before the route is set, because it selects the point that PointSelected then
    // gives. The route receives a clone, so it does not share the map's selected point.
    map.MoveToPoint(star->x_pixel, star->y_pixel);
    map.SetDirectRoute(map.PointCurrent, map.PointSelected->Clone());
    return map;
}

/// A route of one leg from here, as if the player had picked the star on the map.
void planRoute(std::string_view name) {
    setDirectRoute(name).AnnounceRoute();
}

/// Arrives there as from a jump: the system has its events, and the stories hear the arrival's action names.
void arriveIn(std::string_view name) {
    setDirectRoute(name);
    bus.emit(Events::WARPED);
    // The name is read only after WARPED was sent, so it is that of whatever point the map then
    // holds as current.
    Universe::AnnounceArrival(GalaxyMap::_instance->PointCurrent->name);
}

// Repaired means that none of the five materials is owed any more, so all the outstanding amounts
// are set to zero.
void repairOwnStation() {
    OwnStationData& own = OwnStation();
    own._repair_Bouxite = own._repair_Coltan = own._repair_Uraninite = own._repair_Bromellite = 0;
    own._repair_Lepidolite = 0;
}

void repairGates() {
    // Both ends of each pair are marked, since each end has a flag of its own. The flags are
    // changed in the save, and the reload carries them into the world.
    for (GatesInfo& pair : Game::save->_extra2.GatesData) pair.repaired1 = pair.repaired2 = true;
    reload();
}

void storeAtOwnStation(std::string_view key, std::string_view count) {
    const GoodsType* goods = known(GoodsType::getByName(key), key);
    const int wanted = toInt(numberOf(count));
    // As in setCargo, the wanted total is turned into a change.
    OwnStation().AddCargo(goods, wanted - OwnStation().GetCargoTypeCount(goods));
    // The count is read back because the store may not have taken the whole amount. The failure
    // does not undo what was stored.
    if (OwnStation().GetCargoTypeCount(goods) != wanted) throw PlaytestFailure("the storage has no room for it");
}

/// As a bought level would, this has the trade routes drawn anew.
void setTradersLevel(std::string_view level) {
    // Finds the subsystem by the member that holds its level, not by a name or a position in the
    // list, so the limit below comes from the same table as the game's own.
    const auto& traders =
        *std::ranges::find(StationSubsystem::all, &OwnStationData::_level_traders, &StationSubsystem::level);
    const double wanted = numberOf(level);
    // Tested while still a double, because a negative number would not survive the conversion to
    // an unsigned level. Both 0 and maxLevel itself are allowed.
    if (wanted < 0 || wanted > traders.maxLevel) throw PlaytestFailure("the traders have no such level");
    OwnStation()._level_traders = toUint(wanted);
    bus.emit(Events::OWNSTATION_UPDATE_TRADEROUTES);
}

void parkAtOwnStation() {
    // Adds a further ship to the player's list and leaves the one he flies alone. The station's
    // name is what ties the ship to its place.
    Game::save->_ships.emplace_back(ShipData::StartShip())->Station = OwnStation()._stationName;
}

/// Needs no rover.
void landOn(std::string_view nameOrType) {
    const SystemObjects& bodies = world().planetManager->systemObjects;
    // The first body that matches wins, so a type name such as one shared by several planets picks
    // the earliest in the list. Unlike in stopNear, the name must match in full.
    const auto body = std::ranges::find_if(
        bodies, [&](const auto& each) { return each->fullName == nameOrType || each->type->_typeName == nameOrType; });
    if (body == bodies.end()) throw PlaytestFailure("this system has no such body");
    // The body is handed over as its index in the system's list, which is why the distance from
    // the start of that same list is taken.
    if (!GameRoot::instance->CreatePlanetUniverse(static_cast<int>(body - bodies.begin()))) {
        throw PlaytestFailure("it cannot be landed on");
    }
}

// One row of the table that Playtest::set searches and Playtest::arrangementHelp prints. Adding a
// row is enough to make a new situation known to both.
struct Arrangement {
    std::string_view path;  ///< One that ends in a dot takes a key after it.
    // Shown in the help only. Nothing checks a script's value against it; that is up to apply.
    std::string_view value;
    // The key is what follows the path, such as "Water" in "ownStation.storage.Water", and is
    // empty for a path without a dot at its end.
    void (*apply)(std::string_view key, std::string_view value);
    std::string_view example = {};
};

using Word = std::string_view;
// clang-format off
const Arrangement kArrangements[] = {
    {"balance",        "CREDITS",       [](Word, Word value) { Game::save->_cargo->balance = toUint(numberOf(value)); }},
    {"fine",           "CREDITS MORE",  [](Word, Word value) { Game::save->_progress.AddSystemFine(WorldState::currSystemName, toInt(numberOf(value))); }},
    {"bounty",         "CREDITS MORE",  [](Word, Word value) { Game::save->_progress.AddBounty("Pirate", WorldState::currSystemName, toInt(numberOf(value))); }},
    {"wingman",        "SEED",          [](Word, Word value) { hireWingman(toUint(numberOf(value))); }},
    {"karma",          "N",             [](Word, Word value) { Game::save->_extra.karma = toInt(numberOf(value)); }},
    {"system",         "NAME",          [](Word, Word value) { moveToSystem(value); }},
    {"route",          "NAME (one leg from here)", [](Word, Word value) { planRoute(value); }},
    {"arrive",         "NAME | own (as from a jump, with its action names)", [](Word, Word value) { arriveIn(value == "own" ? OwnStation()._systemName : value); },
     R"(set arrive "Wolf 359")"},
    {"event",          "KIND",          [](Word, Word value) { stageEvent(value); }},
    {"ownStation",     "repaired | parkedShip", [](Word, Word value) { value == "repaired" ? repairOwnStation() : parkAtOwnStation(); }},
    {"ownStation.storage.", "UNITS",    storeAtOwnStation, "set ownStation.storage.Water 40"},
    {"ownStation.traders", "LEVEL",     [](Word, Word value) { setTradersLevel(value); }, "set ownStation.traders 3"},
    {"near",           "STATION | EVENT KIND | BODY | station | gate", [](Word, Word value) { stopNear(value); }},
    {"gates",          "repaired",      [](Word, Word) { repairGates(); }},
    {"planetQuality",  "0.25 | 0.5 | 1 (from the next system on)", [](Word, Word value) { Game::save_settings->_settings.graphics_planets_displ = numberOf(value); }},
    {"landed",         "BODY | TYPE",   [](Word, Word value) { landOn(value); }},
    {"ship.x",         "X",             [](Word, Word value) { stopAt(numberOf(value), player().y); }},
    {"ship.y",         "Y",             [](Word, Word value) { stopAt(player().x, numberOf(value)); }},
    {"ship.hull",      "POINTS",        [](Word, Word value) { player().info->SetHull(numberOf(value)); }},
    {"ship.fuel",      "TONS",          [](Word, Word value) { player().info->SetFuel(numberOf(value)); }},
    {"ship",           "MODEL",         [](Word, Word value) { changeShip(value); }},
    {"rival",          "MODEL[:ROLE[:DISTANCE]] (ahead of the player, as his target)", [](Word, Word value) { spawnRival(value); }},
    {"module",         "CATEGORY:CLASS", fitModule},
    {"slot.",          "CATEGORY:CLASS", fitModule},
    {"cargo.",         "COUNT",          setCargo},
    {"materials",      "COUNT OF EACH", [](Word, Word value) { Game::save->_extra.materials.fill(toInt(numberOf(value))); }},
    {"storyStep",      "STEP",          [](Word, Word value) { setStoryStep(value); }},
    {"questDone",      "ID",            [](Word, Word value) { completeQuest(value); }},
    {"rank.trade",     "POINTS",        [](Word, Word value) { Game::save->_progress.tradeProgress = numberOf(value); }},
    {"rank.battle",    "POINTS",        [](Word, Word value) { Game::save->_progress.battleProgress = numberOf(value); }},
    {"rank.discovery", "POINTS",        [](Word, Word value) { Game::save->_progress.discoveryProgress = numberOf(value); }},
    {"arenaLevel",     "LEVEL",         [](Word, Word value) { Game::save->_extra.arenaLVL = toInt(numberOf(value)); }},
    {"arenaLastBattleTime", "SECONDS (that the last won rating battle took)", [](Word, Word value) { Game::save->_extra.arenaLastBattleTimeSec = toUint(numberOf(value)); },
     "set arenaLastBattleTime 600"},
    {"playTime",       "SECONDS",       [](Word, Word value) { Game::save->_progress.timeSpentInGame = numberOf(value); }, "set playTime 7200"},
    {"reputation.",    "POINTS MORE",   [](Word station, Word value) { Game::save->_progress.AddStationReputation(station, numberOf(value)); }},
    {"stickControl",   "0 | 1",         [](Word, Word value) { Game::save_settings->_settings2.stickControl = value == "1"; }},
    {"action",         "NAME (sent as if it had happened)", [](Word, Word value) { SendAction(std::string(value)); }},
};
// clang-format on

}  // namespace

json Playtest::state() {
    json facts{{"screen", screenName(engine::stage())}};
    // On the title screens there is no world to describe, so the state then holds nothing but the
    // screen.
    if (!Universe::getInstance()) return facts;
    if (facts["screen"].get<std::string>().empty()) facts["screen"] = viewName();

    facts.update(describe(*Game::save));
    // Without a live ship "ship" is null, and so is a path below it such as ship.hull.
    facts.update({{"system", WorldState::currSystemName},
                  {"storyStep", WorldState::mainStoryID},
                  {"dialog", DialogManager::dialogCount > 0},
                  {"jumping", ShipsManager::jumpOut || ShipsManager::warpOut || ShipsManager::warpIn},
                  {"ship", ShipsManager::LivePlayer() ? describe(player()) : json()},
                  {"ships", json::array()},
                  {"stations", json::array()},
                  {"route", json::array()}});
    for (const auto& ship : world().shipsManager->shipsNPC) {
        // Ships that are no longer alive can still be in the list and are left out, so
        // "ships.count" tells how many are alive.
        if (ship->IsAlive()) facts["ships"].push_back(describe(*ship));
    }
    for (const auto& station : world().stationsManager->stations) facts["stations"].push_back(describe(*station));
    facts["events"] = json::array();
    for (const auto& event : EventManager::events) {
        // An event that has ended is passed over in the same way.
        if (!event->ended) facts["events"].push_back(event->type->_typeName);
    }
    for (const auto& point : GalaxyMap::_instance->route) facts["route"].push_back(point->name);
    return facts;
}

void Playtest::set(std::string_view path, std::string_view value) {
    // Called for its failure alone, so that a script gets a clear message when no game runs. The
    // stick control is part of the settings and can be set from the title.
    if (path != "stickControl") world();
    for (const Arrangement& arrangement : kArrangements) {
        // A path with a dot at its end matches as a prefix, any other only as a whole. So
        // "ownStation" does not swallow "ownStation.traders", and "slot.2" reaches "slot." with
        // the key "2".
        if (arrangement.path.ends_with('.') ? path.starts_with(arrangement.path) : path == arrangement.path) {
            arrangement.apply(path.substr(arrangement.path.size()), value);
            // One frame passes before the next command, so that the game can react to the change.
            return frame();
        }
    }
    throw PlaytestFailure("that cannot be arranged");
}

std::string Playtest::arrangementHelp() {
    std::string help;
    for (const Arrangement& row : kArrangements) {
        // A path that takes a key is shown with a placeholder for it, so "cargo." becomes "set
        // cargo.KEY COUNT".
        const std::string line = fmt::format("set {}{} {}", row.path, row.path.ends_with('.') ? "KEY" : "", row.value);
        help +=
            row.example.empty() ? fmt::format("  {}\n", line) : fmt::format("  {}\n      as: {}\n", line, row.example);
    }
    return help;
}

void Playtest::newGame(bool skipLessons) {
    // Has to start on the title screen. A step that fails throws from run, with its line in this
    // small script.
    run(R"(
        tap MenuPlayBTN
        wait 1
        tap MenuNewBTN
        tap YesAnswer
        expect screen == flight within 5
    )");
    // With the lessons wanted, the game is left at the start of flight with its first dialog still
    // to come.
    if (!skipLessons) return;
    waitUntil([] { return DialogManager::dialogCount > 0; }, kLongestLineSeconds);
    // Returns as soon as the board offers an answer, and the tap that follows gives the one that
    // declines the lessons.
    readDialogs();
    tap("TutorialText2.2");
    // The farewell is followed by the campaign's first lines.
    for (int pauses = 0; pauses < 2 || WorldState::mainStoryID < MainStory::CampaignStart; ++pauses) {
        // Each turn waits one second, so this gives up after 31 of them. At least two turns are
        // made even if the story step is already reached, since the board may be empty for a
        // moment between the two dialogs.
        if (pauses > kLongestLineSeconds) throw PlaytestFailure("the story did not go on");
        wait(1);
        readDialogs();
    }
    // Clears what still comes up just after the campaign's step is reached, so that the script
    // goes on with a free screen.
    wait(1);
    readDialogs();
}

void Playtest::readDialogs() {
    while (DialogManager::dialogCount > 0) {
        // A dialog can be counted before its board has opened, so this waits for either an open
        // board or an empty count.
        if (!waitUntil([] { return DialogView::_isOpened || DialogManager::dialogCount == 0; }, kLongestLineSeconds)) {
            throw PlaytestFailure("the dialog board is stuck");
        }
        // A question is left to the script, since a tap on the board would not settle it. The
        // count is then still above zero when this returns.
        if (seesNamed("answer")) return;
        // Tested again because the wait also ends when the last dialog has gone, and a tap would
        // then hit whatever lies beneath.
        if (DialogView::_isOpened) tap(engine::Point{screen::width / 2.0, kOnTheBoard});
    }
}
