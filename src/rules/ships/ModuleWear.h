// How a module's integrity wears by use and by mishap, and what mends it.
#pragma once

namespace ModuleWear {

/// Lightning takes from the struck module a drawn part of its whole: one in `kLightningPartsFrom` to one in
/// `kLightningPartsTo` (the draw's upper bound is not reached).
inline constexpr int kLightningPartsFrom = 20;
inline constexpr int kLightningPartsTo = 40;
double AfterLightning(double integrity, double integrityMax, int drawnParts);

/// A weapon that wears by shots loses its whole over its life in shots, lengthened by its durability upgrade.
double AfterShot(double integrity, double integrityMax, double lifeInShots, double durabilityUpgrade);

/// The repair module spends up to `kRepairMaterialPerSecond` of its material a second, each unit mending its figure.
inline constexpr int kRepairMaterialPerSecond = 10;
int RepairMaterialSpent(int inStock);
double AfterRepair(double integrity, double integrityMax, int material, double repairPerMaterial);

/// The rover brings its hull's share back to the vehicle module when the ship takes off.
double VehicleAfterDrive(double integrityMax, double roverHull, double roverHullMax);

}  // namespace ModuleWear
