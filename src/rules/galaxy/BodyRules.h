// The rules by which `PlanetBody::Generate` fills in each family of bodies. Every rule takes its draws from `Rndm`
// in a fixed order, the unused ones included.
#pragma once

#include "rules/galaxy/PlanetBody.h"

namespace BodyRules {

/// The seven types with a solid or liquid surface. Returns false, having done nothing, for any other type.
bool MakeTerrestrial(PlanetBody& body, const BodyRequest& request);
void MakeStar(PlanetBody& body, const BodyRequest& request);

}  // namespace BodyRules
