// The camera's zoom setting, which runs from -0.2 (far) to 0.3 (close): by hand, and automatically.
#pragma once

#include <optional>

/// One step further out, and from the farthest back to the closest. Nothing for a zoom closer than the closest.
std::optional<double> NextZoomStep(double zoom);
/// 0 at the farthest and 100 at the closest.
int ZoomPercent(double zoom);

/// Moves the zoom a little with every position report.
class AutoZoom {
public:
    /// Larger ships are seen from further away; a jump is seen from close.
    void SetGoal(int shipSize, bool jumping);
    /// Without a ship as the target.
    double Ease(double zoom) const;
    /// With one: backs away while it is far, and gathers speed so that a dogfight does not pump the view.
    double FollowShip(double zoom, bool targetIsNear);

private:
    double ZoomMaxUsingPlayerShipSize = 0;
    double ZoomAcceleration = 0;
};
