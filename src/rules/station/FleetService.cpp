/*
 * Charges the player's purse for servicing wingmen, one at a time or all together. The group
 * repair checks the full sum first, then runs the single repair for each wingman.
 */
#include "rules/station/FleetService.h"

#include "rules/common/Game.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipHelper.h"

namespace FleetService {

Result Repair(const Customer& wingman, int quotedPrice) {
    CargoData& purse = *Game::save->_cargo;
    // Money is checked before distance, so a distant wingman whom the player cannot afford reports
    // `TooPoor`.
    if (purse.balance < std::int64_t{quotedPrice}) return Result::TooPoor;
    if (!wingman.nearStation) return Result::TooFar;
    ShipHelper::Service(*wingman.ship);
    purse.Pay(quotedPrice);
    return Result::Done;
}

std::int64_t CalcRepairAll(const std::vector<Customer>& wingmen) {
    std::int64_t price = 0;
    for (const Customer& wingman : wingmen) price += ShipHelper::ServiceCost(wingman.ship);
    return price;
}

bool RepairAll(const std::vector<Customer>& wingmen) {
    if (Game::save->_cargo->balance < CalcRepairAll(wingmen)) return false;
    // The result is ignored because a distant wingman is simply passed over, neither served nor
    // charged.
    for (const Customer& wingman : wingmen) Repair(wingman, ShipHelper::ServiceCost(wingman.ship));
    return true;
}

}  // namespace FleetService
