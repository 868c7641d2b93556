/*
 * Checks the refusals that stop a jump, each given as a message key or as an empty optional when
 * the jump may go on. Speed, route, power and fuel are tested apart and then in the order in which
 * the drive reports them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "rules/flight/Refusals.h"

namespace {

using Key = std::optional<std::string_view>;

TEST(JumpRefusalTest, TheButtonWantsTheShipAtRestAndTheDriveLetsAFramesDriftPass) {
    struct Case {
        JumpCheck by;
        double speed, speedX, speedY;
        Key refusal;
    };
    // The button accepts no speed at all. The drive looks at each axis alone with a limit of 1
    // either way, so 0.9 on both passes although the combined speed is 1.27.
    const Case cases[] = {
        {JumpCheck::Button, 0, 0, 0, std::nullopt},        {JumpCheck::Button, 0.01, 0.01, 0, "WarpSpeedError"},
        {JumpCheck::Drive, 1.27, 0.9, 0.9, std::nullopt},  {JumpCheck::Drive, 1, -1, 0, std::nullopt},
        {JumpCheck::Drive, 1.1, 1.1, 0, "WarpSpeedError"}, {JumpCheck::Drive, 1.1, 0, -1.1, "WarpSpeedError"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JumpSpeedRefusal(c.by, c.speed, c.speedX, c.speedY), c.refusal) << c.speedX << ", " << c.speedY;
    }
    EXPECT_EQ(StandStillRefusal(0.5), "WarpSpeedError");
    EXPECT_EQ(StandStillRefusal(0), std::nullopt);
}

// Each line removes the fault reported by the one before, which brings out the next in order.
TEST(JumpRefusalTest, TheDriveNamesTheFirstOfRouteSpeedAndPower) {
    EXPECT_EQ(JumpRefusal({false, 5, 5, 0, false}), "WarpRouteError");
    EXPECT_EQ(JumpRefusal({true, 5, 5, 0, false}), "WarpSpeedError");
    EXPECT_EQ(JumpRefusal({true, 0, 0, 0, false}), "WarpOffError");
    EXPECT_EQ(JumpRefusal({true, 0.5, 0.5, 0, true}), std::nullopt);
}

TEST(JumpRefusalTest, TheChargeStopsWithoutTheLegsFuel) {
    EXPECT_EQ(JumpFuelRefusal(true, 2, 2), std::nullopt);
    EXPECT_EQ(JumpFuelRefusal(true, 2, 1.9), "WarpFuelError");
    // Exactly enough fuel will do, but a leg that needs none is refused even with 10 in the tank.
    EXPECT_EQ(JumpFuelRefusal(true, 0, 10), "WarpFuelError");
    EXPECT_EQ(JumpFuelRefusal(false, 2, 10), "WarpFuelError");
}

TEST(JumpRefusalTest, FightersStillOutAreWarnedOfButDoNotStopTheCharge) {
    EXPECT_EQ(FightersOutWarning(0), std::nullopt);
    EXPECT_EQ(FightersOutWarning(1), "FightersWarpError");
    EXPECT_EQ(JumpRefusal({true, 0, 0, 0, true}), std::nullopt);
}

}  // namespace
