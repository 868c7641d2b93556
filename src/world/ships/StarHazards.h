// What the nearest star does to the player's ship: heat, fuel for the scoop, the pull of a compact star and the
// overcharge of a neutron jet. ShipsManager owns it and runs it on its tick.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

class PlanetSputAst;
class Ship;

class StarHazards {
public:
    void Update(Ship& player, double elapsed) const;

    /// Stops the loops that sound while a ship is close to a star.
    static void Silence();

    std::vector<Ref<PlanetSputAst>> nearStars;  ///< The group that the player is closest to.
};
