// Keeps the player's own station going: paces its sales and raids, puts its guards into flight while the player is in
// its system, and shows it warping away. The rules themselves are in rules/ownstation. The world owns the only one.
#pragma once

#include "engine/core/Signal.h"
#include "world/ManagerBase.h"
#include "world/ownstation/StationWarpOut.h"
#include "world/ships/Interval.h"

class ShipData;

class OwnStationManger final : public ManagerBase {
public:
    OwnStationManger();

    void Update(double dt) override;
    void Destroy() override;

    /// After a warp order: the guards leave, and the station follows them a little later.
    void BeginWarpOut();
    /// Takes the guard's ship, if it has one, out of the system.
    static void Recall(ShipData& guard);

    /// The trade routes have been built since the last load.
    inline static bool routesInited = false;

private:
    static constexpr double kCheckSeconds = 10;

    void CheckTrade();
    static void CheckEvents();
    void CheckGuards();
    void LaunchGuard(int index);
    static void onGuardRepaired(int index);
    void OnWarped();

    StationWarpOut warpOut;
    Interval checkTimer{kCheckSeconds};
    double tradeSpentTime = 0;
    int guardIndex = 0;  ///< Numbers the guards' ships, since no two ships of a system may share a name.
    Subscriptions subscriptions;
};
