/*
 * Works out integrity in points from the figures passed in and returns the result, which the
 * caller has to store. Wear stops at 0 and repair at the maximum.
 */
#include "rules/ships/ModuleWear.h"

#include <algorithm>

namespace ModuleWear {

double AfterLightning(double integrity, double integrityMax, int drawnParts) {
    return std::max(integrity - integrityMax / drawnParts, 0.0);
}

double AfterShot(double integrity, double integrityMax, double lifeInShots, double durabilityUpgrade) {
    // With 100 points, a life of 200 shots and an upgrade of 0.25, a shot costs 100 / 250 = 0.4.
    const double wear = integrityMax / (lifeInShots * (1 + durabilityUpgrade));
    return std::clamp(integrity - wear, 0.0, integrityMax);
}

int RepairMaterialSpent(int inStock) {
    return std::min(inStock, kRepairMaterialPerSecond);
}

double AfterRepair(double integrity, double integrityMax, int material, double repairPerMaterial) {
    return std::min(integrity + material * repairPerMaterial, integrityMax);
}

double VehicleAfterDrive(double integrityMax, double roverHull, double roverHullMax) {
    return integrityMax * roverHull / roverHullMax;
}

}  // namespace ModuleWear
