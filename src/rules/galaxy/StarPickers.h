// The seeded picks of body types: a weighted table, the stars of the galaxy's zones, and a star's companions.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/galaxy/StarConfig.h"

/// Body types, each weighted by its `chance`.
class StarGroup {
public:
    explicit StarGroup(std::vector<const PlanetType*> types);

    /// One draw.
    const PlanetType* GetType() const;

private:
    std::vector<const PlanetType*> Type;
    std::vector<double> runningChance;
};

namespace StarGroups {

/// The type of a generated star in a cell of that colour of the zone image. A type that belongs to a zone is the
/// likelier to be kept the brighter its zone's channel is.
const PlanetType* GetByZone(uint32_t zoneColor);

}  // namespace StarGroups

namespace StarPairs {

/// Up to three stars: the primary, if it is included, and then companions, each a lesser kind than the one before.
std::vector<StarConfig> Pick(const StarConfig& primary, bool includePrimary);

}  // namespace StarPairs
