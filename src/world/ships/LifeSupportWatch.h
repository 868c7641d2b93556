// The player's emergency air, which runs down while the hull is breached or life support is off.
// ShipsManager owns it.
#pragma once

#include "world/ships/Interval.h"

class Ship;

class LifeSupportWatch {
public:
    /// On the tick: starts or ends the emergency, and ends the ship when the air is gone.
    void Check(Ship& player);
    /// Every frame: uses up the air.
    void Breathe(Ship& player, double dt);

private:
    bool LifeSupportActivated = false;
    Interval lifeSupportFrameSkip{1};
};
