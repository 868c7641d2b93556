// Repairs away from a station: what needs mending, and the parts that a repair module makes from ore.
// The mending itself is a process of the ship in flight.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

class Modules;
class ShipInfo;
struct GoodsType;

/// In slot order.
std::vector<int> DamagedSlots(const Modules& modules);

namespace FieldRepair {

/// 0 without a repair module.
int PartsInStock(const Modules& modules);
/// A repair in flight spends parts: "RepairNotEnoughParts" without any.
std::optional<std::string_view> RepairRefusal(const Modules& modules);
/// The ores of the recipe that the hold lacks.
std::vector<const GoodsType*> MissingOres(const ShipInfo& ship);
/// Turns one unit of each ore into parts. False, with nothing used, without the ores, a repair module or room in it.
bool MakeParts(ShipInfo& ship);

}  // namespace FieldRepair
