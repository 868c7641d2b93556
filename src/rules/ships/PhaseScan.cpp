/*
 * Picks the material by testing model and role in turn, the first match deciding.
 */
#include "rules/ships/PhaseScan.h"

#include "rules/goods/CraftMaterial.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipType.h"

namespace PhaseScan {

const CraftMaterial* Yield(const ShipType* model, const NPCType* role) {
    if (model == ShipType::AUTOMATON) return CraftMaterial::AutomatonData;
    // Tested before the unreadable models, so a LawForces ship yields firmware even if its model
    // is one of those.
    if (role == NPCType::LawForces) return CraftMaterial::SecurityFirmware;
    if (model == ShipType::SARF_SCOUT || model == ShipType::ANGLER_MOTHER) return nullptr;
    return CraftMaterial::ShieldsAnalysis;
}

int UnitsPerKill() {
    return 1;
}

}  // namespace PhaseScan
