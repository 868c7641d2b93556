/*
 * Checks how much integrity an emergency stop or a strained jump takes from the drive, and which
 * jumps count as strained.
 */
#include "rules/flight/DriveWear.h"

#include <gtest/gtest.h>

namespace {

// A hundredth of the maximum 200 is 2. With 1 left, a stop ends at 0 but a jump leaves the 1.
TEST(DriveWearTest, AStopOrAStrainedJumpTakesAHundredthAndAJumpNeverDestroysTheDrive) {
    EXPECT_DOUBLE_EQ(DriveWear::AfterEmergencyStop(50, 200), 48);
    EXPECT_EQ(DriveWear::AfterEmergencyStop(1, 200), 0);
    EXPECT_DOUBLE_EQ(DriveWear::AfterStrainedJump(50, 200), 48);
    EXPECT_EQ(DriveWear::AfterStrainedJump(1, 200), 1);
    EXPECT_EQ(DriveWear::AfterStrainedJump(2, 200), 0);
}

TEST(DriveWearTest, OnlyAnOverchargeOrALegBeyondThePlainRangeStrainsIt) {
    EXPECT_FALSE(DriveWear::JumpStrains(false, 10, 10));
    // A leg equal to the range is still plain.
    EXPECT_TRUE(DriveWear::JumpStrains(false, 10.5, 10));
    EXPECT_TRUE(DriveWear::JumpStrains(true, 1, 10));
}

}  // namespace
