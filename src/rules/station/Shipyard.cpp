/*
 * Lists a station's models, judges whether one can be bought, and takes the payment either in full
 * or less the trade-in. The purchase functions check nothing but the money, so cargo and
 * reputation have to be checked beforehand. In both of them payment comes first, and a refusal
 * leaves the old ship as it was.
 */
#include "rules/station/Shipyard.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/career/FactionInfo.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/galaxy/DBs.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipValue.h"
#include "rules/station/Garage.h"

namespace Shipyard {
namespace {

// Compared after the old ship is parked. The new ship is not in the list, so six parked ships mean
// seven owned.
constexpr int kCollectionOnPurchase = 6;

// The room a new ship has as delivered, from the racks of its default optional modules.
int DefaultCapacity(const ShipType& model) {
    int capacity = 0;
    for (const BaseModule* row : model.optionalDefault) {
        if (const auto* rack = row->as<CargoRack>()) capacity += rack->capacity;
    }
    return capacity;
}

bool HasReputationFor(const ShipType& model) {
    // A model tied to no faction needs no reputation, and a debug build or session skips the
    // requirement altogether.
    if (!model.fractionReq || Main::isDebug) return true;
    return toInt(FactionInfo::GetStatus(model.fractionReq).faction_reputation) >= ReputationNeeded(model);
}

}  // namespace

std::int64_t PriceAfterTradeIn(const ShipType& model, const ShipInfo& flown) {
    // Widened before subtracting: a flown ship worth 300,000 brings a price of 1,000,000 down to
    // 700,000, and one of negative value raises it.
    return std::int64_t{model.baseCost} - CalcCurrShipCost(&flown);
}

ShipType::List ModelsAt(std::string_view station) {
    const StationDBItem* entry = DBs::GetStation(station);
    // A station missing from the catalogue is treated as having no faction.
    ShipType::List models = ShipType::GetAvailableShips(entry ? entry->fractionType() : nullptr);
    // A stable sort keeps models of equal price in the order they were supplied.
    std::ranges::stable_sort(models, {}, &ShipType::baseCost);
    return models;
}

int ReputationNeeded(const ShipType& model) {
    return model.fractionReq ? model.fractionReqLevel->reputation : 0;
}

Verdict CheckPurchase(const ShipType& model, const ShipInfo& flown) {
    const CargoData& hold = *Game::save->_cargo;
    // Compared with the default fit, not with the racks of the flown ship, because the cargo has
    // to fit the new ship as it is sold.
    if (hold.cargoTotal() > DefaultCapacity(model)) return Verdict::TooMuchCargo;
    if (hold.balance < PriceAfterTradeIn(model, flown)) return Verdict::TooPoor;
    return HasReputationFor(model) ? Verdict::Allowed : Verdict::TooLittleReputation;
}

bool CanKeepOldShip(const ShipType& model) {
    // Keeping the old ship means no trade-in, so the purse alone must cover the price; an equal
    // balance is enough.
    return Game::save->_cargo->balance >= std::int64_t{model.baseCost};
}

bool BuyAndPark(const ShipType& model, Ref<ShipData> flown, const std::string& station) {
    // Nothing may be parked before this succeeds, or a refused purchase would still put the flown
    // ship in the garage.
    if (!Game::save->_cargo->Pay(model.baseCost)) return false;
    Garage::Park(std::move(flown), station);
    Game::CloudAchives->Unlock(Achievement::NewSpaceship);
    if (std::ssize(Game::save->_ships) >= kCollectionOnPurchase) Game::CloudAchives->Unlock(Achievement::Collector);
    return true;
}

bool BuyWithTradeIn(const ShipType& model, const ShipInfo& flown) {
    if (!Game::save->_cargo->Pay(PriceAfterTradeIn(model, flown))) return false;
    Game::CloudAchives->Unlock(Achievement::NewSpaceship);
    return true;
}

}  // namespace Shipyard
