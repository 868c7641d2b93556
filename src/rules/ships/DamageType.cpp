/*
 * Holds one row for each kind of blow and points the named constants at them; the indexes must
 * follow the table's order, or a name would carry another's key.
 */
#include "rules/ships/DamageType.h"

namespace {

const DamageType kRows[] = {{"Kinetic"}, {"Explosion"}, {"ThermoKinetic"}, {"Thermo"}, {"Plasma"}, {"Gauss"}, {"Hook"}};

}  // namespace

const DamageType* const DamageType::Kinetic = &kRows[0];
const DamageType* const DamageType::Explosion = &kRows[1];
const DamageType* const DamageType::ThermoKinetic = &kRows[2];
const DamageType* const DamageType::Thermo = &kRows[3];
const DamageType* const DamageType::Plasma = &kRows[4];
const DamageType* const DamageType::Gauss = &kRows[5];
const DamageType* const DamageType::Hook = &kRows[6];
