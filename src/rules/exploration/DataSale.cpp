/*
 * Prices the unsold scan data, then settles that same quote. `Quote` leaves the save unchanged;
 * `Conclude` trusts the stored profit and entry count without pricing again.
 */
#include "rules/exploration/DataSale.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/career/Ranks.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/save/Save.h"
#include "rules/save/SaveBounds.h"

namespace {

constexpr std::uint32_t kCreditsPerReputation = 200'000;
constexpr double kFullReputation = 100;

}  // namespace

DataSale DataSale::Quote() {
    const Save& save = *Game::save;
    DataSale sale{save._scan.GetData(), ExplorationRanks::GetRank(save._progress.discoveryProgress)->_rewardBonus};
    // Made whole after each entry, so fractions of a credit do not build up across entries.
    for (const ScanSource& entry : sale.data) sale.profit = toUint(sale.profit + entry.price * (1 + sale.bonus));
    return sale;
}

Reward DataSale::Conclude(const std::string& station) const {
    Save& save = *Game::save;
    // Whole steps only: 450,000 credits earn 2 points, and less than 200,000 earns none.
    const std::uint32_t reputation = profit / kCreditsPerReputation;
    save._cargo->AddCredits(profit);
    SaveBounds::AddRankPoints(save._progress.discoveryProgress, profit);
    if (reputation > 0) save._progress.AddStationReputation(station, reputation);
    save._scan.DropData(static_cast<int>(data.size()));
    // The cap applies to the toast alone; the station was handed the full figure.
    return {text("DiscoveriesSaleResult"), std::min<double>(kFullReputation, reputation), station, profit};
}
