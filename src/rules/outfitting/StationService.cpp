/*
 * Serves a docked ship: cools it, lists its damage, and sells repairs, ammunition, fuel and
 * drones. Each sale works out its price, takes the payment and only then changes the ship, so a
 * refused payment leaves repairs and fuel as they were. Pricing ammunition is the exception, as it
 * also tidies the modules' reserves. Repairs go through PayForRepair, which is stricter than a
 * plain Pay.
 */
#include "rules/outfitting/StationService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Numbers.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/Modules.h"
#include "rules/outfitting/FieldRepair.h"
#include "rules/save/CargoData.h"
#include "rules/ships/ShipHelper.h"
#include "rules/ships/ShipInfo.h"

namespace {

constexpr double kDockedTemperature = 45;
constexpr double kFuelRate = 10;  ///< Credits per unit.

bool PayForRepair(ShipInfo& ship, int price) {
    // The balance must exceed the price, so a repair for 100 needs at least 101 credits.
    return price < std::int64_t{ship.cargo->balance} && ship.cargo->Pay(price);
}

void TidyReserve(Module& module) {
    // A hangar's ready craft join the reserve before the cap: 2 ready and 5 in reserve make 7, cut
    // to 6 if 6 is full.
    if (module.Is(ModuleSubType::FighterHangar) && module.ammo > 0) module.totalAmmo += std::exchange(module.ammo, 0);
    module.totalAmmo = std::min(module.totalAmmo, module.Type()->fullAmmo);
}

// Loaded rounds count too: with 100 as full, 60 in reserve and 30 loaded, 10 are missing. A
// surplus counts as none missing.
int MissingRounds(const Module& module) {
    return std::max(0, module.Type()->fullAmmo - module.totalAmmo - module.ammo);
}

}  // namespace

std::vector<int> StationService::Receive(ShipInfo& ship) {
    ship.Temperature = kDockedTemperature;
    // The hull slot takes its maximum from the ship before the damage is listed.
    ship.modules->Core(Slot::Hull).integrityMax = ship.HullMax;
    return DamagedSlots(*ship.modules);
}

bool StationService::RepairAll(ShipInfo& ship, const std::vector<int>& slots) {
    // One payment covers all the slots, so either all of them are mended or none.
    if (!PayForRepair(ship, ShipHelper::CalculateRepairCost(ship, slots))) return false;
    for (const int slot : slots) {
        Module& module = *ship.modules->ModulesBlocks.at(slot);
        module.integrity = module.integrityMax;
        module.needReset = false;
    }
    ship.modules->CheckModules();
    SendAction(ButtonNames::BUTTON_SCREEN_ACTION_REPAIR_ALL);
    return true;
}

bool StationService::RepairOne(ShipInfo& ship, int slot) {
    Module& module = *ship.modules->ModulesBlocks.at(slot);
    if (!PayForRepair(ship, ShipHelper::BareRepairCost(module))) return false;
    module.integrity = module.integrityMax;
    ship.modules->CheckModules();
    return true;
}

int StationService::CalculateSupplyCost(ShipInfo& ship) {
    int cost = 0;
    for (Module* module : ship.modules->ModulesBlocks) {
        if (!module) continue;
        TidyReserve(*module);
        const BaseModule& row = *module->Type();
        const int calibre = module->Is(ModuleSubType::FighterHangar) ? 1 : row.mClass;
        // A round costs at least one credit and is multiplied by the module's class, except for
        // hangars. Ten missing rounds at 0.5 in a class 3 module cost 10 * 1 * 3 = 30.
        cost = toInt(cost + MissingRounds(*module) * std::max(1.0, row.ammoCost) * calibre);
    }
    return cost < 0 ? 1 : cost;
}

bool StationService::Resupply(ShipInfo& ship) {
    if (!ship.cargo->Pay(CalculateSupplyCost(ship))) return false;
    for (Module* module : ship.modules->ModulesBlocks) {
        if (!module) continue;
        const int full = module->Type()->fullAmmo;
        // A drone controller gets both counts filled. Other modules get a full reserve and nothing
        // loaded, which keeps the sum at full, so MissingRounds then finds nothing to sell.
        if (module->Is(ModuleSubType::CargoDroneController)) {
            module->totalAmmo = module->ammo = full;
        } else if (MissingRounds(*module) > 0) {
            module->totalAmmo = full;
            module->ammo = 0;
        }
    }
    ship.RecalcAmmo();
    return true;
}

double StationService::FuelCost(const ShipInfo& ship) {
    // Fuel above the maximum costs nothing instead of giving a negative price.
    return std::max(0.0, ship.FuelMax() - ship.Fuel()) * kFuelRate;
}

bool StationService::Refuel(ShipInfo& ship) {
    // Rounded up to whole credits: 2.34 units cost 23.4 and are charged as 24.
    if (!ship.cargo->Pay(toInt(std::ceil(FuelCost(ship))))) return false;
    ship.SetFuel(ship.FuelMax());
    SendAction(ButtonNames::BUTTON_SCREEN_ACTION_REFUEL);
    bus.emit(Events::RECALC_JUMP);
    return true;
}

int StationService::RoomForDrones(const ShipInfo& ship) {
    // An overfull hold has room for 0, not for a negative number.
    return std::max(0, ship.fullCargo() - ship.cargo->cargoTotal());
}

std::int64_t StationService::DronesPrice(int count) {
    // Widened before the multiplication, so that a large count does not overflow an int.
    return std::int64_t{count} * kDronePrice;
}

void StationService::BuyDrones(ShipInfo& ship, int wanted) {
    const int affordable = static_cast<int>(ship.cargo->balance / kDronePrice);
    // The smallest limit wins: with 10 wanted, 350 credits and room for 2, the ship gets 2. A
    // count of zero or less buys nothing.
    const int count = std::min({wanted, affordable, RoomForDrones(ship)});
    if (count > 0 && ship.cargo->Pay(DronesPrice(count))) ship.cargo->AddCargo(GoodsType::Drone, count);
}
