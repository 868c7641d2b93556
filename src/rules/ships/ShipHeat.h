// The heat that a ship's own systems make, in degrees added to its temperature.
#pragma once

namespace ShipHeat {

/// Each whole second of the deep-space drive's charge.
double OfChargeSecond();

/// One shot: the weapon's heat, raised by its upgrade, spread over its rate of fire and scaled by how the hull takes
/// weapon heat.
double OfShot(double weaponHeat, double heatUpgrade, double rate, double hullWeaponHeat);

/// A tick of the ship's own cooling: above its base temperature it sheds its model's rate, raised by its cooling
/// boost; below the base it warms by twice its rate of heating.
double AfterCooling(double temperature, double base, double decrease, double coolingBoost, double increase);

/// A second of a vented heat sink takes a fifth of the square of the temperature over 100.
double AfterVenting(double temperature);
/// A heat sink vents for this many seconds, or until the temperature has fallen below 0.
int VentingSeconds();

/// Each second of the shield cell: the root of the points it restores, times the cell's heat.
double OfShieldCellSecond(double restoredPerSecond);

}  // namespace ShipHeat
