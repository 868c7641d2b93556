// The layout of one star system: its stars, planets and belts with their places and names, but no bodies yet.
// Nothing of it is stored; the star's global id yields the same layout, draw for draw, on every visit.
#pragma once

#include <cstdint>
#include <string>

#include "rules/galaxy/PlanetConfig.h"

struct StarSystem {
    /// Reseeds `Rndm` and lays the system out from the planet catalogue, or else by generation. The bodies of a
    /// catalogue system stand turned by the play time, in seconds.
    static StarSystem Make(const PlanetType* starType, uint32_t seed, const std::string& name, double playTime);

    SystemObjects objects;
    int arrivalRadius = 0;   ///< World units from the centre.
    double stormPeriod = 0;  ///< Seconds between flashes of lightning; 0 without a storm.
};
