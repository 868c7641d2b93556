/*
 * Plays the planet surface part of the game from end to end: landing, driving, drilling, hopping,
 * crashing and taking off again. The shared fixture gets the rover onto a planet either through a
 * selected body or by handing a description straight to the game root. The tests then send button
 * presses, let game time pass and check the on-screen text, the rover and the save. The surface
 * exists just between a landing and a takeoff, so rover checks have to fall inside that span. One
 * test skips play and checks how a body's description is built, and the last repeats whole visits
 * to measure the memory they leave.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "app/GameRoot.h"
#include "engine/core/Clock.h"
#include "playtest/GameTest.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "support/LiveBytes.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"
#include "world/planets/PlanetSputAst.h"
#include "world/surface/Landing.h"
#include "world/surface/SurfacePhysics.h"
#include "world/surface/UniversePlanet.h"

namespace {

using namespace ButtonNames;

class SurfaceGame : public GameTest {
protected:
    // Dereferences the current planet, so call it only while landed; after a takeoff the instance
    // is null.
    static PlanetCarsManager& Rover() { return *UniversePlanet::getInstance()->CAR_MANAGER; }

    /// Rocky ground that yields iron, with a deposit right under the rover.
    void LandOnDeposit() {
        constexpr int kStartSegment = 2;
        PlanetGenInfo info;
        info.planetType = PlanetType::planetRocky;
        info.StarTypes = {PlanetType::StarG_WhiteYellow, PlanetType::BlackHole, PlanetType::StarN_Magnetar};
        // Pairs by position with StarTypes: the coloured entry belongs to the black hole, the
        // zeros to the two stars beside it.
        info.Halo = {0, 0xFFFF8800, 0};
        info.gravity = 0.875;
        info.materials = {CraftMaterial::Iron};
        while (!Terrain(info.seed, info.surface_difficulty).Resource(kStartSegment)) ++info.seed;
        fixUnseededRandom(2);  // Puts no loose rock under a wheel to nudge the rover off the deposit.
        ASSERT_TRUE(GameRoot::instance->Land(info));
        game.wait(3);
    }

    // Goes the way a player does: picks the first body of this type, announces its index in
    // systemObjects, then requests the landing. The request may be refused, so callers check the
    // planet instance or the message themselves.
    void AskToLandOn(const PlanetType* type) {
        const SystemObjects& bodies = Universe::getInstance()->planetManager->systemObjects;
        const auto body = std::ranges::find(bodies, type, [](const auto& each) { return each->type; });
        ASSERT_NE(body, bodies.end());
        bus.emit(Events::PLANET_SELECTED, static_cast<int>(body - bodies.begin()));
        SendAction(BUTTON_ACTION_PLANET_LANDING);
        game.frame();
    }

    // SendPress begins the hold and SendAction ends it. The extra frame lets the release take
    // effect before the caller checks anything.
    void Hold(ActionName button, double seconds) {
        SendPress(button);
        game.wait(seconds);
        SendAction(button);
        game.frame();
    }
};

TEST_F(SurfaceGame, LandsWithARoverOnSolidGroundAndBringsItsDamageBack) {
    game.set("near", "Venus");
    AskToLandOn(PlanetType::planetHighMetal);
    // Without a planetary vehicle fitted, the request must leave the player in space; the next
    // line fits one.
    EXPECT_FALSE(UniversePlanet::getInstance());
    game.set("slot.14", "PlanetaryVehicle:2E");
    VehicleModule()->integrity = VehicleModule()->integrityMax * 0.58;
    AskToLandOn(PlanetType::planetGasGiantType1);
    EXPECT_TRUE(game.sees("LandingNotAllow"));
    AskToLandOn(PlanetType::planetHighMetal);
    ASSERT_TRUE(UniversePlanet::getInstance());

    const double playTime = Game::PlayTime();
    game.wait(3);
    EXPECT_TRUE(game.sees("FUEL 100%"));
    EXPECT_TRUE(game.sees("HULL 58%"));
    EXPECT_TRUE(game.sees("0m ALT"));
    bus.emit(Events::CAR_SMASH, 10.5);

    // Takeoff needs an unbroken hold of about three seconds: letting go at 2.9 keeps the rover on
    // the planet, while 3.2 is enough. The second hold is written out because its message has to
    // be checked before the release.
    Hold(BUTTON_PLANET_TAKEOFF, 2.9);
    ASSERT_TRUE(UniversePlanet::getInstance());
    // More than five seconds have passed on the surface, yet play time must not have moved.
    EXPECT_EQ(Game::PlayTime(), playTime);
    SendPress(BUTTON_PLANET_TAKEOFF);
    game.wait(3.2);
    EXPECT_TRUE(game.sees("PlanetReadyDepart"));
    SendAction(BUTTON_PLANET_TAKEOFF);
    game.frame();
    EXPECT_FALSE(UniversePlanet::getInstance());
    // The rover landed with 58% and the smash cost three points, so the vehicle module must come
    // back at 55%.
    EXPECT_NEAR(VehicleModule()->integrityPercent(), 0.55, 1e-9);
}

TEST_F(SurfaceGame, DrillsADepositOnce) {
    LandOnDeposit();
    // A gravity of 0.875 is shown cut to two decimals, not rounded up to 0.88.
    EXPECT_TRUE(game.sees("0.87G"));
    game.tap(BUTTON_PLANET_MINING);
    game.wait(2.2);
    EXPECT_TRUE(game.sees(text("PlanetMiningRes") + CraftMaterial::Iron->Name()));
    game.wait(2);
    game.tap(BUTTON_PLANET_MINING);
    game.wait(2.2);
    // The second try on the same spot must fail and leave the stored iron at 1.
    EXPECT_TRUE(game.sees("PlanetMiningFault"));
    EXPECT_EQ(Game::save->_extra.materials.at(CraftMaterial::Iron->_id), 1);

    Hold(BUTTON_PLANET_TAKEOFF, 3.2);
    game.set("materials", "50");
    LandOnDeposit();
    game.tap(BUTTON_PLANET_MINING);
    game.wait(2.2);
    EXPECT_TRUE(game.sees(text("PlanetMaterialMax") + CraftMaterial::Iron->Name()));
}

// Only the black hole shares group 1 with the icy planet, so the red dwarf of group 0 must not
// appear in its sky.
TEST_F(SurfaceGame, TheSkyHoldsTheStarsOfTheBodysGroupEachWithItsOwnHalo) {
    SystemObjects system;
    const auto add = [&](const PlanetType* type, int group) {
        system.push_back(makeRef<PlanetConfig>(type, 0, 0, 300, 1));
        system.back()->group = group;
        return system.back();
    };
    add(PlanetType::StarM_RedDwarf, 0);
    add(PlanetType::planetRocky, 0);
    const auto hole = add(PlanetType::BlackHole, 1);
    const auto planet = add(PlanetType::planetIcy, 1);
    hole->obj = makeRef<PlanetSputAst>(hole->type, 300, 0, 0, 0, 0);
    hole->obj->planet->blackHoleHalo = true;
    hole->obj->planet->blackHoleColor = 0xFF123456;

    const PlanetGenInfo landing = DescribeLanding(*planet, system).value();
    EXPECT_EQ(landing.StarTypes, std::vector{PlanetType::BlackHole});
    EXPECT_EQ(landing.Halo, std::vector{0xFF123456});
    hole->obj->Destroy();
}

TEST_F(SurfaceGame, DrivesHopsAndCrashesUntilTheHullIsGone) {
    LandOnDeposit();
    const double startX = Rover().Center().x;
    Hold(BUTTON_PLANET_RIGHT, 2);
    EXPECT_GT(Rover().Center().x, startX + 40);
    // Two seconds of driving burn four units of fuel; the tolerance covers the odd frame.
    EXPECT_NEAR(Rover().fuel, PlanetCarsManager::fuel_max - 4, 0.1);

    SendPress(BUTTON_PLANET_ENGINES);
    // Each wait adds to the last while the button stays down, giving checks at 4.8, 5.2, 6.8, 7.2
    // and 9.2 seconds. The engines cut out near 5, come back near 7 by themselves, and the second
    // burn is shorter than the first.
    const std::pair<double, bool> battery[] = {{4.8, true}, {0.4, false}, {1.6, false}, {0.4, true}, {2, false}};
    for (const auto& [seconds, running] : battery) {
        game.wait(seconds);
        EXPECT_EQ(Rover().enginesActive, running) << seconds;
    }
    EXPECT_GT(Rover().flyHeight, 20);
    SendAction(BUTTON_PLANET_ENGINES);
    EXPECT_TRUE(game.waitUntil([] { return Rover().flyHeight == 0 || Rover().hull < 100; }, 30));

    // With no hull left, neither driving nor engines may use fuel, but takeoff must still work so
    // the player is not stranded.
    Rover().hull = 0;
    const double fuel = Rover().fuel;
    Hold(BUTTON_PLANET_LEFT, 1);
    Hold(BUTTON_PLANET_ENGINES, 1);
    EXPECT_EQ(Rover().fuel, fuel);
    Hold(BUTTON_PLANET_TAKEOFF, 3.2);
    EXPECT_FALSE(UniversePlanet::getInstance());
}

TEST_F(SurfaceGame, TwentyLandingsLeaveNothingBehind) {
    // Signed, because a visit can free more than it takes and the difference then falls below
    // zero.
    const auto live = [] { return static_cast<std::int64_t>(LiveBytes()); };
    const auto visit = [this](bool landscape) {
        Game::save_settings->_settings2.landscape = landscape;
        const int width = screen::width;
        LandOnDeposit();
        // A landscape visit keeps the screen width; the other kind changes it while landed, and
        // takeoff must restore it.
        EXPECT_EQ(screen::width == width, landscape);
        // Not released before takeoff, so the scene is torn down while the rover is still being
        // driven.
        SendPress(BUTTON_PLANET_RIGHT);
        Hold(BUTTON_PLANET_TAKEOFF, 3.2);
        EXPECT_EQ(screen::width, width);
        EXPECT_EQ(SurfacePhysics::BodyCount(), 0);
        EXPECT_FALSE(Game::VECTOR_SPRITES_LANDING);
    };
    // The first few fill the pools and caches.
    for (const bool landscape : {true, false, true, false}) visit(landscape);
    // Index 0 collects the landscape visits and index 1 the others, ten each, so a leak in one
    // kind is not hidden by the other.
    std::array<std::vector<std::int64_t>, 2> leftBy;
    for (int landing = 0; landing < 20; ++landing) {
        const std::int64_t before = live();
        visit(landing % 2 == 0);
        leftBy[landing % 2].push_back(live() - before);
    }
    // The software renderer keeps to the end of the run each batch of work that it was ever handed beside the ones
    // still at work, about a megabyte each, and on a loaded machine it falls behind now and then and is handed one
    // more: a step in a landing or two. What the allocator keeps of a thread's freed blocks moves a landing's figure
    // by a kilobyte either way. A landing that leaves its scene behind, near three megabytes, stands above two such
    // steps; whatever every landing of a kind leaves, however little, shows in the middle of that kind's figures.
    constexpr std::int64_t kTwoStepsOfTheRenderer = std::int64_t{5} << 19;
    constexpr std::int64_t kLeftByALanding = 4096;
    for (std::vector<std::int64_t>& left : leftBy) {
        EXPECT_LT(std::ranges::max(left), kTwoStepsOfTheRenderer) << "the most that a landing left behind";
        // Puts the sixth smallest of ten figures at index 5. One landing with a megabyte step
        // leaves it near zero, whereas 5000 bytes lost on every landing would pass the check on
        // the maximum but fail here.
        std::ranges::nth_element(left, left.begin() + 5);
        EXPECT_LT(left[5], kLeftByALanding) << "left behind by the middle one of ten landings of a kind";
    }
}

}  // namespace
