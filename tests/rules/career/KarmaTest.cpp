/*
 * Checks how single deeds change karma, that it stops at 100, and how bad karma eases with play
 * time. Both rules write to the karma in the save, and WearOff also moves the caller's time mark.
 */
#include "rules/career/Karma.h"

#include "rules/common/lang.h"
#include "support/RulesTest.h"

namespace {

using KarmaTest = RulesTest;
using Karma::Deed;

TEST_F(KarmaTest, GoodTurnsRaiseItAndCrimesLowerItWithinItsBounds) {
    struct Case {
        Deed deed;
        int karma;
    };
    const Case cases[] = {
        {Deed::PirateGangBeaten, 2},      {Deed::LookedAway, -1},  {Deed::CivilianSaved, 1},
        {Deed::ExplorerSaved, 3},         {Deed::PilotAided, 1},   {Deed::DistressedPilotKilled, -3},
        {Deed::StayedOutOfLawsFight, -2}, {Deed::SidedWithLaw, 2}, {Deed::SidedWithPirates, -2},
        {Deed::PoliceAttacked, -1},
    };
    for (const Case& c : cases) {
        // Starting from zero each time shows the change made by one deed alone.
        save()._extra.karma = 0;
        Karma::Credit(c.deed);
        EXPECT_EQ(save()._extra.karma, c.karma) << static_cast<int>(c.deed);
    }
    // Depends on the order of the table: the last deed in it costs one point.
    EXPECT_EQ(messages.back().msg, text("KarmaChanged") + "-1");

    save()._extra.karma = 99;
    Karma::Credit(Deed::ExplorerSaved);
    EXPECT_EQ(save()._extra.karma, 100);
}

TEST_F(KarmaTest, BadKarmaWearsOffAPointForEachEightMinutesOfPlay) {
    save()._extra.karma = -2;
    double lastEased = 100;
    // 580 is exactly 480 seconds after the mark at 100, which is not yet enough; 581 is.
    Karma::WearOff(580, lastEased);
    EXPECT_EQ(save()._extra.karma, -2);
    Karma::WearOff(581, lastEased);
    EXPECT_EQ(save()._extra.karma, -1);
    EXPECT_EQ(lastEased, 581);
    // Only 419 seconds have passed since 581.
    Karma::WearOff(1000, lastEased);
    EXPECT_EQ(save()._extra.karma, -1);

    save()._extra.karma = 5;
    Karma::WearOff(2000, lastEased);
    EXPECT_EQ(save()._extra.karma, 5);
    // The mark moves even while karma is good, so that time is not saved up for later.
    EXPECT_EQ(lastEased, 2000);
}

}  // namespace
