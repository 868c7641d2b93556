/*
 * Tests the rules of driving on a planet: gravity, appearance, generated ground and drilling.
 * Ground is checked first as one generated group of levels, then as a Terrain that joins groups
 * while a point moves along it. The drill is advanced in small time steps, and its state carries
 * over from one run to the next within a test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/save/ExtraData.h"
#include "rules/surface/Drill.h"
#include "rules/surface/PlanetGenInfo.h"
#include "rules/surface/PlanetVisual.h"
#include "rules/surface/Terrain.h"
#include "support/RulesTest.h"

namespace {

using SurfaceRules = RulesTest;

/// The first thing that comes of drilling on for that long.
Drill::Outcome RunDrill(Drill& drill, double seconds, const Drill::Stance& stance) {
    // An eighth of a second is exact in binary, so the steps add up without drift. A duration is
    // rounded up to whole steps: 0.1 seconds still runs one.
    constexpr double kStep = 0.125;
    for (double time = 0; time < seconds; time += kStep) {
        if (const auto outcome = drill.Update(kStep, stance).outcome; outcome != Drill::Outcome::None) return outcome;
    }
    return Drill::Outcome::None;
}

TEST_F(SurfaceRules, GravityIsSqueezedIntoWhatCanBeDriven) {
    // A quarter of normal gravity gives half of 9, but doubling it adds less than one, and even 48
    // gives only 13.
    const std::pair<double, double> cases[] = {{0.01, 1}, {0.25, 4.5}, {1, 9}, {2, 9.923}, {48, 13}};
    for (const auto& [own, driven] : cases) {
        PlanetGenInfo info;
        info.gravity = own;
        EXPECT_NEAR(info.WorldGravity(), driven, 0.001) << own;
    }
}

TEST_F(SurfaceRules, TheLookFollowsTypeAirAndWarmth) {
    // The tint is weak in the cold, level between 290 and 500 kelvin, and fades again in great
    // heat.
    const std::pair<double, double> tints[] = {{250, 0.1}, {290, 0.8}, {500, 0.8}, {710, 0.45}};
    for (const auto& [kelvin, tint] : tints) EXPECT_NEAR(PlanetVisual::TintStrength(kelvin), tint, 1e-9) << kelvin;

    PlanetGenInfo info;
    info.planetType = PlanetType::planetRocky;
    info.StarTypes = {PlanetType::StarG_WhiteYellow};
    EXPECT_EQ(PlanetVisual::Of(info).Landscape(), "planetBG_rock");
    EXPECT_EQ(PlanetVisual::Of(info).weatherLevel, 4);
    info.surface_difficulty = 0.39;
    info.atmosPercent = 0;
    EXPECT_EQ(PlanetVisual::Of(info).Landscape(), "planetBG_desert");
    EXPECT_EQ(PlanetVisual::Of(info).weatherLevel, PlanetVisual::kNoWeather);
    EXPECT_EQ(std::ranges::count_if(PlanetType::enum_, PlanetGenInfo::CanLandOn), 4);
}

TEST_F(SurfaceRules, GroundRepeatsForItsSeedAndHasNoBottomlessPit) {
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        const auto levels = SurfaceMaker::GenerateSurface(3, 6, 1000, seed, 0.6);
        ASSERT_EQ(levels.size(), 647U);
        EXPECT_EQ(std::count(levels.begin(), levels.begin() + 6, 3U), 6);
        // Levels are unsigned, so ground sinking below zero would wrap to a huge number and fail
        // here.
        EXPECT_LT(std::ranges::max(levels), 5000U);
        EXPECT_EQ(levels, SurfaceMaker::GenerateSurface(3, 6, 1000, seed, 0.6));
    }
}

TEST_F(SurfaceRules, GroupsJoinWithoutAStepInBothDirections) {
    for (const int direction : {1, -1}) {
        Terrain terrain(0, 0.6);
        for (int point = 0; std::abs(point) < 3000; point += direction) {
            // Follow must come first: it has to make the ground ready for 300 points ahead in the
            // direction of travel, or Level throws.
            terrain.Follow(point);
            ASSERT_NO_THROW(terrain.Level(point + 300 * direction));
            // A group is 647 points long. Only at its borders are the two neighbours compared, and
            // they must be equal; the remainder is zero at negative borders too.
            if (point % 647 != 0) continue;
            EXPECT_EQ(terrain.Level(point - 1), terrain.Level(point)) << point;
        }
    }
}

TEST_F(SurfaceRules, TheDrillNeedsAStillLevelRoverAndTimeToRise) {
    const Drill::Stance still{.floorPoint = -1, .height = 27};
    Drill drill;
    drill.Start();
    EXPECT_EQ(RunDrill(drill, 2, still), Drill::Outcome::None);
    // Two seconds are not quite enough; the next step completes the hole.
    EXPECT_EQ(RunDrill(drill, 0.1, still), Drill::Outcome::Completed);
    RunDrill(drill, 1.8, still);
    // After 1.8 seconds the drill is still on its way up, so this start is ignored and five more
    // seconds bring no outcome.
    drill.Start();
    EXPECT_EQ(RunDrill(drill, 5, still), Drill::Outcome::None);

    // Each row changes one value of the still stance: the floor point, the height or the tilt.
    const std::pair<Drill::Stance, Drill::Outcome> upsets[] = {{{0, 27, 0}, Drill::Outcome::Moved},
                                                               {{-1, 31, 0}, Drill::Outcome::Moved},
                                                               {{-1, 27, -0.53}, Drill::Outcome::Tilted}};
    for (const auto& [stance, outcome] : upsets) {
        drill.Start();
        RunDrill(drill, 1, still);
        EXPECT_EQ(RunDrill(drill, 1, stance), outcome);
        // Having been upset after one second, the drill must be fully up again by now, or the next
        // round could not start.
        RunDrill(drill, 1.2, still);
        EXPECT_EQ(drill.Depth(), 0);
    }
}

TEST_F(SurfaceRules, ADepositFillsTheStoreUpToItsLimit) {
    ExtraData store;
    // The reference watches the stored count itself. From 49 one more unit fits, and the limit of
    // 50 turns the second away.
    int& iron = store.materials.at(CraftMaterial::Iron->_id) = 49;
    EXPECT_TRUE(Drill::Collect({CraftMaterial::Iron}, store).stored);
    EXPECT_FALSE(Drill::Collect({CraftMaterial::Iron}, store).stored);
    EXPECT_EQ(iron, 50);
    EXPECT_EQ(Drill::Collect({}, store).material, nullptr);
}

}  // namespace
