/*
 * Prices a model together with a list of fitted modules, the same way for a ship in flight and for
 * a saved record. Both entry points only find the model and its module slots, then hand them to
 * one shared calculation, and neither changes anything.
 */
#include "rules/ships/ShipValue.h"

#include "engine/core/Numbers.h"
#include "rules/save/ShipData.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"

namespace {

constexpr double kShipResaleShare = 0.8;
constexpr double kModuleResaleShare = 0.7;

/// The model's price includes its default fit, so that is taken off and whatever is fitted now is added.
int ValueOfFit(const ShipType& model, const std::vector<Ref<Module>>& slots) {
    // With a model price of 100,000 the total starts at 80,000. A default module costing 10,000
    // that is still fitted adds 7,000 here and loses 10,000 below, a net 3,000 down; once removed
    // it costs the full 10,000.
    int total = toInt(kShipResaleShare * model.baseCost);
    // Core slots come first in the list and are skipped, so changing a core module does not alter
    // the value.
    for (size_t slot = Slot::CoreCount; slot < slots.size(); ++slot) {
        const BaseModule* row = slots[slot] ? slots[slot]->Type() : nullptr;
        if (row) total = toInt(total + kModuleResaleShare * row->cost());
    }
    for (const ShipType::Fit* fit : {&model.weaponsDefault, &model.optionalDefault, &model.externalDefault}) {
        for (const BaseModule* row : *fit) total = toInt(total - row->cost());
    }
    return total;
}

}  // namespace

int CalcCurrShipCost(const ShipInfo* ship) {
    return ship ? ValueOfFit(*ship->type, ship->modules->ModulesBlocks) : 0;
}

std::optional<ShipValue> CalcCurrShipDataCost(const ShipData* record) {
    const ShipType* model = record ? ShipType::GetTypeByName(record->Type) : nullptr;
    if (!model) return std::nullopt;
    return ShipValue{model->Name(), ValueOfFit(*model, record->Modules)};
}
