/*
 * Checks with small tables how much of a returning drone's load the hold takes and why a drone may
 * be refused.
 */
#include "rules/goods/DroneReturn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

TEST(DroneReturnTest, TheHoldTakesWhatFitsBesideTheDronesOwnBerth) {
    struct Case {
        int freeSpace;
        bool mustBrake;
        int load, taken;
    };
    // Without braking one unit stays reserved for the drone, so 4 free take 3. When it must brake,
    // all 4 are filled.
    const Case cases[] = {
        {10, false, 4, 4}, {4, false, 4, 3}, {1, false, 4, 0}, {0, false, 4, 0},
        {4, true, 4, 4},   {2, true, 4, 2},  {0, true, 4, 0},  {-1, false, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeSpace << " free, braking " << c.mustBrake);
        EXPECT_EQ(DroneReturn::GoodsTaken(c.freeSpace, c.mustBrake, c.load), c.taken);
    }
}

TEST(DroneReturnTest, ADroneStowsOnlyWithRoomAndWithoutBraking) {
    EXPECT_EQ(DroneReturn::StowRefusal(1, false), std::nullopt);
    EXPECT_EQ(DroneReturn::StowRefusal(1, true), "DroneErrorDamaged");
    EXPECT_EQ(DroneReturn::StowRefusal(0, false), "DroneErrorNoSpace");
    // Missing room is reported before damage.
    EXPECT_EQ(DroneReturn::StowRefusal(0, true), "DroneErrorNoSpace");
}

}  // namespace
