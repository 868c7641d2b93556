// What lingering by a star costs a ship: heat from its light, and hull torn by its pull or burnt by the heat.
#pragma once

#include <optional>

namespace StarExposure {

/// Above this temperature, in degrees, the hull burns.
inline constexpr double kOverheatTemperature = 100;

/// Degrees a second that the star adds: the ship's own rate of heating, eight times over at the rim and falling with
/// the proximity, never more than the fastest; a ship lingering slowly on the disc heats the more the slower it goes.
double HeatingRate(double temperatureIncrease, double proximity, double speed);

/// The share of the hull that the pull tears away in `elapsed` seconds.
double TornShare(double elapsed);

/// The share of the hull that burns in `elapsed` seconds: nothing burns up to the overheat temperature, then one rate
/// for every whole 50 degrees above 50.
std::optional<double> BurntShare(double temperature, double elapsed);

/// What is left of a hull that loses a share of its whole, down to nothing.
double HullAfterLoss(double hull, double hullMax, double share);

}  // namespace StarExposure
