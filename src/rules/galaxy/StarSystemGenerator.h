// Makes up the system of a star that has no catalogue planets: its companions, planets and at most two belts on
// orbits whose temperature suits them, and up to three further groups of stars. The order of the draws from `Rndm`,
// the unused ones included, is the content of the galaxy.
#pragma once

#include <optional>

#include "rules/galaxy/RealStar.h"
#include "rules/galaxy/StarConfig.h"
#include "rules/galaxy/StarSystem.h"

namespace StarSystemGenerator {

/// Group by group: the stars, then planets and belts from the inside out. A catalogue star's `companions` take the
/// place of the drawn ones.
StarSystem Generate(const StarConfig& primary, const std::optional<CompanionList>& companions);

}  // namespace StarSystemGenerator
