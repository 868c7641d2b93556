/*
 * Keeps a sliding window of ground segments around the rover, each with a static body and perhaps
 * a loose rock. Each update scrolls the ground's texture, but the segments, the resources and the
 * drawn shape are renewed only when the rover enters another segment. The terrain supplies heights
 * and resources, and FloorPoint turns them into the points that both the physics and the drawing
 * use, so the two agree.
 */
#include "world/surface/PlanetSurfaceManager.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/assets/TextureAtlas.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "world/Chance.h"
#include "world/surface/PlanetRender.h"
#include "world/surface/SurfacePhysics.h"

using namespace engine;
using namespace CollisionTypes;

namespace {

// The boxes are smaller than the pictures, so a resting rock sinks a little into the ground: the
// first kind's picture reaches 3 units below its middle and its box only 2.
struct RockKind {
    const char* picture;
    Point pictureSize;
    Point halfSize;
    double dropHeight;
};

// clang-format off
constexpr RockKind kRockKinds[] = {
    {"planetRock_1", {18,   6},   {6,       2},       6},
    {"planetRock_2", {13.5, 4.5}, {2.25,    1.5},     3},
    {"planetRock_3", {12,   4},   {4.0 / 3, 4.0 / 3}, 2},
};
// clang-format on

constexpr double kRockChance = 0.3;
constexpr SurfacePhysics::Substance kGround{
    .density = 0, .friction = 50, .restitution = 0, .category = FloorCollisionBits};
// The mask leaves out the rocks' own category, so rocks do not collide with one another.
constexpr SurfacePhysics::Substance kStone{
    .density = 0.2F,
    .friction = 0.2F,
    .restitution = 0,
    .category = RockCollisionBits,
    .mask = CarCollisionBits | FloorCollisionBits | Wheel1CollisionBits | Wheel2CollisionBits | Wheel3CollisionBits};

}  // namespace

class Rock : public GameObjectPhysics {
public:
    Rock(b2Body* body, const RockKind& kind, Color color, int segment) : GameObjectPhysics(body), id(segment) {
        const auto image = AddLandingPicture(*this, kind.picture);
        image->alignPivot();
        image->setSize(kind.pictureSize.x, kind.pictureSize.y);
        image->setColor(color);
    }

    const int id;  ///< The segment that it was made for, and leaves with.
};

PlanetSurfaceManager::PlanetSurfaceManager(PlanetRender& render, std::uint32_t seed, const PlanetVisual& look)
    : VisualPlanetManager(render),
      look_(look),
      terrain(seed, look.surfaceDifficulty),
      meshBatch(render.layerSurface->add<MeshBatch>()) {
    // The texture shows only where lineBatch is filled, so no ground is seen until the first
    // DrawGround.
    meshBatch->setMask(render.lineBatch);
    meshBatch->setColor(look.surfaceColor);
    TileGround();
}

// Defined here because the list of rocks needs the full Rock type, which is known only in this
// file.
PlanetSurfaceManager::~PlanetSurfaceManager() = default;

void PlanetSurfaceManager::Update(double dt) {
    if (const auto& rover = RENDER.CAMERA_OBJECT; rover && rover->physBody_) {
        CheckFloor(SurfacePhysics::CenterOfMass(*rover->physBody_));
    }
    VisualPlanetManager::Update(dt);
}

void PlanetSurfaceManager::Destroy() {
    meshBatch->dispose();
    // The ground's bodies belong to no object, so they are freed here. The rocks' bodies are left
    // to the renderer.
    for (auto& [segment, body] : FloorShapes) SurfacePhysics::DestroyBody(body);
    FloorShapes.clear();
    FloorRocksBodies.clear();
    VisualPlanetManager::Destroy();
}

bool PlanetSurfaceManager::RemoveResource() {
    terrain.RemoveResource(currFloorPoint);
    // The middle cell is the rover's segment. CheckFloor refreshes the cells only when the segment
    // changes, so the copy is emptied along with the terrain; a second call in the same place
    // returns false.
    return std::exchange(ResourcesCurrent[FloorPartsView], 0) > 0;
}

/// Three screens each way. Neighbouring tiles overlap by one unit, so that no seam shows.
void PlanetSurfaceManager::TileGround() {
    constexpr double kTileScale = 0.5;
    const auto tile = Game::VECTOR_SPRITES_LANDING->texture("groundBackground");
    // A tile 64 units wide is drawn 32 wide and placed every 31. The lower limit of 1 keeps a tiny
    // tile from giving a step of 0, by which the lines below would divide.
    const auto stepFor = [](double side) { return std::max(std::floor(side * kTileScale) - 1, 1.0); };
    const Point step{stepFor(tile->width()), stepFor(tile->height())};
    const int across = toInt(screen::width / step.x + 1);
    const int down = toInt(screen::height / step.y + 1);
    // A whole number of steps, so that moving the mesh by this much leaves the pattern looking the
    // same.
    meshSingleWidth = across * step.x;
    meshSingleHeight = down * step.y;
    for (int row = 0; row < 3 * down; ++row) {
        for (int column = 0; column < 3 * across; ++column) {
            meshBatch->addTexture(
                tile, Matrix::translation(column * step.x, row * step.y) * Matrix::scaling(kTileScale, kTileScale));
        }
    }
}

