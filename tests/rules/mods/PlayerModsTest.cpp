/*
 * Writes mod files into the game's data folder, lets PlayerMods load them and checks what reached
 * the live game: the quest list, the flags for mods in use, the galaxy tables and the stored
 * settings. StartLoadMods reports what it found and leaves the loading for later, so a test calls
 * engine::runLater before it looks at the result, while LoadMods does the work within the call.
 * This state is global, which is why the fixture clears the flags before a test and drops the
 * quests after it.
 */
#include "rules/mods/PlayerMods.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/platform/Later.h"
#include "engine/storage/Files.h"
#include "rules/galaxy/DBs.h"
#include "rules/quests/QuestSettings.h"
#include "rules/quests/StoryMod.h"
#include "support/RulesTest.h"

namespace {

namespace files = engine::files;
using Start = PlayerMods::Start;

class PlayerModsTest : public RulesTest {
protected:
    PlayerModsTest() {
        LoadDatabases();
        Game::QuestModsUsed = Game::StarModsUsed = false;
    }
    ~PlayerModsTest() override { StoryMod::DropPlayerQuests(); }

    static void Put(std::string_view file, std::string_view content) { files::write(files::dataPath(file), content); }
    static void PutQuest(int number, int id) {
        Put(fmt::format("Quest{}.json", number),
            fmt::format(R"({{"settings": {{"ID": {}}}, "questParts": [{{}}, {{}}]}})", id));
    }
    static std::vector<std::uint32_t> LoadedIds() {
        std::vector<std::uint32_t> ids;
        for (const QuestSettings& quest : Game::eQuestsSettings) ids.push_back(quest.ID);
        return ids;
    }

    ModsData& mods = Game::save_settings->_mods;
};

TEST_F(PlayerModsTest, QuestsLoadOnTheNextFrameInNumberOrderAndBrokenOnesAreSkipped) {
    EXPECT_EQ(PlayerMods::StartLoadMods(), Start::NoMods);
    PutQuest(10, 710);
    PutQuest(5, 705);
    // Repeats the ID of Quest5. The lower number is read first and keeps the ID, so this file is
    // passed over.
    PutQuest(11, 705);
    PutQuest(200, 900);
    Put("Quest2.json", "{ cut short");

    EXPECT_EQ(PlayerMods::StartLoadMods(), Start::Loading);
    EXPECT_FALSE(Game::QuestModsUsed);
    engine::runLater();
    EXPECT_TRUE(Game::QuestModsUsed);
    // By number 5 comes before 10, while sorting by name would put Quest10 first.
    EXPECT_EQ(LoadedIds(), (std::vector<std::uint32_t>{705, 710}));
    // Files are counted, not loaded quests: 2, 5, 10, 11 and 200 make five, though two were
    // loaded.
    EXPECT_EQ(PlayerMods::QuestCount(), 5);

    PutQuest(5, 706);
    PlayerMods::LoadMods();
    // With Quest5 now 706, ID 705 is free for Quest11. The list is built anew, not added to.
    EXPECT_EQ(LoadedIds(), (std::vector<std::uint32_t>{706, 710, 705}));
}

TEST_F(PlayerModsTest, WhatTakesAQuestsNameAndIsNoFileIsNamedOnceAndPassedOver) {
    files::createFolder(files::dataPath("Quest0.json"));
    // Opening a pipe for reading waits for a writer, and there is none here, so the kind of file
    // must be checked before it is opened or the test hangs.
    ASSERT_EQ(::mkfifo(files::dataPath("Quest1.json").c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(PlayerMods::StartLoadMods(), Start::NoMods);
    // Looks at the same two entries again, yet each may be named once in the output of both calls.
    EXPECT_EQ(PlayerMods::QuestCount(), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    for (const char* line :
         {"Quest0.json: it is a folder, not a file", "Quest1.json: it is a named pipe, not a file"}) {
        const auto at = said.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        EXPECT_EQ(said.find(line, at + 1), std::string::npos) << line;
    }

    PutQuest(2, 702);
    EXPECT_EQ(PlayerMods::StartLoadMods(), Start::Loading);
    engine::runLater();
    EXPECT_EQ(LoadedIds(), std::vector<std::uint32_t>{702});
    EXPECT_EQ(PlayerMods::QuestCount(), 1);
}

TEST_F(PlayerModsTest, TheWorldModWaitsForItsSwitch) {
    Put(PlayerMods::kWorldModFile, "{}");
    for (const bool on : {false, true}) {
        mods.isStarsOn = on;
        EXPECT_EQ(PlayerMods::StartLoadMods(), Start::Loading);
        engine::runLater();
        EXPECT_EQ(Game::StarModsUsed, on);
    }
    EXPECT_FALSE(Game::QuestModsUsed);
}

TEST_F(PlayerModsTest, WorldModNumbersOutsideWhatTheGameDrawsSkipTheirRows) {
    mods.isStarsOn = true;
    Put(PlayerMods::kWorldModFile, R"({
        "Stars": [{"Name": "Lantern", "X": 9.5, "Y": -13, "Z": 0},
                  {"Name": "Far Away", "X": 1e300, "Y": 0, "Z": 0}],
        "Planets": [{"Name": "Wick", "system": "Lantern", "type": "RockPlanet", "dist": 300, "sput": 2, "size": 7400},
                    {"Name": "Frozen", "system": "Lantern", "type": "RockPlanet", "dist": 400, "sput": 1000000},
                    {"Name": "Hoops", "system": "Lantern", "type": "GasGiantClassI", "dist": 500, "rings": 1e6},
                    {"Name": "Outer", "system": "Lantern", "type": "IcePlanet", "dist": 1e18},
                    {"Name": "Dent", "system": "Lantern", "type": "IcePlanet", "dist": 600, "size": -5}]
    })");
    testing::internal::CaptureStderr();
    PlayerMods::LoadMods();
    const std::string said = testing::internal::GetCapturedStderr();

    // Numbers appear as the message prints them, not as the file spells them: 1e6 becomes 1000000.
    for (const char* key : {"\"X\" is 1e+300", "\"sput\" is 1000000", "\"rings\" is 1000000",
                            "\"dist\" is 1000000000000000000", "\"size\" is -5"}) {
        EXPECT_THAT(said, testing::AllOf(testing::HasSubstr(PlayerMods::kWorldModFile), testing::HasSubstr(key)));
    }
    EXPECT_FALSE(DBs::GetSystem("Far Away"));
    std::vector<std::string> bodies;
    for (const RealPlanetDBItem* body : DBs::GetPlanets("Lantern")) bodies.push_back(body->Name);
    EXPECT_EQ(bodies, std::vector<std::string>{"Wick"});
}

TEST_F(PlayerModsTest, AnUpdateSwitchesModsOffOnce) {
    mods.isTexturesOn = mods.isStarsOn = true;
    EXPECT_FALSE(PlayerMods::SwitchOffAfterUpdate()) << "a first start is no update";

    Game::save_settings->_settings2.isNew = false;
    EXPECT_TRUE(PlayerMods::SwitchOffAfterUpdate());
    // Read back from storage, since clearing the live switches alone would not outlast this run.
    const Ref<SettingsSave> stored = SettingsSave::LoadSettings();
    EXPECT_FALSE(stored->_mods.isTexturesOn || stored->_mods.isStarsOn);

    mods.isStoryOn = true;
    EXPECT_FALSE(PlayerMods::SwitchOffAfterUpdate());
    EXPECT_TRUE(mods.isStoryOn);
}

}  // namespace
