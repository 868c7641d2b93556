/*
 * Lists the modules that need mending and turns ore from the hold into repair parts. The stock of
 * parts is the repair module's own totalAmmo, so MakeParts raises the number that PartsInStock and
 * RepairRefusal read. One recipe serves both the test for missing ores and their use.
 */
#include "rules/outfitting/FieldRepair.h"

#include <algorithm>

#include "rules/goods/GoodsType.h"
#include "rules/modules/ModuleRows.h"
#include "rules/modules/Modules.h"
#include "rules/save/CargoData.h"
#include "rules/ships/ShipInfo.h"

namespace {

constexpr int kPartsPerBatch = 100;

std::vector<const GoodsType*> PartsRecipe() {
    return {GoodsType::Coltan, GoodsType::Bouxite};
}

}  // namespace

// Despite its name, integrityPercent is a fraction, with 1 for a whole module. Empty slots are
// skipped.
std::vector<int> DamagedSlots(const Modules& modules) {
    std::vector<int> slots;
    for (int slot = 0; slot < modules.SlotCount(); ++slot) {
        const Module* module = modules.At(slot);
        // Written so that an integrity that is no number counts as damage.
        if (module && !(module->integrityPercent() >= 1)) slots.push_back(slot);
    }
    return slots;
}

int FieldRepair::PartsInStock(const Modules& modules) {
    const Module* repairer = modules.First(ModuleSubType::RepairModule);
    return repairer ? repairer->totalAmmo : 0;
}

std::optional<std::string_view> FieldRepair::RepairRefusal(const Modules& modules) {
    if (PartsInStock(modules) <= 0) return "RepairNotEnoughParts";
    return std::nullopt;
}

std::vector<const GoodsType*> FieldRepair::MissingOres(const ShipInfo& ship) {
    std::vector<const GoodsType*> ores = PartsRecipe();
    std::erase_if(ores, [&](const GoodsType* ore) { return ship.cargo->GetCargoTypeCount(ore) > 0; });
    return ores;
}

bool FieldRepair::MakeParts(ShipInfo& ship) {
    Module* repairer = ship.modules->First(ModuleSubType::RepairModule);
    // Each refusal comes before the first change, so a failed attempt costs no ore.
    if (!repairer || !MissingOres(ship).empty()) return false;
    const int capacity = repairer->row<RepairModule>().repairMaterials;
    if (repairer->totalAmmo >= capacity) return false;

    // A batch is cut to the room left: 250 parts with a capacity of 300 become 300, and a full
    // unit of each ore is still used.
    repairer->totalAmmo = std::min(repairer->totalAmmo + kPartsPerBatch, capacity);
    for (const GoodsType* ore : PartsRecipe()) ship.cargo->AddCargo(ore, -1);
    return true;
}
