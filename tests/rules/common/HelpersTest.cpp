/*
 * Pins the small rules helpers at their edge cases, from angles and digit grouping to answer
 * parsing and task delays. The plain TEST cases call functions that need no game state. The
 * Vocabulary cases run on the RulesTest fixture, and some depend on its random pointer or its
 * saved clock.
 */
#include "engine/core/Numbers.h"
#include "rules/common/CharacterType.h"
#include "rules/common/MathE.h"
#include "rules/common/Rndm.h"
#include "rules/common/StringSupport.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/TimeSpan.h"
#include "support/RulesTest.h"

TEST(MathE, TurnsTakeTheShortWayRound) {
    EXPECT_NEAR(MathE::TwoAngles(0.1, 6.2), 0.183, 1e-3);
    // Whole turns drop out first, which leaves 0.1 and 0.2; the first less the second is -0.1.
    EXPECT_NEAR(MathE::TwoAngles(0.1 + 3 * kTwoPi, 0.2 - kTwoPi), -0.1, 1e-9);
    // 0 - pi would be -pi, yet an exact half turn comes back positive.
    EXPECT_EQ(MathE::TwoAngles(0, kPi), kPi);
    EXPECT_NEAR(MathE::TwoAnglesSign(0.1, 6.2), -0.183, 1e-3);
    EXPECT_NEAR(MathE::TwoAngles2(0.1, 6.2), 0.183, 1e-3);
}

TEST(MathE, StraightRightIsAFullTurn) {
    EXPECT_EQ(MathE::CalcAngle(0, 1, 0, 0), kTwoPi);
    EXPECT_EQ(MathE::CalcAngle(0, 0, 0, 1), kPi / 2);
    EXPECT_EQ(MathE::CalcAngle(0, -1, 0, 0), kPi);
    EXPECT_EQ(MathE::CalcAngle(0, 0, 0, 0), kPi);
}

TEST(MathE, ErrorFunctionKeepsItsBound) {
    for (const double x : {-2.0, -0.3, 0.0, 0.7, 3.0}) EXPECT_NEAR(MathE::erf(x), std::erf(x), 1.5e-7);
}

TEST(StringSupport, GroupsDigits) {
    using StringSupport::PriceAddDots;
    EXPECT_EQ(PriceAddDots(999, "CR"), "999CR");
    EXPECT_EQ(PriceAddDots(-150'000, ""), "-150,000");
    // The value must not pass through a signed 32-bit integer, where it would become -1.
    EXPECT_EQ(PriceAddDots(UINT32_MAX, " CR"), "4,294,967,295 CR");
    EXPECT_EQ(StringSupport::zeroPad("7", 3), "007");
    EXPECT_EQ(StringSupport::zeroPad("123", 2), "123");
}

TEST(TimeSpan, PartsCarryTheSignOfTheSpan) {
    for (const int sign : {1, -1}) {
        const auto span = TimeSpan::fromSeconds(sign * (31 * 86'400 + 2 * 3'600 + 3 * 60 + 4.5));
        EXPECT_EQ((std::vector{span.days(), span.hours(), span.minutes(), span.seconds(), span.milliseconds()}),
                  (std::vector{sign * 31, sign * 2, sign * 3, sign * 4, sign * 500}));
    }
}

using Vocabulary = RulesTest;

TEST_F(Vocabulary, KeysMatchExactlyOrGiveTheFallback) {
    EXPECT_EQ(SystemSafety::getType("High"), SystemSafety::High);
    EXPECT_EQ(SystemSafety::getType("high"), SystemSafety::Anarchy);
    EXPECT_EQ(CharacterType::GetChar("Dr. Landau"), CharacterType::drLandau);
    EXPECT_EQ(CharacterType::GetChar("drLandau"), CharacterType::None);
}

TEST_F(Vocabulary, APortraitCostsADraw) {
    EXPECT_EQ(CharacterType::Henry->GetImage(), "char_Pirate");
    // Holds only if the pointer starts at 0 and picking the portrait makes a single draw.
    EXPECT_EQ(Rndm::pointer(), 1U);
}

TEST_F(Vocabulary, AMalformedAnswerStillCountsTowardsTheThree) {
    // The pair 2=a=b is dropped but still uses one of the three places, so 99997=No is the last
    // one read and 4=Fourth is ignored.
    const auto answers = DialogText{.options = "1=Yes;2=a=b;99997=No;4=Fourth;"}.Answers();
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[1].id, 99997);
    EXPECT_EQ(answers[1].label, "No");
}

TEST_F(Vocabulary, ATaskIsDueOnlyAfterItsDelay) {
    save()._progress.timeSpentInGame = 100;
    // Must be made after the clock is set, since its 30 seconds run from 100; at exactly 130 it is
    // not yet due.
    MissionTask task;
    task.delaySec = 30;
    save()._progress.timeSpentInGame = 130;
    EXPECT_FALSE(task.TimeOver());
    save()._progress.timeSpentInGame = 130.5;
    EXPECT_TRUE(task.TimeOver());
}
