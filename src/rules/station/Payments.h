// Settling with a system's authorities: the fine owed there and the bounty vouchers that they pay.
#pragma once

#include <cstdint>
#include <string_view>

namespace Payments {

/// What the combat rank multiplies rewards by.
double CombatRankFactor();

/// False, with nothing changed, unless the balance is above the fine.
bool PayFine(std::string_view system);

/// The vouchers' worth with the rank's bonus, before the wingmen take their share.
std::int64_t BountyClaim(std::string_view system);
/// Cashes the vouchers, which also counts towards the combat rank, and returns the credits paid.
std::int64_t ClaimBounties(std::string_view system);

}  // namespace Payments
