#pragma once

#include <cstdint>
#include <string>

#include "rules/career/MissionCard.h"

/// Builds a station's mission board. The offers stay the same until the player's next jump.
class MissionGenerator {
public:
    /// The cards handed in lately, which are not offered again. Never saved.
    inline static MissionCards DoneMissions;

    /// The board of a station, or an empty one when the galaxy lacks a place that it needs. Reseeds `Rndm`.
    /// `stationSeed` tells apart the stations of one system.
    static MissionCards Generate(const MissionCard::Market& market, const std::string& system,
                                 const std::string& station, uint32_t stationSeed);
};
