// Keeps the player's hired wingmen and has their ships follow the player from system to system.
// Universe owns the only one; the list of wingmen outlives it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "rules/ships/Fleet.h"
#include "world/ManagerBase.h"

class Ship;

class FleetManager final : public ManagerBase {
public:
    FleetManager();

    void Update(double dt) override;
    void Destroy() override;

    /// Spawns, beside the player, the wingmen who are not travelling. Does nothing unless `needInit` is set.
    void InitFleet();

    /// Replaces the wingmen by those of the live save.
    static void LoadFleet();
    /// Makes the wingman's ship appear near a point given in system units.
    static void SpawnFleet(Fleet& wingman, double x, double y, double rotation, double speedX, double speedY,
                           bool warpEffect);
    /// The wingmen's share of every reward, 0 to 0.9.
    static double GetFleetReward() { return Fleet::TotalRewardShare(); }
    static void RemoveShipFromFleet(int index);
    /// Repaints every wingman in the player's colours.
    static void ChangeFleetColor();
    /// A wingman near the player, picked with the seeded generator, or else the player's ship.
    static Ship* GetNearestFleetShip();

    /// Whether the ship is close enough to a station to be repaired and resupplied.
    static bool CheckShipNearStation(const Ship* ship);

    /// The wingmen in hiring order.
    inline static std::vector<Ref<Fleet>>& fleet = Fleet::hired;

    bool needInit = true;
    bool canUpdate = true;  ///< False during a jump: the wingmen's countdowns stand still.

private:
    /// The player's last arrival, which is where the wingmen drop out of hyperspace too.
    struct Arrival {
        double x = 0;  ///< System units.
        double y = 0;
        double rotation = 0;
        double speedX = 0;
        double speedY = 0;
    };
    struct MapPosition {
        double secXf;
        double secYf;
    };

    void onWarped();
    void onWarpEnd();
    static void onShipDestroyed(const Ship& ship);

    unsigned checkCounter = 0;
    Arrival arrival;
    std::optional<MapPosition> previousPosition;
    Subscriptions subscriptions;
};
