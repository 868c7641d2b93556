#include "rules/ships/ShipHeat.h"

#include <cmath>

namespace ShipHeat {

namespace {

constexpr double kPerChargeSecond = 2;
constexpr double kShieldCellHeat = 1.2;

}  // namespace

double OfChargeSecond() {
    return kPerChargeSecond;
}

double OfShot(double weaponHeat, double heatUpgrade, double rate, double hullWeaponHeat) {
    return weaponHeat * (1 + heatUpgrade) / rate * hullWeaponHeat;
}

double OfShieldCellSecond(double restoredPerSecond) {
    return std::sqrt(restoredPerSecond) * kShieldCellHeat;
}

}  // namespace ShipHeat
