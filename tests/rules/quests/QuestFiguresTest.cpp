// A player's quest whose card or length a save could not hold is refused at its load with a line that names the
// figure, so that the game never comes to write a save it would have to cut.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "rules/quests/QuestSettings.h"
#include "rules/quests/StoryMod.h"
#include "rules/quests/StoryPart.h"
#include "rules/save/SaveBounds.h"
#include "support/PlayedGame.h"
#include "support/RulesTest.h"

// A namespace of its own: the tests of a folder are built as one unit.
namespace quest_figures {

using nlohmann::json;
using testing::HasSubstr;

class QuestFigures : public RulesTest {
protected:
    QuestFigures() {
        LoadDatabases();
        Save::liveShipRecord = ShipData::StartShip;
        Game::eQuestInitialCount = 0;
        StoryMod::DropPlayerQuests();
        file = json::parse(
            engine::files::read(RulesTest::AssetsFolder() + "/../docs/example-mod/Quest1.json", engine::limits::kSave)
                .content);
    }

    json WithCard(const json& figures) const {
        json changed = file;
        json card = {{"Type", "TransferGoods"}, {"HomeStation", "Lem Hub"}, {"TargetStation", "Lem Hub"}};
        card.update(figures);
        changed["questParts"][1]["task_on_station"] = card;
        return changed;
    }

    /// The quest with its first step repeated up to `count` steps.
    static json WithSteps(json quest, int count) {
        json& steps = quest["questParts"];
        while (std::ssize(steps) < count) steps.push_back(steps.front());
        return quest;
    }

    /// What saving says once the player has taken each loaded quest's card and stands at the end of the quest:
    /// nothing when the game is saved whole.
    static std::string SavingAtTheEndSays() {
        Save::MakeLive(PlayedGame(123));
        for (std::size_t i = 0; i < Game::eQuests.size(); ++i) {
            const StorySteps& steps = *Game::eQuests[i];
            for (const StoryPart& step : steps) {
                if (step.task_on_station) save()._progress.missions.push_back(step.task_on_station);
            }
            save()._quests.SaveQuestStep(Game::eQuestsSettings[i].ID, static_cast<int>(steps.size()));
        }
        testing::internal::CaptureStderr();
        EXPECT_TRUE(save().SaveGame(3));
        return testing::internal::GetCapturedStderr();
    }

    json file;
};

TEST_F(QuestFigures, AFigureASaveCannotHoldRefusesTheQuestWithALineNamingIt) {
    const std::tuple<json, const char*> refused[] = {
        {WithCard({{"TargetGoodsCount", SaveBounds::kMostMissionGoods + 1}}), "\"TargetGoodsCount\" is 10001"},
        {WithCard({{"TargetGoodsCount", -3}}), "\"TargetGoodsCount\" is -3"},
        {WithCard({{"TargetGoodsCount", 1e12}}), "\"TargetGoodsCount\" is 1000000000000"},
        {WithCard({{"TargetShipHull", 1.5}}), "\"TargetShipHull\" is 1.5"},
        {WithCard({{"TargetShipHull", -0.25}}), "\"TargetShipHull\" is -0.25"},
        {WithCard({{"TargetShipHull", "whole"}}), "\"TargetShipHull\" is NaN"},
        {WithCard({{"Reward", -500}}), "\"Reward\" is -500"},
        {WithSteps(file, SaveBounds::kMostQuestStep + 1), "\"questParts\" has 1001 steps"},
    };
    int number = 0;
    for (const auto& [quest, reason] : refused) {
        const std::string name = "Quest" + std::to_string(++number) + ".json";
        testing::internal::CaptureStderr();
        EXPECT_FALSE(StoryMod::LoadStoryMod(quest, true, name)) << reason;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::AllOf(HasSubstr(name), HasSubstr(reason)));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_EQ(SavingAtTheEndSays(), "") << reason;
        StoryMod::DropPlayerQuests();
    }
}

// The most that a quest may ask for is what a save holds, and a larger reward is cut to the most a card pays: a game
// that carries such a card, or stands at the end of so long a quest, is saved without a fault.
TEST_F(QuestFigures, TheMostAQuestMayAskForIsSavedWhole) {
    const json edge = WithSteps(
        WithCard({{"TargetGoodsCount", SaveBounds::kMostMissionGoods}, {"TargetShipHull", 0}, {"Reward", 3e9}}),
        SaveBounds::kMostQuestStep);
    ASSERT_TRUE(StoryMod::LoadStoryMod(edge, true, "Quest9.json"));
    EXPECT_EQ(Game::eQuests.back()->at(1).task_on_station->Reward, 100'000) << "a reward above the most pays the most";
    EXPECT_EQ(SavingAtTheEndSays(), "");
    EXPECT_EQ(SaveBounds::CutToBounds(save()), "");
}

}  // namespace quest_figures
