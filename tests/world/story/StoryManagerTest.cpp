/*
 * Drives StoryManager without the running game: actions and answers go over the bus, time passes
 * through Update, and the results are read from the step number, the recorded dialog lines and the
 * save. The main story is played from its shipped steps, the side quest from a small one written
 * out below. Managers in different slots hear the same bus, so several tests check that each
 * reacts only to what is meant for it.
 */
#include "world/story/StoryManager.h"

#include <nlohmann/json.hpp>
#include <set>

#include "rules/common/Reward.h"
#include "rules/common/lang.h"
#include "rules/quests/AnswerIds.h"
#include "rules/quests/MainStory.h"
#include "rules/quests/QuestSettings.h"
#include "rules/quests/StoryMod.h"
#include "world/SilentWorldTest.h"

namespace {

using namespace ButtonNames;
using nlohmann::json;

// Time goes in single seconds because tick steps are counted update by update.
void Play(StoryManager& engine, int seconds) {
    for (int i = 0; i < seconds; ++i) engine.Update(1);
}

void Answer(int quest, int id) {
    bus.emit(Events::DIALOG_BUTTON_END_TOUCH, DialogAnswer{quest, id});
}

using MainStoryTest = SilentWorldTest;

TEST_F(MainStoryTest, DecliningTheLessonsLeadsToMarcus) {
    StoryManager story(StoryManager::MainStoryID);
    Play(story, 1);
    ASSERT_EQ(lines.size(), 2U);
    const int decline = lines[1].Answers().at(1).id;

    // Neither an id that this dialog does not offer nor the right id under another quest's number
    // may move the story.
    Answer(0, AnswerIds::EVENT_ANSWER_A);
    Answer(7, decline);
    EXPECT_EQ(story.storyQuestID, 0);
    Answer(0, decline);
    EXPECT_EQ(lines.back().showTimeSec, 20);
    SendAction(BUTTON_ACTION_DIALOG_COMPLETE);
    EXPECT_EQ(save()._progress.storyQuestID, MainStory::CampaignStart);
    EXPECT_EQ(lines.back().Name, text("DragTraderName"));
    EXPECT_FALSE(story.CardForStation("Lem Hub"));
    EXPECT_TRUE(story.CardForStation("Meridian City"));
}

TEST_F(MainStoryTest, PlaysFromTheFirstStepToTheLast) {
    std::vector<std::string> ships;
    // Subscribed before the story exists, so that ships of the first step are counted too.
    subscriptions += bus.on(Events::SPAWN_SHIP, [&](const ShipSpawn& ship) { ships.push_back(ship.Name); });
    StoryManager story(StoryManager::MainStoryID);
    Play(story, 1);

    std::vector<int> rewards;
    for (int step = 0; step < 71; ++step) {
        ASSERT_EQ(story.storyQuestID, step);
        const StoryPart& part = *story.CurrentStep();
        if (part.task_on_station) rewards.push_back(part.task_on_station->Reward);
        // Controls to be held are pressed first and kept for four seconds; the actions sent
        // afterwards complete the step.
        for (const std::string& control : part.buttons_task_hold) SendPress(control);
        if (!part.buttons_task_hold.empty()) Play(story, 4);
        // Sent in reverse, which shows that a step with several actions does not depend on their
        // order.
        std::for_each(part.buttons_task.rbegin(), part.buttons_task.rend(), SendAction);
    }
    EXPECT_FALSE(story.CurrentStep());
    // The save stays at the last step, 70, although the manager has no current step any more.
    EXPECT_EQ(save()._progress.storyQuestID, 70);
    EXPECT_EQ(rewards, (std::vector{100'000, 100'000, 30'000, 360'000, 700'000, 0}));
    // The set drops repeated names: seven different ships, however often each is spawned.
    EXPECT_EQ(std::set(ships.begin(), ships.end()).size(), 7U);
}

TEST_F(MainStoryTest, AHoldMustBeAloneAndLastTwoChecks) {
    save()._progress.storyQuestID = 1;
    StoryManager story(StoryManager::MainStoryID);
    SendPress(BUTTON_ENGINE_LEFT);
    Play(story, 1);
    SendPress(BUTTON_ENGINE_RIGHT);
    Play(story, 6);
    EXPECT_EQ(story.storyQuestID, 1);
    // Six seconds of holding did not move the step; this action does so at once, without another
    // update.
    SendAction(BUTTON_ENGINE_RIGHT);
    EXPECT_EQ(story.storyQuestID, 2);
}

TEST_F(MainStoryTest, ALoadedLessonIsRetoldOnceAndThenOnlyRemindedOf) {
    save()._progress.storyQuestID = 18;
    StoryManager story(StoryManager::MainStoryID);
    Play(story, 1);
    EXPECT_EQ(lines.size(), 4U);

    SendAction(BUTTON_CLICK_TURN_ON_MODULE);
    Play(story, 31);
    // Two more lines in 31 seconds, not the four of the first telling.
    EXPECT_EQ(lines.size(), 6U);
    SendAction(BUTTON_CLICK_CHANGE_MODULE_PRIORITY);
    EXPECT_EQ(story.storyQuestID, 18) << "thirty ticks have pushed the first action out of the history";
}

class SideQuestTest : public SilentWorldTest {
protected:
    static constexpr int kId = 77;

    SideQuestTest() {
        Game::eQuestInitialCount = 0;
        StoryMod::DropPlayerQuests();
        // Step 0 waits five ticks and fails on A and B together, step 1 is the checkpoint, and
        // step 2 carries the questID that answers lead to. The names are written without the
        // BUTTON_ that the sent actions have. The ID must equal kId.
        StoryMod::LoadStoryMod(json::parse(R"({"settings": {"ID": 77, "Reward": 5000, "KarmaReward": 3}, "questParts": [
            {"completeAction": "TIME_TICK_5", "failureActions": "A;B", "dialogText": [{"text": "Wait here."}]},
            {"completeAction": "GO", "isCheckPoint": true},
            {"completeAction": "TIME_TICK_1", "questID": 2}]})"),
                               false);
        subscriptions += bus.on(Events::SHOW_REWARD, [this](const Reward& shown) { toasts.push_back(shown); });
    }

    static const QuestSettings& quest() { return *QuestSettings::Find(kId); }

    // Members are built before the constructor's body runs, so both managers exist before the
    // quest is loaded and take it up only through StartQuest.
    StoryManager first{0};
    StoryManager second{1};
    std::vector<Reward> toasts;
};

TEST_F(SideQuestTest, EndsOnItsOwnTickPaysAndFreesItsSlot) {
    second.StartQuest(quest());
    Play(second, 1);
    // The last number is the slot: a tick of slot 0 must not advance the quest in slot 1.
    SendAction("BUTTON_TIME_TICK_5_0");
    Play(second, 4);
    EXPECT_EQ(second.storyQuestID, 0);
    // The sixth update: one to begin the step, then five ticks.
    Play(second, 1);
    SendAction("BUTTON_GO");
    Play(second, 1);

    EXPECT_FALSE(second.storyTasks);
    EXPECT_EQ(save()._quests.questsActiveID[1], kNoQuest);
    EXPECT_TRUE(save()._quests.FindQuestSaveData(kId)->isCompleted);
    EXPECT_EQ(save()._cargo->balance, CargoData::kStartBalance + 5000);
    EXPECT_EQ(save()._extra.karma, 3);
    EXPECT_EQ(toasts.at(0).credits, 5000);
}

TEST_F(SideQuestTest, FailsOnAllItsFailureActionsAndRunsAgainInAnotherSlot) {
    first.StartQuest(quest());
    Play(first, 1);
    SendAction("BUTTON_A");
    // One of the two failure actions is not enough.
    Play(first, 2);
    EXPECT_TRUE(first.storyTasks);
    SendAction("BUTTON_B");
    Play(first, 2);
    EXPECT_FALSE(first.storyTasks);
    EXPECT_EQ(toasts.at(0).title, text("MissionFailed"));

    StoryManager third(2);
    third.StartQuest(quest());
    Play(third, 6);
    EXPECT_EQ(third.storyQuestID, 1);
}

TEST_F(SideQuestTest, TakesOnlyItsOwnAnswers) {
    first.StartQuest(quest());
    Play(first, 1);
    Answer(0, 2);
    Answer(-1, 2);
    // For the right quest, -1 is ignored, while 9 further down, which no step carries, ends the
    // quest.
    Answer(kId, -1);
    EXPECT_EQ(first.storyQuestID, 0);
    Answer(kId, 2);
    EXPECT_EQ(first.storyQuestID, 2);
    Answer(kId, 9);
    EXPECT_FALSE(first.storyTasks);
}

TEST_F(SideQuestTest, ResumesAtItsCheckpointOrElseFromItsFirstLine) {
    // Slot 1 names a quest that does not exist; resuming has to free the slot and drop its saved
    // progress.
    save()._quests.questsActiveID = {kNoQuest, 404, kId};
    save()._quests.SaveQuestStep(404, 1);
    second.ResumeFromSave();
    EXPECT_EQ(save()._quests.questsActiveID[1], kNoQuest);
    EXPECT_TRUE(save()._quests.Quests.empty());

    // The constructor alone picks up the quest saved for slot 2. No step is stored for it, so it
    // begins with its first line.
    StoryManager third(2);
    Play(third, 6);
    EXPECT_EQ(lines.at(0).text, "Wait here.");
    SendAction("BUTTON_GO");
    // GO had moved the quest on to step 2, yet resuming returns to the checkpoint at step 1.
    third.ResumeFromSave();
    EXPECT_EQ(third.storyQuestID, 1);
}

}  // namespace
