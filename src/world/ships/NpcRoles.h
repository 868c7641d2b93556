// One tick's pass over the NPCs, in which each is given what its role calls for: a target, a fight, or the way out of
// the system. This only decides; the ships do the flying and Gunnery the firing.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

class DestPoint;
class GameObject;
class Ship;
class StationBase;

class NpcRoles {
public:
    /// `elapsed` is the time since the last pass, in seconds.
    NpcRoles(const std::vector<Ref<Ship>>& npcs, const std::vector<Ref<StationBase>>& stations, double elapsed)
        : npcs(npcs), stations(stations), elapsed(elapsed) {}

    /// Call it once for each living ship, in the order of the list.
    void Direct(Ship& ship);

    int enemiesCount = 0;  ///< Hostile ships among those directed so far.

private:
    void Escort(Ship& ally);
    void FlyWing(Ship& wingman) const;
    void Hunt(Ship& enemy) const;

    // NpcRolesIdle.cpp
    /// Returns whether the ship is awake to its surroundings: neither resting nor sent about other business.
    bool Idle(Ship& ship) const;
    bool JoinConflict(Ship& ship) const;
    bool Wander(Ship& ship) const;
    bool Prowl(Ship& pirate) const;
    GameObject* NextStop(const Ship& ship) const;

    // NpcRolesMining.cpp
    void Mine(Ship& miner) const;
    void WorkAsteroid(Ship& miner, DestPoint& marker) const;

    const std::vector<Ref<Ship>>& npcs;
    const std::vector<Ref<StationBase>>& stations;
    const double elapsed;
    int allies = 0;
};
