// What it costs to repair and resupply a wingman's ship, and the work itself. Each takes the ship's statistics, and
// treats null as a ship that needs nothing. Whether the ship is near enough a station is for FleetManager to say.
#pragma once

#include <vector>

class Module;
class ShipInfo;

struct ShipHelper {
    /// Credits: 0 for a whole ship, otherwise at least 100.
    static int CalculateRepairCost(ShipInfo* ship);
    /// The same for those slots only.
    static int CalculateRepairCost(const ShipInfo& ship, const std::vector<int>& slots);
    /// One module's price before any minimum or surcharge.
    static int BareRepairCost(const Module& module);
    static void RepairShip(ShipInfo* ship);
    /// The price of the missing ammunition; with `apply`, refills it instead and returns 0.
    static int CalculateResupplyCost(ShipInfo* ship, bool apply);

    /// Repair and resupply together.
    static int ServiceCost(ShipInfo* ship);
    static void Service(ShipInfo& ship);
};
