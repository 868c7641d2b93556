/*
 * Sums up figures from the save, the own station and the play clock on each call, without storing
 * them. Reporting reads the save too, but sends its results to the game services.
 */
#include "rules/station/PilotRecord.h"

#include <fmt/format.h>

#include <numeric>

#include "rules/common/TimeSpan.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/ownstation/TradeRoutes.h"
#include "rules/save/Achievements.h"

namespace PilotRecord {
namespace {

struct FamousSystem {
    std::uint32_t systemId;
    // Refers to the achievement pointer itself, so the constant table can be built before that
    // pointer is set.
    const Achievement* const& achievement;
};

constexpr FamousSystem kFamousSystems[] = {
    {VisitedStarSystem::GetSystemID(919, 1958, 0), Achievement::ItExists},
    {VisitedStarSystem::GetSystemID(1025, 998, 0), Achievement::MassiveAndDangerous},
};

}  // namespace

std::string PlayTime() {
    const TimeSpan played = TimeSpan::fromSeconds(Game::PlayTime());
    // The hours are the total, while minutes and seconds are what remains: 90,061 seconds read
    // "25:01:01".
    return fmt::format("{}:{:02}:{:02}", toInt(played.totalHours()), played.minutes(), played.seconds());
}

std::int64_t UnsoldDataValue() {
    const auto& values = Game::save->_scan.FreshDataValue;
    // The type of the starting value is the type of the sum, so a plain 0 would add up in `int`
    // and could overflow.
    return std::accumulate(values.begin(), values.end(), std::int64_t{0});
}

int UnitsForSale() {
    int units = 0;
    // Storage is counted once for each route, so the sum relies on no two routes sharing a cargo
    // type.
    for (const TradeRouteInfo& route : TradeRoutes::routes) units += OwnStation().GetCargoTypeCount(route.CargoType);
    return units;
}

void Report() {
    for (const VisitedStarSystem& visited : Game::save->_scan.Visited) {
        for (const FamousSystem& famous : kFamousSystems) {
            // Nothing here remembers earlier reports, so the unlock is requested again each time.
            if (visited.systemId == famous.systemId) Game::CloudAchives->Unlock(famous.achievement);
        }
    }
    Game::CloudLeaderbords->SubmitScores();
}

}  // namespace PilotRecord
