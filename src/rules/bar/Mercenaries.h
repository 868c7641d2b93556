// The pilots who wait in a bar to be hired as wingmen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/missions/JobRefusal.h"
#include "rules/ships/Fleet.h"

namespace Mercenaries {

/// The same three until the next jump, less the wingmen and those named as flying in the system. Reseeds `Rndm`.
std::vector<Ref<Fleet>> AtBar(int stationID, const std::vector<std::string>& namesInFlight);

std::optional<JobRefusal> CheckHiring(const Fleet& pilot);

}  // namespace Mercenaries
