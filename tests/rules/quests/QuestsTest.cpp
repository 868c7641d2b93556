/*
 * Loads quests from the modding guide's example files, often after changing a few values, and
 * checks what the game makes of them: limits on rewards, refusal of broken files, and the
 * conditions under which a bar or a flight offers a quest. Loaded quests land in the global lists
 * of Game, where steps and settings of one quest are added together, so the tests read the newest
 * quest from the back of each list. Offers then depend on the live save: story progress, active
 * quests, position, standing and karma.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "rules/career/FactionType.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/StationsStarsMod.h"
#include "rules/quests/BarRumor.h"
#include "rules/quests/QuestSettings.h"
#include "rules/quests/StoryMod.h"
#include "rules/quests/StoryPart.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipType.h"
#include "support/RulesTest.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

json Example(const std::string& file) {
    return json::parse(
        engine::files::read(RulesTest::AssetsFolder() + "/../docs/example-mod/" + file, engine::limits::kSave).content);
}

class Quests : public RulesTest {
protected:
    // The initial count marks how many quests DropPlayerQuests keeps. It is set to 0 first, so
    // that the built-in quests go as well and a test sees only what it loads.
    Quests() {
        LoadDatabases();
        Game::eQuestInitialCount = 0;
        StoryMod::DropPlayerQuests();
        Game::Rumors.clear();
    }

    // A failed load is reported but does not stop the test, because an ASSERT cannot leave a
    // function that returns a value. The list must therefore hold a quest by the time `back` is
    // called.
    QuestSettings& Load(bool isPlayerFile = true) {
        EXPECT_TRUE(StoryMod::LoadStoryMod(file, isPlayerFile));
        return Game::eQuestsSettings.back();
    }

    static bool Offered(const std::string& station = "Thunder Station", double x = 0, double y = 0) {
        return !QuestSettings::BarOffers(station, x, y).empty();
    }

    // A fresh copy for each test. Changes to it count only when made before Load.
    json file = Example("Quest1.json");
};

TEST_F(Quests, TheModdingGuidesExampleLoads) {
    const QuestSettings& quest = Load();
    EXPECT_EQ(quest.SystemName, "Sol");
    EXPECT_EQ(std::tuple(quest.EnemiesCount, quest.AllyCount, quest.Reward), std::tuple(1, 1, 170));
    EXPECT_EQ(quest.MaxEnemyShipCost, ShipType::VERTEX->baseCost);
    const StoryPart& standOff = Game::eQuests.back()->at(1);
    EXPECT_EQ(standOff.shipSpawn.at(1).color, 0xFFFFEA00);
    EXPECT_EQ(standOff.dialogText.at(0).questID, 7001);
    // The constructor emptied the rumours, so the text drawn here has to come from the quest just
    // loaded.
    EXPECT_THAT(BarRumor::Draw("Cooper City")->text, HasSubstr("toll"));

    StationsStarsMod::Load(Example("StarsStations.json"));
    EXPECT_EQ(DBs::GetStation("Keeper's Rest")->systemObject, DBs::GetSystem("Lantern"));
    EXPECT_EQ(DBs::GetPlanets("Lantern").at(0)->dist, 300);
    for (const json& entry : Example("lang/lang_de.json")) EXPECT_TRUE(lang::Find(entry["Name"].get<std::string>()));
}

TEST_F(Quests, OnlyBuiltInQuestsSetRewardsOrTameAliens) {
    file["settings"].update({{"Reward", 480'000}, {"KarmaReward", 5}, {"Lang", "ru"}});
    file["questParts"][1]["shipSpawn"][0]["shipModel"] = "AnglerB";
    // A player's quest gets a small reward from the game instead of the one in its file, 170 in
    // the plain example. Anything up to 250 is therefore folded to 0, which leaves only a reward
    // taken from the file visible.
    const auto summary = [](const QuestSettings& quest) {
        const ShipSpawn& alien = Game::eQuests.back()->at(1).shipSpawn.at(0);
        return std::tuple(quest.Reward > 250 ? quest.Reward : 0, quest.KarmaReward, quest.Lang, alien.shipBehaivor);
    };
    EXPECT_EQ(summary(Load(true)), std::tuple(0, 0, "ru", NPCType::Enemy));
    // The same file is loaded again, and a quest whose ID is already present is refused, so the
    // first one has to go.
    StoryMod::DropPlayerQuests();
    // Even a built-in quest is capped: 480,000 becomes 450,000. In return its language setting is
    // passed over, while a player's file keeps "ru".
    EXPECT_EQ(summary(Load(false)), std::tuple(450'000, 5, "en", NPCType::AllyAFK));
}

TEST_F(Quests, ACardIsCappedAndAnErrandHomeGetsATarget) {
    // Home and target are the same station, which would leave nothing to travel for. Loading picks
    // another target and sets the system to match it, and cuts the 5,000,000 to 100,000.
    file["questParts"][1]["task_on_station"] = {
        {"HomeStation", "Lem Hub"}, {"TargetStation", "Lem Hub"}, {"Reward", 5e6}};
    Load();
    const MissionCard& card = *Game::eQuests.back()->at(1).task_on_station;
    EXPECT_EQ(std::tuple(card.Reward, card.Reputation, card.TargetShipHull), std::tuple(100'000, 0, 1));
    EXPECT_NE(card.TargetStation->Name, "Lem Hub");
    EXPECT_EQ(card.TargetSystem, card.TargetStation->systemObject);
}

TEST_F(Quests, ABrokenFileIsNamedAndSkipped) {
    // Each row gives a JSON pointer, the value put there and a text the message must contain. An
    // empty pointer replaces the whole file. The ID 4294967297 is 2^32 + 1, which would pass for 1
    // if it were squeezed into 32 bits.
    const std::tuple<const char*, json, const char*> breakages[] = {
        {"", json::array(), "not an object"},
        {"/settings", nullptr, "settings"},
        {"/settings/ID", 0, "ID"},
        {"/settings/ID", 4294967297.0, "ID"},
        {"/settings/RequestedQuestIDCompleted", 5, "RequestedQuestIDCompleted"},
        {"/questParts", "soon", "questParts"},
        {"/questParts", json::array({json::object()}), "two steps"},
        {"/questParts/0/failureActions", true, "failureActions"},
        {"/questParts/0/dialogText/0", 3, "dialogText"},
        {"/questParts/0/task_on_station", {{"HomeStation", "Gone"}}, "Gone"},
        {"/questParts/0/task_on_station", {{"HomeStation", "Lem Hub"}, {"TargetSystem", "Lost"}}, "Lost"},
        {"/settings/RandomQuestX", 1e300, "\"RandomQuestX\" is 1e+300"},
        {"/settings/RandomQuestRadius", -5, "\"RandomQuestRadius\" is -5"},
        {"/questParts/0/shipSpawn", json::array({{{"spawnY", 1e18}}}), "\"spawnY\" is 1000000000000000000"},
        {"/questParts/0/shipSpawn", json::array({{{"distanceFromPlayer", "far"}}}), "\"distanceFromPlayer\" is NaN"},
    };
    int number = 0;
    for (const auto& [path, value, reason] : breakages) {
        json broken = file;
        broken[json::json_pointer(path)] = value;
        // A new name per row ties each message to its own file.
        const std::string name = "Quest" + std::to_string(++number);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(StoryMod::LoadStoryMod(broken, true, name));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::AllOf(HasSubstr(name), HasSubstr(reason)));
    }
    // After all the refusals the intact file still loads, and the second load is refused for its
    // repeated ID. One quest in the list shows that no broken file left a part of itself behind.
    Load();
    EXPECT_FALSE(StoryMod::LoadStoryMod(file));
    EXPECT_EQ(Game::eQuests.size(), 1U);
}

TEST_F(Quests, ABarOffersAQuestUntilItIsTakenOrDone) {
    // The list is split at semicolons. The 0 and the empty entries ask for nothing, so quest 9 is
    // the only one required.
    file["settings"]["RequestedQuestIDCompleted"] = "0;;9;";
    Load();
    QuestsSave& progress = save()._quests;
    progress.Quests.push_back({9, true, 5, 0});
    // With quest 9 in the progress, the story alone decides: 68 is too early, 69 opens the offer.
    save()._progress.storyQuestID = 68;
    EXPECT_FALSE(Offered() || QuestSettings::isQuestInSystem("Sol"));
    save()._progress.storyQuestID = 69;
    EXPECT_TRUE(Offered() && QuestSettings::isQuestMarked("Sol"));
    EXPECT_FALSE(Offered("Lem Hub"));

    // All three places are taken by other quests, so there is no room for a new one.
    progress.questsActiveID = {1, 2, 3};
    EXPECT_FALSE(Offered());
    // There is room again, but the quest itself is already active.
    progress.questsActiveID = {kNoQuest, 7001, kNoQuest};
    EXPECT_FALSE(Offered());
    progress.questsActiveID[1] = kNoQuest;
    // No longer active, yet its recorded progress keeps it from being offered a second time.
    progress.SaveQuestStep(7001, 5);
    EXPECT_FALSE(Offered());
}

TEST_F(Quests, RandomQuestsKeepToTheirArea) {
    file["settings"].update({{"isRandomStationQuest", true},
                             {"isRandomSpaceQuest", true},
                             {"RandomSpaceQuestTrigger", "warp"},
                             {"RandomQuestY", 10},
                             {"RandomQuestRadius", 23}});
    QuestSettings& quest = Load();
    // With the centre at (0, 10), the point (16, 21) lies 19.4 away and is inside 23. The point
    // (0, 33) lies exactly 23 away and is already outside.
    EXPECT_TRUE(Offered("Any", 16, 21));
    EXPECT_FALSE(Offered("Any", 0, 33));

    EXPECT_FALSE(QuestSettings::RollSpaceQuest(RandomQuestTrigger::WarpEnd)) << "an absent chance never passes";
    quest.RandomSpaceQuestChance = 1;
    EXPECT_EQ(QuestSettings::RollSpaceQuest(RandomQuestTrigger::WarpEnd), &quest);
    EXPECT_FALSE(QuestSettings::RollSpaceQuest(RandomQuestTrigger::PlanetScan));
    // The chance is still 1 and the trigger fits, so the refusal comes from the position alone.
    save()._player.secXf += 1;
    EXPECT_FALSE(QuestSettings::RollSpaceQuest(RandomQuestTrigger::WarpEnd));
}

TEST_F(Quests, StandingIsAskedForBeforeKarma) {
    file["settings"].update({{"Faction", "TradeFederation"}, {"FactionMinRep", 30}});
    const QuestSettings& quest = Load();
    // Standing and karma both fall short here, and standing is named first. Reputation earned at
    // one station counts towards the standing asked for, and a karma of exactly -20 is enough.
    save()._extra.karma = -21;
    EXPECT_EQ(quest.CheckRequirements(), QuestRefusal::StandingTooLow);
    save()._progress.AddStationReputation("Thunder Station", 30);
    EXPECT_EQ(quest.CheckRequirements(), QuestRefusal::KarmaTooLow);
    save()._extra.karma = -20;
    EXPECT_EQ(quest.CheckRequirements(), QuestRefusal::None);

    EXPECT_EQ(QuestSettings::GetDifficulty(100'000, 250'000, false), QuestDifficulty::VeryHard);
    EXPECT_EQ(QuestSettings::GetDifficulty(100'000, 60'000, false), QuestDifficulty::Easy);
    // With the last flag set the answer is Normal, although the second figure of 0 is lower than
    // the one rated Easy above.
    EXPECT_EQ(QuestSettings::GetDifficulty(100'000, 0, true), QuestDifficulty::Normal);
}

}  // namespace
