/*
 * Moves credits between the purse and a system's authorities, and supplies the rank factor that
 * scales rewards. Paying a fine clears it, and cashing vouchers raises the rank progress that
 * later factors are read from.
 */
#include "rules/station/Payments.h"

#include "rules/career/Ranks.h"
#include "rules/common/Game.h"
#include "rules/save/Save.h"
#include "rules/save/SaveBounds.h"
#include "rules/ships/Fleet.h"

namespace Payments {

double CombatRankFactor() {
    return 1 + CombatRanks::GetRank(Game::save->_progress.battleProgress)->_rewardBonus;
}

bool PayFine(std::string_view system) {
    Save& save = *Game::save;
    // Read before the reset, which clears the amount owed.
    const std::int64_t fine = save._progress.GetSystemFine(system);
    if (save._cargo->balance <= fine) return false;
    save._cargo->Pay(fine);
    save._progress.ResetFine(system);
    return true;
}

std::int64_t BountyClaim(std::string_view system) {
    return static_cast<std::int64_t>(Game::save->_progress.GetSystemBounty(system) * CombatRankFactor());
}

std::int64_t ClaimBounties(std::string_view system) {
    Save& save = *Game::save;
    const int vouchers = save._progress.SellVouchers(system);
    // Vouchers of 100,000 with a wingmen's share of 0.25 and a rank bonus of 0.5 pay 100,000 *
    // 0.75 * 1.5 = 112,500. The factor is read before the points are added below, so a claim is
    // paid at the rank held before it.
    const auto amount = static_cast<std::int64_t>(vouchers * (1 - Fleet::TotalRewardShare()) * CombatRankFactor());
    if (amount <= 0) return 0;
    save._cargo->AddCredits(amount);
    SaveBounds::AddRankPoints(save._progress.battleProgress, static_cast<double>(amount));
    return amount;
}

}  // namespace Payments
