/*
 * Steps the zoom by hand and eases it towards a goal that SetGoal derives from the ship's size.
 * Ease and FollowShip only return the new zoom, so the caller has to pass it back in on the next
 * call.
 */
#include "rules/flight/Zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/common/Main.h"
#include "rules/common/globalSettings.h"

using globalSettings::zoomMax;
using globalSettings::zoomMin;

namespace {

double GoalForSize(int shipSize) {
    switch (shipSize) {
        case 1:
        case 2: return zoomMax * 2 / 3;
        case 3: return zoomMax / 3;
        case 4: return 0;
        case 5: return zoomMin / 2;
        default: return zoomMax;
    }
}

}  // namespace

std::optional<double> NextZoomStep(double zoom) {
    if (zoom > zoomMax) return std::nullopt;
    for (const double step : {0.2, 0.1, 0.0, -0.1, -0.2}) {
        // Strictly greater, so a zoom standing on a step moves on: 0.1 gives 0.0, while -0.2
        // passes them all and wraps to zoomMax.
        if (zoom > step) return step;
    }
    return zoomMax;
}

int ZoomPercent(double zoom) {
    return toInt(roundHalfUp((zoom - zoomMin) / (zoomMax - zoomMin) * 100));
}

void AutoZoom::SetGoal(int shipSize, bool jumping) {
    ZoomMaxUsingPlayerShipSize = jumping ? zoomMax : GoalForSize(shipSize);
}

double AutoZoom::Ease(double zoom) const {
    return zoom + (ZoomMaxUsingPlayerShipSize - zoom) / 4;
}

double AutoZoom::FollowShip(double zoom, bool targetIsNear) {
    constexpr double kCloseEnough = 0.03;
    constexpr double kMaxRate = 0.02;
    const double way = (targetIsNear ? ZoomMaxUsingPlayerShipSize : zoomMin) - zoom;
    if (std::abs(way) > kCloseEnough) {
        ZoomAcceleration += std::copysign(1.0 / screen::calc_fps, way);
    } else {
        // Near the goal the speed halves on each call, 0.02, 0.01, 0.005, so the view glides to
        // rest.
        ZoomAcceleration /= 2;
    }
    ZoomAcceleration = std::clamp(ZoomAcceleration, -kMaxRate, kMaxRate);
    return zoom + ZoomAcceleration;
}
