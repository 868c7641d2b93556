/*
 * Turns a star of a cell's listing into a point of a route, copies points, and derives distances
 * and the star's global id from their fields.
 */
#include "rules/galaxy/RoutePoint.h"

#include <cmath>

#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyFrame.h"

bool MarkerInfo::hasStations() const {
    // A generated star is settled without a catalogue lookup, and a negative answer is remembered
    // like a positive one.
    if (!knownStations) knownStations = realStar && !DBs::GetStations(Name).empty();
    return *knownStations;
}

RoutePoint::RoutePoint(int cellX, int cellY, double pixelX, double pixelY, std::string starName,
                       const PlanetType* starType, uint32_t starIndex, const NebulaItem* nebula,
                       const SystemSafety* safety, int starDensity)
    : secX(cellX),
      secY(cellY),
      secXf(pixelX),
      secYf(pixelY),
      name(std::move(starName)),
      star(starType),
      starId(starIndex),
      Nebula(nebula),
      security(safety),
      density(starDensity) {}

RoutePoint::RoutePoint(const MarkerInfo& listed)
    : RoutePoint(listed.xSec, listed.ySec, listed.x_pixel, listed.y_pixel, listed.Name, listed.star, listed.starId,
                 listed.Nebula, listed.security, listed.density) {}

// The copy is a separate object, so renaming or retyping the original later does not reach a route
// built from copies.
Ref<RoutePoint> RoutePoint::Clone() const {
    return makeRef<RoutePoint>(*this);
}

// Built from the cell and the index alone, so a new name or type leaves it unchanged.
uint32_t RoutePoint::GlobalId() const {
    return GalaxyFrame::GetStarGlobalId(secX, secY, starId);
}

double RoutePoint::DistanceTo(double pixelX, double pixelY) const {
    return std::sqrt((pixelX - secXf) * (pixelX - secXf) + (pixelY - secYf) * (pixelY - secYf));
}
