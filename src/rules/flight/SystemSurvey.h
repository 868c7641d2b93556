// Turns flying through the current star system into exploration data: which bodies are discovered and scanned, and
// what that is worth. The results go into the live save. The HUD owns the one survey.
#pragma once

#include <cstdint>

#include "engine/display/Geometry.h"
#include "rules/galaxy/PlanetConfig.h"

struct VisitedStarSystem;

class SystemSurvey {
public:
    struct Progress {
        int mapped = 0;
        int total_to_map = 0;

        /// Rounded, 0 to 100.
        int Percent() const;
        bool operator==(const Progress&) const = default;
    };

    /// Names the system by its star's global id, and opens its scan record.
    void SetSystem(std::uint32_t seed);
    /// Records the kinds of the system's stars as met.
    void SetStarsDiscovered() const;
    /// Discovers every star, and the planets within the scanner's reach (in system units). The count is of the bodies
    /// that were known before.
    Progress CheckMappedPlanets(engine::Point ship, int scannerDistance) const;

    /// Whether the information sheet may tell all about the body. Everything near Sol counts as scanned.
    bool IsScanned(int index) const;
    /// Whether a scan drone may be sent to the body.
    bool CanScan(int index) const;
    void OnPlanetScanCompleted(int index) const;

    /// Null for an index that the system does not have.
    PlanetConfig* Body(int index) const;

    SystemObjects systemPlanets;

private:
    /// Asked for on each use: selling the data or losing the ship moves the record.
    int systemScanDataId() const;
    VisitedStarSystem& Record() const;
    double DistanceFromSol() const;
    void Discover(PlanetConfig& body, int index) const;
    void AddValue(int credits) const;

    std::uint32_t systemSeed = 0;
};
