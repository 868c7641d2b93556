// The star system that the player is in: its stars, planets and belts, which of them the player knows, the backdrop
// colour of the nearest stars, the distance to the belts, and planet scans. The world owns the one instance and
// updates it before the other managers.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "rules/galaxy/PlanetConfig.h"
#include "world/VisualManager.h"

class PlanetSputAst;
struct VisitedStarSystem;

class PlanetManager : public VisualManager {
public:
    /// The belt that the player is in, or else the system's first. A system without belts leaves it as it was.
    inline static Ref<PlanetConfig> currentAsteroidBelt;
    /// World units from the player to the nearest belt, 0 inside one.
    inline static double currentAsteroidBeltDistance = std::numeric_limits<double>::max();
    /// The main star's group has a belt.
    inline static bool AsteroidsExist = false;
    /// Ships arrive outside this radius, in world units.
    inline static int warpOutDist = 0;
    /// The star's global id.
    inline static uint32_t systemSeed = 0;
    /// The first system has been built.
    inline static bool initialized = false;

    explicit PlanetManager(Render& render);
    ~PlanetManager() override;

    /// Replaces the current system and announces the new one; stations and ships are placed before this returns.
    void MakePlanets(const PlanetType* starType, uint32_t seed, const std::string& systemName, int cellX, int cellY);
    void Update(double dt) override;
    /// Ends the current system.
    void Destroy() override;

    SystemObjects systemObjects;
    std::vector<Ref<PlanetSputAst>> Stars;
    bool scanInProcess = false;

private:
    void AddBody(int index, const std::string& systemName);
    void PaintBodies() const;
    void LightHaloFromNeighbour(int index);
    void RecallDiscoveries(const VisitedStarSystem* scanRecord);
    void Announce();
    void ReportBackdrop(double x, double y);
    void ReportBelts(double x, double y);
    void onScanStart(int index);
    void onScanCompleted(const PlanetSputAst* body);

    /// The group whose colour the backdrop has; nothing until the first position report in a system.
    std::optional<int> nearestStarGroup;
    uint32_t beltColor = 0xFFFFFFFF;  ///< As last reported.
    Subscriptions systemSubscriptions;
};
