// The ground around the rover: physics edges and loose rocks for the 29 nearest segments of the terrain, their
// deposits, and the drawing of it all. Segment n runs from the terrain's point n to the next.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/display/MeshBatch.h"
#include "rules/surface/PlanetVisual.h"
#include "rules/surface/Terrain.h"
#include "world/surface/PlanetManagerBase.h"

class Rock;

class PlanetSurfaceManager : public VisualPlanetManager {
public:
    static constexpr double FloorPartWidth = 40;
    static constexpr double FloorPartHeight = 2;  ///< Display units for each level.
    static constexpr int FloorPartsView = 14;     ///< Segments held on either side of the rover's.
    static constexpr int kSegmentsHeld = 2 * FloorPartsView + 1;
    /// The gravity that the rover is built for, whatever the planet's.
    static constexpr double gravity_world = 9;

    PlanetSurfaceManager(PlanetRender& render, std::uint32_t seed, const PlanetVisual& look);
    ~PlanetSurfaceManager() override;

    /// Follows the renderer's camera object. There is no floor before the first call.
    void Update(double dt) override;
    void Destroy() override;
    /// Uses up the deposit under the rover, and returns whether there was one.
    bool RemoveResource();

    int currFloorPoint = 0;  ///< The segment under the rover.
    double currHeight = 0;   ///< The y at which that segment begins.
    /// Above 0 for a deposit. The middle cell lies under the rover.
    std::array<int, kSegmentsHeld> ResourcesCurrent{};

private:
    void TileGround();
    void CheckFloor(engine::Point rover);
    void DropFarSegments();
    void AddSegment(int segment);
    void AddRock(int segment);
    void DrawGround();
    engine::Point FloorPoint(int point) const;

    const PlanetVisual look_;
    Terrain terrain;
    std::map<int, b2Body*> FloorShapes;  ///< By segment.
    std::vector<Ref<Rock>> FloorRocksBodies;
    Ref<engine::MeshBatch> meshBatch;
    double meshSingleWidth = 0;  ///< After this much scrolling the mesh repeats.
    double meshSingleHeight = 0;
};
