// Owns every ship of the current star system: it builds the player's ship, fills each system with traffic, answers
// spawn and control requests, and runs the flight loop with its jumps, hazards and weapons. Universe owns the only one.
//
// The static flags are how the HUD, the keys and the maps talk to that loop.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "rules/ships/ShipInfo.h"
#include "world/VisualManager.h"

class Render;
class Ship;
class ShipTarget;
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
    /// Aborts a charging jump. At speed this is an emergency stop, which with `wear` damages the drive.
    static void StopWarp(bool wear = true);

    void DestroyNPC();
    void MakeNPC();
    /// The first NPC that bears `name`, even one flagged for removal, or null.
    Ship* FindNPC(std::string_view name) const;

    /// Named "player". Its hold and slot list are the save's own. Empty from its death until the respawn.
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
};
