/*
 * Defines the wingman modes as compile-time constants, so their pointers are valid without an
 * Init(); enum_ must list them in id order.
 */
#include "rules/ships/ShipMercMode.h"

#include "rules/common/lang.h"

namespace {
constexpr ShipMercMode kAttack{"FleetAttackModeAggr", 0};
constexpr ShipMercMode kDefence{"FleetAttackModeDef", 1};
}  // namespace

const ShipMercMode* const ShipMercMode::Attack = &kAttack;
const ShipMercMode* const ShipMercMode::Defence = &kDefence;
const std::array<const ShipMercMode*, 2> ShipMercMode::enum_{&kAttack, &kDefence};

std::string ShipMercMode::Name() const {
    return text(_typeName);
}
