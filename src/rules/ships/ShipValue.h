// What a shipyard pays for a used ship. A ship stripped of its default fit can be worth less than nothing.
#pragma once

#include <optional>
#include <string>

class ShipData;
class ShipInfo;

struct ShipValue {
    std::string name;  ///< The model's display name.
    int cost = 0;
};

/// The value of a ship in flight; 0 for none.
int CalcCurrShipCost(const ShipInfo* ship);
/// The value of a parked ship; nothing if there is no record or its model is not one that players own.
std::optional<ShipValue> CalcCurrShipDataCost(const ShipData* record);
