// The kinds of blow a ship can take. Rows are compared by address; their keys are stored with the daily task.
#pragma once

#include <string>

struct DamageType {
    std::string _typeName;

    const std::string& Name() const { return _typeName; }

    static const DamageType* const Kinetic;
    static const DamageType* const Explosion;
    static const DamageType* const ThermoKinetic;
    static const DamageType* const Thermo;
    static const DamageType* const Plasma;
    static const DamageType* const Gauss;
    static const DamageType* const Hook;
};
