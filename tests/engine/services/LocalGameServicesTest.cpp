// Achievements and best scores kept in a folder that another machine may share.
#include "engine/services/LocalGameServices.h"

#include <gmock/gmock.h>

#include <string>

#include "engine/platform/Later.h"
#include "engine/storage/FileLimits.h"
#include "engine/storage/Files.h"
#include "support/HostileFiles.h"
#include "support/TempDataFolder.h"

using namespace engine;

TEST(LocalGameServices, AListNamesTheGamesAndReadsNone) {
    const TempDataFolder folder;
    ASSERT_TRUE(files::write(folder.path() + "/Vorthane0.savedgame", "a game"));
    ASSERT_TRUE(files::write(folder.path() + "/Long.savedgame", "x"));
    Lengthen(folder.path() + "/Long.savedgame", limits::kSave);
    ASSERT_TRUE(files::write(folder.path() + "/progress.json", "{}"));
    LocalGameServices services(folder.path(), "pilot");
    SavedGamesAnswer listed;
    services.listSavedGames([&](const SavedGamesAnswer& answer) { listed = answer; });
    runLater();

    ASSERT_TRUE(listed.ok());
    ASSERT_EQ(listed.games.size(), 2U);
    for (const SavedGame& game : listed.games) EXPECT_FALSE(game.data) << game.uniqueName;
    EXPECT_EQ(listed.games[0].uniqueName, "Long");
    EXPECT_EQ(listed.games[1].uniqueName, "Vorthane0");
}

TEST(LocalGameServices, AStoredProgressThatCannotBeReadIsNamedAndKeptAsItIs) {
    const TempDataFolder folder;
    const std::string path = folder.path() + "/progress.json";
    const std::string damaged[] = {
        R"({"achievements": ["first", "second"], "scores": {"Arena": 1e400}})",
        R"({"achievements": ["first", "second"], "scores": {"Arena": 12)",
        R"({"achievements": "first", "scores": {}})",
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(files::write(path, content));
        testing::internal::CaptureStderr();
        LocalGameServices services(folder.path(), "pilot");
        services.unlockAchievement("third");
        services.submitScores({{"Arena", 5}});
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("skipped " + path + ": "));
        EXPECT_EQ(files::read(path, limits::kConfig).content, content);
    }

    ASSERT_TRUE(files::write(path, R"({"achievements": ["first"], "scores": {"Arena": 12}})"));
    LocalGameServices services(folder.path(), "pilot");
    services.unlockAchievement("third");
    LocalGameServices again(folder.path(), "pilot");
    EXPECT_TRUE(again.isUnlocked("first") && again.isUnlocked("third"));
    EXPECT_EQ(again.bestScore("Arena"), 12);
}
