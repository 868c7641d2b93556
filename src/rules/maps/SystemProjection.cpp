/*
 * Turns light seconds into UI units and back with one scale, the product of the fit and the zoom.
 * Fit has to come before SetZoom, whose upper limit depends on it.
 */
#include "rules/maps/SystemProjection.h"

#include <algorithm>

#include "engine/core/Numbers.h"

using engine::Point;

void SystemProjection::Fit(const SystemObjects& objects, double radius) {
    // Starting at 1 keeps the division below defined when there are no objects or all lie at the
    // origin.
    int farthest = 1;
    for (const Ref<PlanetConfig>& object : objects) {
        farthest = std::max(farthest, toInt(Point{object->x, object->y}.length()));
    }
    distMultiplier = std::min(radius / farthest, 1.0);
}

bool SystemProjection::SetZoom(double wanted) {
    // The negated test refuses NaN as well.
    if (!(wanted >= 1)) return false;
    // With a radius of 300 and a farthest object at 1200, distMultiplier is 0.25, so the zoom
    // stops at 4.
    const double allowed = std::min(wanted, 1 / distMultiplier);
    // Must run while zoom_ still holds the old value: from zoom 1 to 2, a pan of 50 becomes 100.
    pan = pan * (allowed / zoom_);
    zoom_ = allowed;
    return true;
}

Point SystemProjection::Project(Point lightSeconds) const {
    return Point{lightSeconds.x, lightSeconds.y * yScale} * scale();
}

Point SystemProjection::CenterAt(Point offset) const {
    return {-offset.x / scale(), -offset.y / (yScale * scale())};
}

int SystemProjection::DistanceTo(Point lightSeconds) const {
    return toInt(Point{lightSeconds.x + pan.x / scale(), lightSeconds.y * yScale + pan.y / scale()}.length());
}
