#include "rules/flight/StarExposure.h"

#include <algorithm>
#include <cmath>

namespace StarExposure {

namespace {

constexpr double kFastestHeating = 4;  // Degrees per second.
constexpr double kRimHeatFactor = 8;
constexpr double kLingeringSpeed = 2;  // Slower than this on the disc, a ship is lingering.
constexpr double kLingeringHeat = 3;   // Degrees per second at a speed of 1 or less.
// Shares of the hull per second.
constexpr double kTearRate = 0.01;
constexpr double kBurnRate = 0.003;
constexpr double kBurnStepDegrees = 50;

}  // namespace

double HeatingRate(double temperatureIncrease, double proximity, double speed) {
    double rate = std::min(kFastestHeating, temperatureIncrease * proximity * kRimHeatFactor);
    const bool lingeringOnTheDisc = proximity == 1 && speed < kLingeringSpeed;
    if (lingeringOnTheDisc) rate += kLingeringHeat / std::max(speed, 1.0);
    return rate;
}

double TornShare(double elapsed) {
    return kTearRate * elapsed;
}

std::optional<double> BurntShare(double temperature, double elapsed) {
    if (temperature <= kOverheatTemperature) return std::nullopt;
    return kBurnRate * elapsed * std::floor((temperature - kBurnStepDegrees) / kBurnStepDegrees);
}

double HullAfterLoss(double hull, double hullMax, double share) {
    return std::max(hull - hullMax * share, 0.0);
}

}  // namespace StarExposure
