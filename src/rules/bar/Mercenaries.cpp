/*
 * Picks the pilots seated in a bar and tells why one cannot be hired.
 */
#include "rules/bar/Mercenaries.h"

#include <algorithm>

#include "rules/common/Rndm.h"
#include "rules/common/WorldState.h"
#include "rules/common/lang.h"

namespace Mercenaries {
namespace {

constexpr std::uint32_t kPilotsPerBar = 3;
/// Keeps the bar's draws apart from those of the station's mission board.
constexpr std::uint32_t kBarSeedOffset = 200;

}  // namespace

// One seed serves both the bar's draws and its pilots: with movementSeed 1000 and station 7, Rndm
// starts from 1207 and the seats use 1007, 1008 and 1009.
std::vector<Ref<Fleet>> AtBar(int stationID, const std::vector<std::string>& namesInFlight) {
    const std::uint32_t seed = WorldState::movementSeed + static_cast<std::uint32_t>(stationID);
    Rndm::reseed(seed + kBarSeedOffset);

    std::vector<Ref<Fleet>> pilots;
    for (std::uint32_t seat = 0; seat < kPilotsPerBar; ++seat) {
        const Ref<Fleet> pilot = Fleet::GetPilot(seed + seat);
        const bool hired =
            std::ranges::any_of(Fleet::hired, [&](const auto& other) { return other->Name == pilot->Name; });
        // A seat whose pilot is taken stays empty, so the other seats keep their pilots and the
        // result may be empty.
        if (!hired && std::ranges::count(namesInFlight, pilot->Name) == 0) pilots.push_back(pilot);
    }
    return pilots;
}

// Only the first failing check is reported; an empty result means that all three passed.
std::optional<JobRefusal> CheckHiring(const Fleet& pilot) {
    const auto refusal = [](std::string_view key) { return JobRefusal{text("MercenarAlertH"), text(key)}; };
    if (!pilot.isAllowedByLevel()) return refusal("MercenarAlertLevel");
    if (!pilot.isAllowedByFleetSize()) return refusal("MercenarAlertSize");
    if (!pilot.isAllowedByBigShips()) return refusal("MercenarAlertBigShips");
    return std::nullopt;
}

}  // namespace Mercenaries
