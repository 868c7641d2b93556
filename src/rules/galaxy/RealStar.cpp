/*
 * Keeps a star's place in light years and in map pixels in step, and answers from it how far the
 * star is from a point and whether the map shows it.
 */
#include "rules/galaxy/RealStar.h"

#include <cmath>

#include "rules/galaxy/GalaxyFrame.h"

namespace {

constexpr double kSlabHalfHeight = 7;                                  // light years
constexpr double kCrowdedHalfWidth = 200 / GalaxyFrame::yearsInPixel;  // map pixels

}  // namespace

void RealStar::MoveTo(double newX, double newY, double newZ) {
    x = newX;
    y = newY;
    z = newZ;
    x_pixel = GalaxyFrame::yearToPixelX(x);
    y_pixel = GalaxyFrame::yearToPixelY(y);
}

double RealStar::SquaredDistanceTo(double otherX, double otherY) const {
    return (x - otherX) * (x - otherX) + (y - otherY) * (y - otherY);
}

bool RealStar::IsNearPlane() const {
    return std::abs(z) < kSlabHalfHeight;
}

// A star 50 light years above the plane passes only when it lies more than `kCrowdedHalfWidth`
// pixels from the start point in x or in y, so the thinned area is a square.
bool RealStar::IsWithinMapSlab() const {
    return IsNearPlane() || std::abs(x_pixel - GalaxyFrame::startX) > kCrowdedHalfWidth ||
           std::abs(y_pixel - GalaxyFrame::startY) > kCrowdedHalfWidth;
}
