// Mod files that the game may not read, as a player who copied them as another user has them: the game asks for
// access only when it may read none of what it would load, and then names each file; otherwise it loads the others.
#include <gmock/gmock.h>
#include <sys/fsuid.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Later.h"
#include "engine/storage/Files.h"
#include "rules/mods/PlayerMods.h"
#include "rules/quests/QuestSettings.h"
#include "rules/quests/StoryMod.h"
#include "support/RulesTest.h"

namespace {

namespace files = engine::files;
using perms = std::filesystem::perms;
using Start = PlayerMods::Start;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kQuest = R"({"settings": {"ID": 7301}, "questParts": [{}, {}]})";

class ModsDenied : public RulesTest {
protected:
    ModsDenied() {
        LoadDatabases();
        std::filesystem::permissions(files::dataFolder(), perms::all);
    }
    ~ModsDenied() override { StoryMod::DropPlayerQuests(); }

    static std::string Put(std::string_view file, bool readable) {
        std::string path = files::dataPath(file);
        files::write(path, kQuest);
        std::filesystem::permissions(
            path, readable ? perms::owner_read | perms::group_read | perms::others_read : perms::none);
        return path;
    }

    /// The superuser may read anything, so files are opened as nobody meanwhile, as a player's game opens them.
    static std::pair<Start, std::string> StartAsNobody() {
        constexpr uid_t kNobody = 65534;
        testing::internal::CaptureStderr();
        const auto user = static_cast<uid_t>(setfsuid(kNobody));
        const Start start = PlayerMods::StartLoadMods();
        engine::runLater();
        setfsuid(user);
        return {start, testing::internal::GetCapturedStderr()};
    }
};

TEST_F(ModsDenied, NoneReadableAsksForAccessAndNamesEachFile) {
    Game::save_settings->_mods.isStarsOn = true;
    const std::vector<std::string> paths = {Put("Quest0.json", false), Put("Quest4.json", false),
                                            Put("StarsStations.json", false)};
    const auto [start, said] = StartAsNobody();
    EXPECT_EQ(start, Start::Denied);
    for (const std::string& path : paths) EXPECT_THAT(said, HasSubstr("skipped " + path + ": Permission denied"));
}

TEST_F(ModsDenied, AWorldModWhoseSwitchIsOffCountsForNothing) {
    Game::save_settings->_mods.isStarsOn = false;
    const std::string quest = Put("Quest0.json", false);
    const std::string world = Put("StarsStations.json", true);
    const auto [start, said] = StartAsNobody();
    EXPECT_EQ(start, Start::Denied);
    EXPECT_THAT(said, HasSubstr("skipped " + quest + ": Permission denied"));
    EXPECT_THAT(said, Not(HasSubstr(world)));
}

TEST_F(ModsDenied, OneReadableLoadsAndTheOthersAreNamed) {
    const std::string denied = Put("Quest0.json", false);
    Put("Quest1.json", true);
    const auto [start, said] = StartAsNobody();
    EXPECT_EQ(start, Start::Loading);
    EXPECT_TRUE(QuestSettings::Find(7301));
    EXPECT_THAT(said, HasSubstr("skipped " + denied + ": Permission denied"));
}

}  // namespace
