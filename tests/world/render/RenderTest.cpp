/*
 * Steps the renderer and its particle field frame by frame and checks what is drawn, in which
 * order and for how long. VisualManager hands objects to Render, which adds them to a layer, hides
 * the distant ones and later releases them. Other tests cover zoom and shake, the seeded backdrop,
 * star palettes, storm flashes and belt asteroids. Much of the state is static, so tests set the
 * values they need before stepping.
 */
#include "world/render/Render.h"

#include <set>
#include <vector>

#include "engine/display/PixelBuffer.h"
#include "engine/display/RenderTexture.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/PlanetType.h"
#include "world/VisualManager.h"
#include "world/planets/AsteroidSpace.h"
#include "world/render/SpaceBackground.h"
#include "world/render/SpaceParticalsSystem.h"
#include "world/ships/EmptySpaceTest.h"

namespace {

constexpr double kStep = Playtest::kFrameSeconds;

class RenderTest : public EmptySpaceTest {
protected:
    void RunField(double seconds, double vx = 0) const {
        // Advances in whole frames, so the time run is rounded up to the next frame.
        for (double done = 0; done < seconds; done += kStep) field.Update(kStep, vx, 0);
    }

    Render& render = *Universe::getInstance()->RENDER;
    // Taken from render, which therefore has to be declared first.
    SpaceParticalsSystem& field = *render.front_particals;
};

TEST_F(RenderTest, ObjectsAreOrderedCulledAndLetGoBeforeTheyAreDestroyed) {
    VisualManager manager(render);
    const auto near = makeRef<GameObject>(Player().x, Player().y);
    // Just beyond the drawing range of 2.3 times maxSide, so it is hidden.
    const auto far = makeRef<GameObject>(Player().x + 2.31 * screen::maxSide, Player().y);
    manager.AddObject(near);
    manager.AddObject(far);
    render.Update(kStep);
    EXPECT_LT(render.layer1->childIndex(near), render.layer1->childIndex(&Player()));
    EXPECT_TRUE(near->visible);
    EXPECT_FALSE(far->visible);

    manager.Destroy();
    manager.Update(kStep);
    // Destroy only marks the objects. They stay counted until a render update has taken them off
    // their layer, and the next manager update then drops them.
    EXPECT_EQ(manager.count(), 2);
    render.Update(kStep);
    EXPECT_EQ(near->parent(), nullptr);
    manager.Update(kStep);
    EXPECT_EQ(manager.count(), 0);
}

TEST_F(RenderTest, ObjectsNearingDrawingRangeAreToldSoThatTheirPicturesCanGoToTheCardAhead) {
    struct Nearing : GameObject {
        using GameObject::GameObject;
        void ComingIntoView() override { ++told; }
        int told = 0;
    };
    constexpr double kDrawRange = 2.3;
    VisualManager manager(render);
    std::vector<Ref<Nearing>> objects;
    // In multiples of the drawing range: one inside it, one a little outside, and one too far off
    // for a warning.
    for (const double ranges : {0.5, 1.2, 1.6}) {
        objects.push_back(makeRef<Nearing>(Player().x + ranges * kDrawRange * screen::maxSide, Player().y));
        manager.AddObject(objects.back());
    }
    // Many updates are run because the warning need not come in the first; the checks ask only
    // whether it came.
    for (int update = 0; update < screen::calc_fps; ++update) render.Update(kStep);
    EXPECT_EQ(objects[0]->told, 0) << "drawn already";
    EXPECT_GT(objects[1]->told, 0);
    EXPECT_FALSE(objects[1]->visible);
    EXPECT_EQ(objects[2]->told, 0) << "too far yet";
    manager.Destroy();
}

TEST_F(RenderTest, ZoomSettlesAndShakeDiesDown) {
    const auto updatesUntil = [&](auto done) {
        int updates = 0;
        // The cap of 1000 makes a value that never settles fail the test instead of hanging it.
        for (; !done() && updates < 1000; ++updates) render.Update(kStep);
        return updates;
    };
    Render::viewScale = 0.6;
    Render::viewScaleDest = 0.8;
    // Compared for equality, so the zoom has to land exactly on its goal. The counts are exact
    // too: a change to the easing or the frame step shifts them.
    EXPECT_EQ(updatesUntil([] { return Render::viewScale == 0.8; }), 376);
    Render::SHAKE = 6;
    EXPECT_EQ(updatesUntil([] { return Render::SHAKE == 0; }), 765);
}

TEST_F(RenderTest, ABackdropFollowsItsSeedAndCoversTheScreenOrStaysEmpty) {
    const auto backdrop = makeRef<SpaceBackground>(800, 480, 100);
    const auto draw = [&](unsigned seed, int steps) {
        return backdrop->Draw(seed, 300, ColorBackgrounds::kSol, steps)->readPixels();
    };
    const auto first = draw(1, 15);
    EXPECT_FALSE(draw(2, 15) == first);
    // The other seed was drawn in between, so this also shows that a redraw keeps nothing of the
    // previous picture.
    EXPECT_TRUE(draw(1, 15) == first);
    EXPECT_NEAR(backdrop->width(), 1000, 1.5);
    draw(1, 0);
    EXPECT_EQ(backdrop->numChildren(), 0);
}

TEST_F(RenderTest, EachKindOfStarHasItsPalettes) {
    const ColorBackgrounds table;
    const std::pair<const PlanetType*, size_t> cases[] = {
        {PlanetType::StarM_RedDwarf, 8},   {PlanetType::StarG_WhiteYellow, 7}, {PlanetType::StarF_White, 8},
        {PlanetType::StarO_Hypergiant, 5}, {PlanetType::StarT_BrownDwarf, 9},  {PlanetType::StarPreon, 7},
        {PlanetType::BlackHole, 6}};
    for (const auto& [star, count] : cases) {
        std::set<const std::uint32_t*> seen;
        // Palettes are told apart by the address of their data. With at most 9 to find, 300 random
        // picks make it very unlikely to miss one.
        for (int i = 0; i < 300; ++i) seen.insert(table.GetBG(star).data());
        EXPECT_EQ(seen.size(), count) << star->_typeName;
    }
    Rndm::reset();
    EXPECT_TRUE(table.GetBG(PlanetType::Asteroids).empty());
    // A type without palettes must not use up a random number, or the sequence for later callers
    // would shift.
    EXPECT_EQ(Rndm::pointer(), 0u);
}

TEST_F(RenderTest, AStormFlashesOnlyInHalfLightAndNeverDuringAJump) {
    int flashes = 0;
    subscriptions += bus.on(Events::LIGHTING_FLASH, [&] { ++flashes; });
    SpaceParticalsSystem::updateLighting = 10;
    // Too bright for a storm. The second run has the right light but a jump in progress, so 40
    // seconds pass without a flash.
    field.bg_brightness = 0.7;
    RunField(20);
    field.bg_brightness = 0.5;
    ShipsManager::warpOut = true;
    RunField(20);
    EXPECT_EQ(flashes, 0);

    ShipsManager::warpOut = false;
    RunField(9.9);
    EXPECT_EQ(flashes, 1);
    RunField(5.2);
    EXPECT_EQ(flashes, 2);
}

TEST_F(RenderTest, BeltAsteroidsComeInFromTheEdgeAndMinersTakeTurnsAtThem) {
    const auto& rocks = field.asteroids();
    const auto visible = [&] { return std::ranges::count_if(rocks, [](const auto& rock) { return rock->visible; }); };
    bus.emit(Events::ASTEROID_BELT_IN, AsteroidInfo{0xFF806040, 0});
    RunField(0.1);
    EXPECT_EQ(visible(), 0);
    // With the field at rest no rock came into view; sideways motion brings in all of them.
    RunField(5, -12);
    EXPECT_EQ(visible(), SpaceParticalsSystem::asteroidsCount);

    for (size_t i = 0; i < rocks.size(); ++i) rocks[i]->setPosition(100.0 + 100 * i, 0);
    // Asking changes the answer: the nearest rock is passed over on the second call and offered
    // again on the third.
    for (const size_t expected : {0, 1, 0})
        EXPECT_EQ(SpaceParticalsSystem::GetNearestAsteroid(0, 0), rocks[expected].get());
    EXPECT_EQ(SpaceParticalsSystem::GetNearestAsteroidWithAngle(0, 0, 0, 0.1), rocks[0].get());
    // The rocks lie in direction 0, so a search around 1 radian with a tolerance of 0.1 finds
    // none.
    EXPECT_EQ(SpaceParticalsSystem::GetNearestAsteroidWithAngle(0, 0, 1, 0.1), nullptr);
    // A point exactly one radius from the centre is no hit; one unit closer is.
    EXPECT_EQ(SpaceParticalsSystem::CheckAsteroidCollision(100, rocks[0]->realRadius), nullptr);
    EXPECT_EQ(SpaceParticalsSystem::CheckAsteroidCollision(100, rocks[0]->realRadius - 1), rocks[0].get());
}

}  // namespace
