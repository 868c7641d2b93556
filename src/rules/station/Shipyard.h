// What a station's shipyard sells, and the terms of a purchase. These functions settle the money and the old ship;
// the ships manager then builds the new one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "rules/ships/ShipType.h"

class ShipData;
class ShipInfo;

namespace Shipyard {

enum class Verdict { Allowed, TooMuchCargo, TooPoor, TooLittleReputation };

/// Cheapest first.
ShipType::List ModelsAt(std::string_view station);

/// The faction reputation that a buyer needs; 0 for a model that is sold to anyone.
int ReputationNeeded(const ShipType& model);
/// What the model costs when the flown ship is given up for it; negative when that ship is worth more.
std::int64_t PriceAfterTradeIn(const ShipType& model, const ShipInfo& flown);
/// The first obstacle to buying the model, counting the flown ship's trade-in value as money.
Verdict CheckPurchase(const ShipType& model, const ShipInfo& flown);
bool CanKeepOldShip(const ShipType& model);

// Both return false, with nothing changed, when the money no longer suffices.
/// Pays in full and parks the flown ship.
bool BuyAndPark(const ShipType& model, Ref<ShipData> flown, const std::string& station);
/// Pays the difference; the flown ship is given up with all its modules.
bool BuyWithTradeIn(const ShipType& model, const ShipInfo& flown);

}  // namespace Shipyard
