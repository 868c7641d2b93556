// How the map of a star system lays light seconds out on the screen: squeezed to half their height, scaled to fit,
// zoomed and panned. The system map owns the one instance.
#pragma once

#include "engine/display/Geometry.h"
#include "rules/galaxy/PlanetConfig.h"

class SystemProjection {
public:
    static constexpr double yScale = 0.5;

    /// At zoom 1 the farthest object comes to lie `radius` UI units from the centre, or nearer in a small system.
    void Fit(const SystemObjects& objects, double radius);
    /// Keeps the view's centre. Refuses a zoom below 1, and stops where a UI unit is a light second.
    bool SetZoom(double wanted);
    double zoom() const { return zoom_; }
    /// UI units to a light second.
    double scale() const { return distMultiplier * zoom_; }

    /// UI units from the system's origin.
    engine::Point Project(engine::Point lightSeconds) const;
    /// The place, in light seconds, under the crosshair when the origin is drawn `offset` away from it.
    engine::Point CenterAt(engine::Point offset) const;
    /// From the crosshair, as it looks on the squeezed map, in whole light seconds: nearly equal distances tie.
    int DistanceTo(engine::Point lightSeconds) const;

    /// Where the origin is drawn, from the crosshair, as the last drag or zoom left it.
    engine::Point pan;

private:
    double distMultiplier = 1;
    double zoom_ = 1;
};
