// The heat that a ship's own systems make, in degrees added to its temperature.
#pragma once

namespace ShipHeat {

/// Each whole second of the deep-space drive's charge.
double OfChargeSecond();

/// One shot: the weapon's heat, raised by its upgrade, spread over its rate of fire and scaled by how the hull takes
/// weapon heat.
double OfShot(double weaponHeat, double heatUpgrade, double rate, double hullWeaponHeat);

/// Each second of the shield cell: the root of the points it restores, times the cell's heat.
double OfShieldCellSecond(double restoredPerSecond);

}  // namespace ShipHeat
