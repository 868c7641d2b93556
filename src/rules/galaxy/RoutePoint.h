// The records in which the galaxy map names stars: a point of a route, and a star of a cell's listing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

struct NebulaItem;
struct PlanetType;
struct SystemSafety;

/// One star of a cell's listing.
struct MarkerInfo {
    double x_pixel = 0;
    double y_pixel = 0;
    const PlanetType* star = nullptr;
    int secId = 0;  ///< The id of the listing cell.
    std::string Name;
    int starId = 0;  ///< Index within the cell.
    int xSec = 0;    ///< The star's cell. A generated star keeps it even where it lies past the cell's right edge.
    int ySec = 0;
    const SystemSafety* security = nullptr;
    int density = 0;
    bool realStar = false;  ///< From the catalogue.
    const NebulaItem* Nebula = nullptr;

    /// Whether the system has catalogue stations. Looked up once: a marker asks for its ring and each badge.
    bool hasStations() const;
    /// The answer of `hasStations`, once it has been looked up.
    mutable std::optional<bool> knownStations = std::nullopt;
};

/// A point of a route, the player's position or the map's selection. Points are shared: the world may rename and
/// retype the point that it enters, and that very object becomes the map's current point.
struct RoutePoint : RefCounted {
    RoutePoint(int cellX, int cellY, double pixelX, double pixelY, std::string starName, const PlanetType* starType,
               uint32_t starIndex, const NebulaItem* nebula, const SystemSafety* safety, int starDensity = 0);
    explicit RoutePoint(const MarkerInfo& listed);

    Ref<RoutePoint> Clone() const;
    /// The seed of the star's system and the key of its scan record.
    uint32_t GlobalId() const;
    /// In map pixels.
    double DistanceTo(double pixelX, double pixelY) const;
    double DistanceTo(const RoutePoint& other) const { return DistanceTo(other.secXf, other.secYf); }
    bool IsAt(double pixelX, double pixelY) const { return secXf == pixelX && secYf == pixelY; }

    int secX;  ///< The star's cell.
    int secY;
    double secXf;  ///< The star's position in map pixels.
    double secYf;
    std::string name;
    const PlanetType* star;
    uint32_t starId;  ///< Index within the cell.
    const NebulaItem* Nebula;
    const SystemSafety* security;
    int density;  ///< Of stars in the cell, for the flight backdrop.
};

/// Point 0 is the player's system and point 1 the next jump's target; fewer than two points mean no jump.
using Route = std::vector<Ref<RoutePoint>>;
