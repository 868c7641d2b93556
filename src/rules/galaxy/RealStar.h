// One star of the catalogue. `DBs::STARS` owns the records, which keep their addresses for the whole run.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct PlanetType;
struct SystemSafety;

/// Further stars of a system, in groups that each end with a null entry. The first group joins the main star; each
/// later one lies further out and is led by its first entry.
using CompanionList = std::vector<const PlanetType*>;

struct RealStar {
    std::string Name;
    const PlanetType* type = nullptr;
    double x = 0;  ///< Light years from Sol, to the right.
    double y = 0;  ///< Light years from Sol, up the map.
    double z = 0;  ///< Height above the galactic plane.
    double x_pixel = 0;
    double y_pixel = 0;
    const SystemSafety* security = nullptr;
    std::optional<CompanionList> companions;

    /// Sets the position in light years and in map pixels.
    void MoveTo(double newX, double newY, double newZ);
    double SquaredDistanceTo(double otherX, double otherY) const;
    bool IsNearPlane() const;
    /// Around Sol the catalogue is so dense that the map leaves out the stars far above and below the plane.
    bool IsWithinMapSlab() const;
};
