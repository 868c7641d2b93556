/*
 * Holds the heat formulas as plain functions of the figures passed in; the caller keeps the
 * temperature and applies each result.
 */
#include "rules/ships/ShipHeat.h"

#include <cmath>

namespace ShipHeat {

namespace {

constexpr double kPerChargeSecond = 2;
constexpr double kShieldCellHeat = 1.2;
constexpr double kVentedShare = 0.2;
constexpr int kVentingSeconds = 10;

}  // namespace

double OfChargeSecond() {
    return kPerChargeSecond;
}

double OfShot(double weaponHeat, double heatUpgrade, double rate, double hullWeaponHeat) {
    return weaponHeat * (1 + heatUpgrade) / rate * hullWeaponHeat;
}

double AfterCooling(double temperature, double base, double decrease, double coolingBoost, double increase) {
    // The next test sees the lowered figure, so a step that overshoots the base is partly or
    // wholly made good in the same call.
    if (temperature > base) temperature -= decrease * (1 + coolingBoost);
    if (temperature < base) temperature += increase * 2;
    return temperature;
}

double AfterVenting(double temperature) {
    // At 100 degrees a second takes 20, at 50 only 5.
    return temperature - kVentedShare * temperature * temperature / 100;
}

int VentingSeconds() {
    return kVentingSeconds;
}

double OfShieldCellSecond(double restoredPerSecond) {
    return std::sqrt(restoredPerSecond) * kShieldCellHeat;
}

}  // namespace ShipHeat
