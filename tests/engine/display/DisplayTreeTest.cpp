/*
 * Checks how the display tree measures, orders and steps its nodes, and how tweens, emitters and
 * noise behave over time. The stage tests share the root and app of their fixture: they build a
 * small tree, advance it with step() or app.step(), and then read back numbers, a log or shown
 * pixels. The noise test needs no stage.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/display/Filters.h"
#include "engine/display/Noise.h"
#include "engine/display/RadialEmitter.h"
#include "engine/display/Tweens.h"
#include "engine/platform/Later.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

using DisplayTree = StageTest;

TEST_F(DisplayTree, SizesAreMeasuredInTheParentAndSettingThemRescales) {
    const auto group = root.add<Container>();
    const auto quad = addQuad(*group, {10, 0, 40, 20});
    quad->scaleX = -2;
    // Mirrored about its left edge at 10 and twice as wide, the quad reaches from 10 - 80 = -70 to
    // 10.
    EXPECT_EQ(group->bounds(), (Rect{-70, 0, 80, 20}));

    quad->setWidth(0);
    quad->setWidth(20);
    // 20 of the unscaled 40 is a half, and the sign survives although the scale went through 0 in
    // between.
    EXPECT_EQ(quad->scaleX, -0.5) << "a mirrored object stays mirrored, even through a width of 0";

    group->setRotation(2.5 * kPi);
    // Two and a half half-turns come back as a quarter turn, within one turn of 0. The quad's
    // origin, 10 to the right, then lies 10 below.
    EXPECT_NEAR(group->rotation(), kPi / 2, 1e-12);
    EXPECT_NEAR(quad->localToGlobal({0, 0}).y, 10, 1e-9) << "rotation is clockwise with y down";
}

TEST_F(DisplayTree, FrameHandlersRunInRegistrationOrderAndMayDisposeTheirOwnNode) {
    std::string log;
    Container* first = root.add<Container>();
    const auto hidden = root.add<Container>();
    const auto detached = makeRef<Container>();
    const WeakRef<Container> watched = first;
    first->name = "readable";
    hidden->visible = false;
    hidden->onFrame([&](double) { log += "hidden "; });
    detached->onFrame([&](double) { log += "detached "; });
    first->onFrame([&](double) {
        // A second dispose does nothing more, and the node lives until its handler returns, so its
        // name can still be read. The first step logs hidden before first, the reverse of their
        // order in the tree; detached never runs.
        first->dispose();
        first->dispose();
        log += first->name + " ";
    });
    step();
    EXPECT_FALSE(watched);
    step();
    EXPECT_EQ(log, "hidden readable hidden ");
}

TEST_F(DisplayTree, AFailingFrameHandlerDoesNotStopTheOthers) {
    int frames = 0;
    root.onFrame([](double) { throw std::runtime_error("broken"); });
    root.onFrame([&](double) { ++frames; });
    step();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(takeFaults().size(), 1U);
}

TEST_F(DisplayTree, SortingKeepsTheOrderOfEquals) {
    for (const char* name : {"b1", "a1", "b2", "a2", "c1", "a3"}) root.add<Container>()->name = name;
    // Compares the letters alone, so the digits show whether equals kept their order.
    root.sortChildren([](const auto& a, const auto& b) { return a.name[0] < b.name[0]; });
    std::string order;
    for (const auto& child : root.children()) order += child->name;
    EXPECT_EQ(order, "a1a2a3b1b2c1");
}

TEST_F(DisplayTree, FrameRateZeroStopsFramesButNotFocusNotices) {
    int ran = 0;
    const Subscription focus = app.focusChanged.on([&](bool focused) { app.setFrameRate(focused ? 60 : 0); });
    // The outer call runs in the first step and queues the inner one, which the step at rate 0
    // must hold back until focus returns.
    later([&] { later([&] { ++ran; }); });
    step();
    app.injectFocus(false);
    step();
    EXPECT_EQ(ran, 0);
    app.injectFocus(true);
    step();
    EXPECT_EQ(ran, 1);
}

TEST_F(DisplayTree, ANewTweenTakesOverFromThePresentValue) {
    const auto spot = makeRef<SpotlightFilter>(0, 0);
    tweens().to(spot, 1, {{&spot->centerX, 100}, {&spot->centerY, 100}});
    app.step(0.5);
    // Takes over centerX at 50, halfway to 100; half a second later it is halfway from 50 to 0, at
    // 25. The first tween still brings centerY to 100.
    tweens().to(spot, 1, {{&spot->centerX, 0}});
    app.step(0.5);
    EXPECT_EQ(spot->centerX, 25);
    EXPECT_EQ(spot->centerY, 100);
    tweens().remove(spot);
    app.step(1);
    EXPECT_EQ(spot->centerX, 25);
}

TEST_F(DisplayTree, AnEmitterAdvancedAtOnceStartsFullAndGlowsOnItsRing) {
    auto config = EmitterConfig::fromXml(R"(<emitter maxParticles="200" maxRadius="30" minRadius="35"/>)").value();
    config.startColor = config.endColor = ParticleColor::fromRgb(0x00FF00);
    const auto emitter = root.add<RadialEmitter>(config, Texture::fromPixels({4, 4, 0xFFFFFFFF}));
    emitter->setPosition(50, 50);
    emitter->start();
    emitter->advance(200);
    EXPECT_NEAR(emitter->numParticles(), 200, 2);
    // The point lies 32 to the right of the centre, between the radii of 30 and 35; the centre
    // itself must stay dark.
    EXPECT_TRUE(shows(82, 50, 0x00FF00));
    EXPECT_TRUE(shows(50, 50, 0x000000));
    emitter->stop();
    app.step(config.lifespan);
    EXPECT_EQ(emitter->numParticles(), 0);
}

TEST(Noise, RepeatsForASeedAndTiles) {
    for (const bool fractal : {true, false}) {
        NoiseSettings settings{300, 100, 70, 45, 2, 0, fractal};
        const auto grid = gradientNoise(settings);
        EXPECT_EQ(grid, gradientNoise(settings));
        // A flat grid would pass the checks of the edges below, so the values must first be shown
        // to vary.
        EXPECT_GT(std::ranges::max(grid) - std::ranges::min(grid), 100);
        // The grid is stored row by row, so these are the first and last pixel of a row. They are
        // neighbours once tiled, not the same point, hence close rather than equal.
        for (std::size_t y = 0; y < 100; ++y) EXPECT_NEAR(grid[y * 300], grid[y * 300 + 299], 12);
        for (std::size_t x = 0; x < 300; ++x) EXPECT_NEAR(grid[x], grid[99 * 300 + x], 16);
        settings.seed = 1;
        EXPECT_NE(grid, gradientNoise(settings));
    }
}

}  // namespace
