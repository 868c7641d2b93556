// The player's jump to the next system of the route: request, charge, hyperspace and arrival.
// Its phase is told by ShipsManager's flags jumpOut, warpOut and warpIn. ShipsManager owns it and runs it in every
// frame of manual flight.
#pragma once

#include <functional>

#include "rules/common/Payloads.h"

class Ship;

class HyperJump {
public:
    enum class Outcome { Stayed, Jumped };

    /// `springAmbush` is called after an arrival that aliens have cut short.
    explicit HyperJump(std::function<void(Ship& player)> springAmbush) : springAmbush(std::move(springAmbush)) {}

    void onRouteChanged(const Route* planned);

    /// After `Jumped` the world is another system.
    Outcome Update(Ship& player, double dt);

private:
    bool HasLeg() const { return route && route->size() > 1; }
    void Request(const Ship& player);
    /// Returns whether the charge is complete.
    bool Charge(Ship& player, double dt);
    void CountDown(Ship& player, double dt);
    void Jump(Ship& player);
    void WearDrive(Ship& player) const;
    void Arrive(Ship& player) const;

    std::function<void(Ship&)> springAmbush;
    const Route* route = nullptr;  ///< The galaxy map's own list.
    double jumpAngle = 0;          ///< The next system's direction on the map, which the ship must face.
    double warpPrepareTime = 0;
    double warpPrepareTimeTarget = 0;
    int updateCounterWarp = 0;  ///< Frames since the countdown was last shown.
    bool warpOutSound = false;  ///< The sound that ends the charge has begun.
    std::string warpMessage;    ///< The destination at first, then the countdown.
};
