/*
 * Removes the most crowded charge again and again until no two are too close, then turns the
 * number left into a percentage.
 */
#include "rules/ships/SeismicCover.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/common/MathE.h"

int SeismicCoverPercent(std::vector<double> angles) {
    constexpr double kMinGap = kPi / 2.5;
    constexpr int kPercentByCount[] = {0, 33, 66, 100};

    const auto neighbours = [&](double angle) {
        // The count includes the angle itself, hence the 1 taken off.
        return std::ranges::count_if(angles, [&](double other) { return MathE::TwoAngles2(angle, other) < kMinGap; }) -
               1;
    };
    while (!angles.empty()) {
        const auto mostCrowded = std::ranges::max_element(angles, {}, neighbours);
        if (neighbours(*mostCrowded) <= 0) break;
        angles.erase(mostCrowded);
    }
    // Four or more remaining charges still read the last entry, 100.
    return kPercentByCount[std::min(angles.size(), std::size(kPercentByCount) - 1)];
}
