// Owns every ship of the current star system: it builds the player's ship, fills each system with traffic, answers
// spawn and control requests, and runs the flight loop with its jumps, hazards and weapons. Universe owns the only one.
//
// The static flags are how the HUD, the keys and the maps talk to that loop.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "rules/ships/ShipInfo.h"
#include "world/VisualManager.h"

class Gunnery;
class HyperJump;
class LifeSupportWatch;
class Render;
class Ship;
class ShipData;
class ShipTarget;
class StarHazards;
class StationBase;
class TargetScanner;
struct GoodsType;
struct MissionTask;
struct NPCType;
struct ShipControl;
struct ShipLevel;
struct ShipSpawn;
struct ShipType;
struct SystemSafety;

class ShipsManager final : public VisualManager {
public:
    explicit ShipsManager(Render& render);
    ~ShipsManager() override;

    void Update(double dt) override;
    void Destroy() override;

    /// Replaces the player's ship by the save's current one. Follow it with SPAWN_PLAYER_SHIP.
    static void LoadShip(bool fullRestore = false);
    /// Replaces the player's ship by a new one and makes that the save's current ship. Follow it with
    /// SPAWN_PLAYER_SHIP.
    static void MakePlayerShip(const ShipType* model);
    /// LoadShip, or the start ship with its fuel scoop when the save has no ship yet.
    static void LoadOrMakePlayerShip();
    /// The player's ship while it is alive, else null.
    static Ship* LivePlayer();
    /// The save's record of the player's ship, brought up to date; null while there is no living ship.
    static Ref<ShipData> LiveShipRecord();
    /// Lets go of the player's ship, which has met its end or is about to be replaced.
    static void ReleasePlayerShip();
    /// Aborts a charging jump. At speed this is an emergency stop, which with `wear` damages the drive.
    static void StopWarp(bool wear = true);

    void DestroyNPC();
    void MakeNPC();
    /// The first NPC that bears `name`, even one flagged for removal, or null.
    Ship* FindNPC(std::string_view name) const;

    /// Named "player". Its hold and modules are the save's own. Empty from its death until the respawn.
    inline static Ref<Ship> player_ship;
    inline static Ref<ShipTarget> hiddenTarget;
    inline static bool initialized = false;
    inline static const SystemSafety* security = nullptr;
    inline static std::string currSystem;
    /// Seconds of simulation: the clock of weapons and countermeasures. Slows down with the world.
    inline static double currentTime = 0;

    inline static bool LEFT_ENGINE = false;
    inline static bool RIGHT_ENGINE = false;
    inline static bool MANUAL_BRAKE = false;
    inline static bool BOOST = false;           ///< One afterburner request, cleared when it is served.
    inline static bool needCheckValid = false;  ///< Manual fire began: check the player's target once.

    inline static bool jumpOut = false;  ///< A jump is requested.
    inline static bool warpOut = false;  ///< The drive is charging.
    inline static bool warpIn = false;   ///< The ship is in hyperspace.
    inline static double inWarpTime = 0;
    inline static double playerWarpSize = 1;
    inline static double& neutronCharging = ShipInfo::neutronCharging;  ///< Overcharge from a neutron jet; full at 1.

    inline static double lastMiningTime = 0;
    inline static double miningTime = 0;

    /// The system's NPCs, oldest first. Never holds an empty entry, but a ship may stay for a moment after its end.
    std::vector<Ref<Ship>> shipsNPC;

private:
    /// What is wanted of a new NPC. Whatever is left null is drawn at random.
    struct NpcOrder {
        const ShipType* model = nullptr;
        const NPCType* role = nullptr;
        const ShipLevel* level = nullptr;
        bool warpIn = false;
        /// The seeded draws must not depend on the system, so that a seed always gives the same ship.
        bool repeatable = false;
        const GoodsType* goods = nullptr;  ///< For a trader's hold, with their amount.
        int amount = -1;
    };

    // ShipsManager.cpp
    void Listen();
    void ReadControls(Ship& player);
    void ReportPosition(const Ship& player, double dt);
    void ReloadWeapons(Ship& player, double dt);
    void CheckAttack(Ship& player);
    void Tick(Ship& player, double elapsed);
    void MixEngineSound(const Ship& player);

    // ShipsManagerPlayer.cpp
    static Ship& ReplacePlayerShip(const ShipType* model);
    static void MakeStartShip();
    static void RefreshPlayerRecord();
    void onPlayerShipSpawnReq(std::optional<engine::Point> position);
    void onLighting();

    // ShipsManagerPopulation.cpp
    void onStationsChanged(const std::vector<Ref<StationBase>>& placed);
    void MakePolice();
    void MakeAreaAliens();
    void MakeLurkingAngler();
    void MakeLateStoryAliens();
    void SpringAmbush(Ship& player);
    void RunNpcs(double elapsed);
    void ReplaceNpc(const Ship& gone);

    // ShipsManagerFactory.cpp
    Ship& MakeSingleNPC(NpcOrder order);
    const NPCType* ChooseRole(const NPCType* wanted) const;
    void NameNpc(Ship& ship);
    void PlaceNpc(Ship& ship, bool byWarp) const;
    StationBase& DrawLateStation() const;

    // ShipsManagerRequests.cpp
    void onSpawnPirateRequest(MissionTask& task);
    Ship& MakeLeader(const MissionTask& task, Ship& player);
    void MakeEscort(MissionTask& task, Ship& leader);
    void onSpawnShip(ShipSpawn& request);
    void onShipControl(const ShipControl& order);
    GameObject* FindTarget(std::string_view name) const;
    void onFightersMake(Ship* carrier);
    static void onMiningEnd();

    /// Where the save keeps the player's ship. The ship's own slot list is copied into it whenever that matters.
    inline static Ref<ShipData> playerRecord;

    std::unique_ptr<HyperJump> jump;
    std::unique_ptr<Gunnery> gunnery;
    std::unique_ptr<StarHazards> hazards;
    std::unique_ptr<LifeSupportWatch> lifeSupport;
    std::unique_ptr<TargetScanner> scanner;

    std::vector<Ref<StationBase>> stations;
    int fighterIndex = 0;
    int enemiesCountPrev = 0;
    double prevPlayerSpeed = 0;
    double updateCounterPos = 0;
    double updateCounterAmmo = 0;
    double deltaTimeSkipSum = 0;
    int soundUpdateCounter = 0;
    Subscriptions subscriptions;
};
