// What every station does for the player's ship, and at what price: repairs, ammunition, fuel and cargo drones.
// A purchase returns false, with nothing changed, when the balance does not suffice.
#pragma once

#include <cstdint>
#include <vector>

class ShipInfo;

namespace StationService {

inline constexpr int kDronePrice = 100;

/// Cools the ship down, and returns the slots that need repair.
std::vector<int> Receive(ShipInfo& ship);

/// Repairs need a balance above their price. Mending all also clears jams.
bool RepairAll(ShipInfo& ship, const std::vector<int>& slots);
/// At the module's bare price, without the minimums and the hull surcharge of `RepairAll`.
bool RepairOne(ShipInfo& ship, int slot);

/// Asking also caps every reserve, and moves a hangar's ready craft into its reserve.
int CalculateSupplyCost(ShipInfo& ship);
bool Resupply(ShipInfo& ship);

/// A fraction of a credit is charged as a whole one.
double FuelCost(const ShipInfo& ship);
bool Refuel(ShipInfo& ship);

int RoomForDrones(const ShipInfo& ship);
/// What `count` drones cost.
std::int64_t DronesPrice(int count);
/// Buys as many of them as the balance and the hold allow.
void BuyDrones(ShipInfo& ship, int wanted);

}  // namespace StationService
