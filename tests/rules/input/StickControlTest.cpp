/*
 * Checks how a finger drag and a gamepad position become the static X, Y, R and Angle of
 * StickControl.
 */
#include <cmath>

#include "rules/input/StickControl.h"

#include <gtest/gtest.h>

#include "engine/core/Numbers.h"

namespace {

TEST(StickControl, AFingerIsClampedToTheRimAndReversedWhileDrunk) {
    struct Case {
        double dx, dy, drunk, x, y, r, angle;
    };
    // clang-format off
    const Case cases[] = {
        {0,   0,  0,  0,    0,   0,   kPi},
        {15,  0,  50, 0.5,  0,   0.5, kTwoPi},
        {-30, 40, 0,  -0.6, 0.8, 1,   std::atan2(40, -30)},
        {15,  0,  51, 0.5,  0,   0.5, 3 * kPi},
        {60,  0,  51, -1,   0,   1,   3 * kPi},
    };
    // clang-format on
    for (const Case& each : cases) {
        // The rim is 30 from the centre. An offset of (-30, 40) is 50 long and shrinks to (-0.6,
        // 0.8) with R at 1, while 15 gives 0.5.
        StickControl::Drag(100, 200, 100 + each.dx, 200 + each.dy, 30, each.drunk);
        EXPECT_NEAR(StickControl::X, each.x, 1e-9) << each.dx;
        EXPECT_NEAR(StickControl::Y, each.y, 1e-9) << each.dx;
        EXPECT_NEAR(StickControl::R, each.r, 1e-9) << each.dx;
        EXPECT_NEAR(StickControl::Angle, each.angle, 1e-9) << each.dx;
    }
}

TEST(StickControl, AGamepadIsNotClampedAndOnlyADeflectionIsAnnounced) {
    int deflections = 0;
    StickControl::onDeflected = [&] { ++deflections; };
    StickControl::InjectPos(0, 0);
    StickControl::InjectPos(1, 1);
    // The static callback refers to a local counter, so it must be cleared before the test
    // returns.
    StickControl::onDeflected = nullptr;
    EXPECT_DOUBLE_EQ(StickControl::R, std::sqrt(2));
    EXPECT_EQ(deflections, 1);
}

}  // namespace
