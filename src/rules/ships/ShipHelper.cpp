/*
 * Prices and carries out the repair and resupply of a ship by walking its module slots. Repair
 * prices grow with the root of a module's cost and with its lost share of integrity, while
 * ammunition is priced by the missing rounds. Both walks skip empty slots.
 */
#include "rules/ships/ShipHelper.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Numbers.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"

namespace {

constexpr int kLeastPerModule = 10;
constexpr int kLeastPerRepair = 100;
constexpr int kHullSurcharge = 3;

int RepairCostOf(const Module& module, const ShipType& model) {
    const double wear = 1 - module.integrityPercent();
    if (wear <= 0) return 0;
    const double price = module.Type()->cost();
    int cost = ShipHelper::BareRepairCost(module);
    // The surcharge comes before the minimum: a hull that costs 10000 and is half worn comes to
    // 100 * 3 * 0.5 = 150, then 450.
    if (module.Is(ModuleSubType::Hull)) {
        // The lightest hull comes free with the ship, so it is priced from the model.
        if (cost == 0) cost = toInt(std::sqrt(model.baseCost * (1 + price)) * wear);
        cost *= kHullSurcharge;
    }
    return std::max(cost, kLeastPerModule);
}

}  // namespace

int ShipHelper::CalculateRepairCost(ShipInfo* ship) {
    if (!ship) return 0;
    // Wear is measured against integrityMax, so the hull's maximum is brought up to date before
    // pricing. The overload for chosen slots does not do this.
    ship->modules->Core(Slot::Hull).integrityMax = ship->HullMax;
    std::vector<int> slots(ship->modules->SlotCount());
    std::iota(slots.begin(), slots.end(), 0);
    return CalculateRepairCost(*ship, slots);
}

int ShipHelper::BareRepairCost(const Module& module) {
    return toInt(std::sqrt(module.Type()->cost()) * 3 * (1 - module.integrityPercent()));
}

int ShipHelper::CalculateRepairCost(const ShipInfo& ship, const std::vector<int>& slots) {
    int total = 0;
    for (const int slot : slots) {
        if (const Module* module = ship.modules->At(slot)) total += RepairCostOf(*module, *ship.type);
    }
    // A lone scratch priced at 10 is charged as 100, but a total of 0 stays 0.
    return total > 0 ? std::max(total, kLeastPerRepair) : 0;
}

void ShipHelper::RepairShip(ShipInfo* ship) {
    if (!ship) return;
    ship->modules->Core(Slot::Hull).integrityMax = ship->HullMax;
    for (Module* module : ship->modules->ModulesBlocks) {
        // Taking the larger figure leaves integrity that is already above the maximum as it is.
        if (module) module->integrity = std::max(module->integrity, module->integrityMax);
    }
}

int ShipHelper::CalculateResupplyCost(ShipInfo* ship, bool apply) {
    if (!ship) return 0;
    int total = 0;
    for (Module* module : ship->modules->ModulesBlocks) {
        if (!module) continue;
        const BaseModule& row = *module->Type();
        // This cap is written back even when only a price is asked for.
        module->totalAmmo = std::min(module->totalAmmo, row.fullAmmo);
        const int missing = row.fullAmmo - module->totalAmmo - module->ammo;
        if (missing <= 0) continue;
        if (apply) {
            // The full load goes into the reserve and the loaded rounds are set to 0, so the two
            // together do not exceed fullAmmo.
            module->totalAmmo = row.fullAmmo;
            module->ammo = 0;
        } else {
            // 20 missing rounds at an ammoCost of 0.5 for class 3 cost 20 * 1 * 3 = 60.
            total = toInt(total + missing * std::max(1.0, row.ammoCost) * row.mClass);
        }
    }
    return total < 0 ? 1 : total;
}

int ShipHelper::ServiceCost(ShipInfo* ship) {
    return CalculateRepairCost(ship) + CalculateResupplyCost(ship, false);
}

void ShipHelper::Service(ShipInfo& ship) {
    RepairShip(&ship);
    CalculateResupplyCost(&ship, true);
    ship.RecalcAmmo();
}
