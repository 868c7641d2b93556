/*
 * Answers whether a planet type has any landscape to land on, and squeezes a body's gravity into
 * the range the rover can drive in.
 */
#include "rules/surface/PlanetGenInfo.h"

#include <algorithm>
#include <cmath>

#include "rules/surface/PlanetVisual.h"

bool PlanetGenInfo::CanLandOn(const PlanetType* type) {
    return !PlanetVisual::GetColors(type).background.empty();
}

double PlanetGenInfo::WorldGravity() const {
    constexpr double kAtOneG = 9, kLightest = 1, kHeaviest = 13, kHeaviestUnsqueezed = 48;
    double pull = kAtOneG * (gravity < 1 ? std::sqrt(gravity) : gravity);
    // Twice Earth's gravity gives a pull of 18, which becomes 9 + 9 / 39 * 4, about 9.9.
    if (pull > kAtOneG) pull = kAtOneG + (pull - kAtOneG) / (kHeaviestUnsqueezed - kAtOneG) * (kHeaviest - kAtOneG);
    return std::clamp(pull, kLightest, kHeaviest);
}
