// Runs the encounters of the current system: rolls and places them, sets them off as the player comes near, passes
// them the player's answers and watches their outcomes. What each kind does is up to its `Encounter`. It also sends the
// visitors that mining and crime attract. The world owns the only one; its objects are the events' markers.
#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "rules/common/Events.h"
#include "rules/encounters/StarSystemEvent.h"
#include "rules/galaxy/PlanetConfig.h"
#include "world/ManagerBase.h"

class Encounter;

class EventManager final : public ManagerBase {
public:
    EventManager();

    /// Names the system that is about to be built.
    void CheckSystemChange(RoutePoint& entered);
    void Update(double dt) override;
    void Destroy() override;
    /// Forgets every event, and removes its marker and its ships.
    void DestroyEvents();

    /// In the order accepted, ended ones included. Each has its marker, `point`.
    inline static std::vector<Ref<StarSystemEvent>> events;

private:
    // EventManager.cpp
    void Accept(const Ref<StarSystemEvent>& event);
    void SHIP_PositionChanged(engine::Point position);
    void onDialogButtonEnd(int answer);
    void CheckShipDestroyed(const Ship& ship);

    // EventManagerPlacement.cpp
    void onSystemChanged(const SystemObjects& objects);
    void RollEvents();
    void onCreateEvent(const Ref<StarSystemEvent>& event);
    bool FindSpotNearStar(StarSystemEvent& event) const;

    // EventManagerMining.cpp
    void SetMiningTimers();
    void CheckMinerSpawn();

    std::vector<Ref<Encounter>> encounters;  ///< In step with `events`.
    Ref<RoutePoint> point;
    SystemObjects planets;
    const StarSystemEventPlace* place = StarSystemEventPlace::AnySpace;
    double nextPirateSpawnTime = 180;  ///< Seconds of mining after which each visitor comes.
    double nextMinerSpawnTime = 60;
    unsigned checkCounter = 0;
    Subscriptions subscriptions;
};
