/*
 * Builds the purposes that ship models point to, so Init() must run before the models are built;
 * names come from keys such as ShipPurposeCombat.
 */
#include "rules/ships/ShipPurposeType.h"

#include "rules/common/Catalogue.h"
#include "rules/common/lang.h"

std::string ShipPurposeType::Name() const {
    return text("ShipPurpose" + _typeName);
}

void ShipPurposeType::Init() {
    // clang-format off
    BuildRows(enum_, {
        {Combat,       {"Combat",       1.2}},
        {Multipurpose, {"Multipurpose", 1}},
        {Freighter,    {"Freighter",    1.35}},
        {Explorer,     {"Explorer",     0.6}},
    });
    // clang-format on
}