void PlanetSurfaceManager::CheckFloor(Point rover) {
    // fmod keeps the sign of its input, so the offset lies between -2 and 0 mesh widths, and three
    // widths cover the screen whichever way the rover goes. With a width of 806, a rover at 805
    // gives -1611 and one at 806 gives -806, which look one unit apart.
    meshBatch->setPosition(-std::fmod(rover.x, meshSingleWidth) - meshSingleWidth,
                           -std::fmod(rover.y, meshSingleHeight));
    const int PrevFloorPos = std::exchange(currFloorPoint, toInt(rover.x / FloorPartWidth));
    // The test for empty lets the first call build the ground even if the rover's segment equals
    // the starting value.
    if (currFloorPoint == PrevFloorPos && !FloorShapes.empty()) return;

    terrain.Follow(currFloorPoint);
    currHeight = FloorPoint(currFloorPoint).y;
    DropFarSegments();
    // Cell 0 is the leftmost segment. All the resources are read again, because a segment's cell
    // shifts when the rover moves on.
    for (int cell = 0; cell < kSegmentsHeld; ++cell) {
        const int segment = currFloorPoint - FloorPartsView + cell;
        if (!FloorShapes.contains(segment)) AddSegment(segment);
        ResourcesCurrent[cell] = terrain.Resource(segment);
    }
    DrawGround();
}

void PlanetSurfaceManager::DropFarSegments() {
    const auto isFar = [this](int segment) { return std::abs(segment - currFloorPoint) > FloorPartsView; };
    for (auto& [segment, body] : FloorShapes) {
        if (isFar(segment)) SurfacePhysics::DestroyBody(body);
    }
    // DestroyBody clears the pointer it is given, which marks the entries to drop. Erasing them
    // inside the loop above would break its iteration.
    std::erase_if(FloorShapes, [](const auto& entry) { return !entry.second; });
    for (const auto& rock : FloorRocksBodies) {
        // The rock is only flagged. The base class and the renderer hold it until its body is
        // freed, while the list here forgets it at once.
        if (isFar(rock->id)) RemoveObject(*rock);
    }
    std::erase_if(FloorRocksBodies, [](const Ref<Rock>& rock) { return rock->killMe; });
}

void PlanetSurfaceManager::AddSegment(int segment) {
    const Point start = FloorPoint(segment);
    b2EdgeShape edge;
    // The edge is given relative to the body, which stands at the segment's start.
    edge.SetTwoSided({0, 0}, SurfacePhysics::ToPhysics(FloorPoint(segment + 1) - start));
    b2Body* body = FloorShapes[segment] = SurfacePhysics::AddStaticBody(start);
    SurfacePhysics::AddFixture(*body, edge, kGround);
    // The chance is drawn again whenever a segment comes back into view, so the rocks there may
    // differ from those seen before.
    if (RandomChance(kRockChance)) AddRock(segment);
}

void PlanetSurfaceManager::AddRock(int segment) {
    const RockKind kind = Rndm::pick(kRockKinds);
    // Upward is negative, so the rock starts above the height of the segment's start and drops
    // from there.
    b2Body* body = SurfacePhysics::AddDynamicBody(FloorPoint(segment) + Point{FloorPartWidth / 2, -kind.dropHeight});
    SurfacePhysics::AddBox(*body, kind.halfSize, kStone);
    FloorRocksBodies.push_back(Make<Rock>(body, kind, look_.surfaceRocksColor, segment));
}

void PlanetSurfaceManager::DrawGround() {
    constexpr double kLineWidth = 3;
    // Deep enough that the lower edge of the ground stays out of view.
    const double floorPartHeight = 3.0 * screen::height;
    LinesBatch& shape = *RENDER.lineBatch;
    LinesBatch& rim = *RENDER.rimBatch;
    shape.clear();
    rim.clear();
    rim.lineStyle(kLineWidth, look_.surfaceLineColor);
    for (const auto& [segment, body] : FloorShapes) {
        const Point from = FloorPoint(segment);
        // The last segment also reads the point after it, so the terrain has to know one point
        // more than there are segments.
        const Point to = FloorPoint(segment + 1);
        const double bottom = to.y + floorPartHeight;
        shape.polygon({{from.x, bottom}, from, to, {to.x, bottom}}, look_.surfaceColor);
        // The dot, as wide as the line, fills the notch where two segments meet at an angle.
        rim.circle(from.x, from.y, kLineWidth / 2, look_.surfaceLineColor);
        rim.moveTo(from.x, from.y);
        rim.lineTo(to.x, to.y);
    }
}

Point PlanetSurfaceManager::FloorPoint(int point) const {
    return {FloorPartWidth * point, FloorPartHeight * terrain.Level(point)};
}
