// The records that ride on the bus. A sender fills one and sends it by reference; none is saved.
//
// World objects appear only as references to declared classes, so the rules can name them without knowing them.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "rules/common/TaskTypes.h"
#include "rules/common/TextColor.h"

class AsteroidSpace;
class GameObject;
class Module;
class PlanetSputAst;
class Ship;
struct CharacterType;
struct GoodsType;
struct ModuleUpgrade;
struct NPCType;
struct RoutePoint;
struct ShipLevel;
struct ShipType;

/// A line for the HUD's message strip.
struct MessageInfo {
    std::string msg;
    double duration = 0;  ///< Seconds.
    const TextColor* color = TextColor::Blue;
    std::string type{};  ///< A shown line of the same non-empty type is replaced instead of a new one being added.
};

/// One answer that a dialog line offers.
struct DialogOption {
    int id = 0;
    std::string label;
    int place = 0;  ///< Which of the three buttons shows it.
};

/// One line of a dialog. A line without a character or a text is dropped when its turn comes.
struct DialogText {
    std::string text{};
    const CharacterType* character = nullptr;
    int showTimeSec = 0;    ///< How long the board stays after typing; -1 keeps it open.
    std::string Name{};     ///< The header; empty shows the character's name.
    std::string options{};  ///< Answers, written "id=label;" repeated.
    int questID = 0;        ///< Sent back with the chosen answer.

    /// The well-formed answers among the first three pieces of `options`.
    std::vector<DialogOption> Answers() const;
};

/// The answer chosen on the dialog board.
struct DialogAnswer {
    int questID = 0;
    int stepID = 0;  ///< The answer's id.
};

/// What the HUD pointer points at. Without an object it clears the pointer.
struct ArrowTarget {
    double arrowX = 0;
    double arrowY = 0;
    Ref<GameObject> arrowObject{};
    std::string arrowText{};
};

/// An order to create one named ship. Nothing is created when a ship of that name is already in the system.
struct ShipSpawn {
    ShipSpawn();

    double hull = 1;  ///< Fraction of the maximum.
    std::string Name;
    double distanceFromPlayer = 0;  ///< World units; 0 or less means half the screen's longer side.
    bool autoLVL = false;           ///< The story picks a model and level that match the player's ship.
    int spawnX = 0;                 ///< System units; both 0 means near the player.
    int spawnY = 0;
    std::uint32_t color = 0;  ///< Hull tint; 0 is none.
    double colorAlpha = 0.7;
    std::uint32_t seed = 0;  ///< Above 0, it makes the ship's fit reproducible.
    double shield = 1;       ///< Fraction of the maximum.
    bool warpEffect = true;
    bool linkRequest = false;
    Ref<Ship> shipLink;  ///< Written by the receiver when `linkRequest` is set.
    const CharacterType* charType = nullptr;
    bool storySpawn = false;                ///< The ship starts with an empty hold.
    const ShipType* shipModel = nullptr;    ///< Starts as ION.
    const NPCType* shipBehaivor = nullptr;  ///< Starts as Trader.
    const ShipLevel* shipLevel = nullptr;   ///< Starts as Level1.
};

/// An order to an existing ship.
struct ShipControl {
    ShipControl();

    std::string ShipName;   ///< "player" names the player's ship.
    std::string SetTarget;  ///< "player", "self" (miners), or the name of a ship, a system object or a station.
    bool Attack = false;
    bool Destroy = false;
    const NPCType* shipBehavior = nullptr;  ///< The role taken after the order; starts as Ally.
};

/// A timed task of the mission manager, and the order from which pirates, caravans and hunters are built.
struct MissionTask {
    static constexpr double kNoPosition = std::numeric_limits<double>::max();

    /// Starts the task's clock at the current play time.
    MissionTask();
    /// More than `delaySec` of play have passed since `startTime`.
    bool TimeOver() const;

    MissionTaskType TaskType = MissionTaskType::SpawnPirate;
    int delaySec = 0;
    double startTime = 0;
    std::string shipName;
    const ShipType* shipType = nullptr;
    double shipHull = 1;
    const ShipLevel* shipLevel = nullptr;
    std::uint32_t color = 0;  ///< Hull tint; 0 is none.
    std::uint32_t seed = 0;
    int supportShips = 0;
    bool isCaravan = false;
    const GoodsType* cargoType = nullptr;
    int cargoAmount = 0;
    const CharacterType* charType = nullptr;
    std::vector<DialogText> dialogText;
    std::vector<Ref<Ship>> link;  ///< Written by the receiver when `linkRequest` is set: the main ship, then escorts.
    bool linkRequest = false;
    bool setAsEvent = false;         ///< Late in the story the pirate waits as an encounter instead of arriving.
    int distance = 0;                ///< World units from the player; 0 means half the screen's longer side.
    double straightX = kNoPosition;  ///< A fixed place in world units.
    double straightY = kNoPosition;
    bool wantCargo = false;
    const NPCType* shipBehavior = nullptr;  ///< Starts as Enemy.
};

/// A step of progress for the task of the day.
struct DailyEvent {
    const DailyTaskType* type = nullptr;
    std::uint32_t count = 0;
    std::string info{};  ///< The goods or weapon key, for the kinds that ask for one.
};

/// A step of progress for the month's expeditions.
struct ExpeditionEvent {
    const ExpeditionType* type = nullptr;
    std::uint32_t count = 0;
    std::string info{};  ///< The nebula's or star's name, or the scanned body's type key.
};

/// How the nearest group of stars lights the backdrop.
struct BG_Data {
    std::uint32_t Color = 0xFF000000;
    double Brightness = 0;
    int X = 0;  ///< The brightest star, in world units.
    int Y = 0;
    std::vector<Ref<PlanetSputAst>> StarsInGroup{};
};

/// How near the player is to an asteroid belt.
struct AsteroidInfo {
    std::uint32_t color = 0xFFFFFFFF;
    int distance = 0;  ///< 0 or less is inside the belt.
};

using Route = std::vector<Ref<RoutePoint>>;

/// The galaxy map's own list, not a copy: whoever keeps it sees its later changes. Null means no route.
struct ROUTE_Data {
    const Route* route = nullptr;
};

struct MiningInfo {
    Ref<AsteroidSpace> TargetAsteroid;
};

struct MiningCargoInfo {
    const GoodsType* goods = nullptr;
    int amount = 0;
};

/// An engineer's offer for an installed module.
struct UpgradeInfo {
    Ref<Module> module;
    const ModuleUpgrade* upgrade = nullptr;
};

/// A ship came to rest at a station.
struct NPCLeaveStationInfo {
    Ref<Ship> ship;
    std::string stationName;
};

struct WeaponGroupChoice {
    Ref<Module> module;
    int id = 0;  ///< The group, 0 to 2.
};

struct MissionChoice {
    int index = 0;
    bool isActive = false;
    bool forceCompleted = false;
};

/// The sounds that rules ask for, named after their rows of the sound table.
enum class SoundCue { KarmaUp, KarmaDown, infoSound };
