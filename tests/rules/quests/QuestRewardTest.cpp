/*
 * Pays out quests and checks the three places a payment shows: the balance, the karma and the
 * toast, which the fixture records from the SHOW_REWARD event.
 */
#include "rules/quests/QuestReward.h"

#include "rules/common/Reward.h"
#include "rules/quests/QuestSettings.h"
#include "support/MissionTest.h"

namespace {

class QuestRewardTest : public MissionTest {
protected:
    QuestRewardTest() {
        subscriptions +=
            bus.on(Events::SHOW_REWARD, [this](const Reward& reward) { toasts.push_back(reward.credits); });
    }

    std::vector<std::int64_t> toasts;
};

TEST_F(QuestRewardTest, AQuestEndedInFlightLeavesTheWingmenTheirShare) {
    QuestSettings quest;
    quest.Reward = 100'000;
    quest.KarmaReward = 2;
    hold().balance = 0;
    HireHarmlessWingman();

    EXPECT_EQ(PayQuest(quest, false), 100'000);
    // The flag marks a quest ended in flight. The wingman's share is then 3,200 of 100,000, while
    // the karma is paid in full both times, 2 + 2.
    EXPECT_EQ(PayQuest(quest, true), 96'800);
    EXPECT_EQ(hold().balance, 196'800U);
    EXPECT_EQ(save()._extra.karma, 4);
    EXPECT_EQ(toasts, (std::vector<std::int64_t>{100'000, 96'800}));
}

TEST_F(QuestRewardTest, AQuestWithoutCreditsShowsNoToastButMovesTheKarma) {
    QuestSettings quest;
    quest.KarmaReward = -3;
    EXPECT_EQ(PayQuest(quest, false), 0);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(save()._extra.karma, -3);
}

}  // namespace
