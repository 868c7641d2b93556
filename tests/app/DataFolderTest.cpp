// The data folder as a start finds it: a file in its place, a place where it cannot be made, or another game already
// playing on it. Each game runs in a child process of its own, as it would beside another.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <fmt/format.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/services/GameServices.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "playtest/Playtest.h"
#include "rules/common/Game.h"
#include "rules/save/Save.h"
#include "support/AnotherUser.h"
#include "support/ChildRun.h"
#include "support/TempDataFolder.h"

namespace folder_test {

using testing::HasSubstr;

/// The real game, started as a player starts it, given up on after a while if it does not end by itself. Its usual
/// data folder lies in `home` where one is given.
ChildRun StartTheGame(const std::vector<std::string>& arguments, const std::string& home = "") {
    const std::string game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vorthane";
    return RunInChild(
        [&] {
            std::vector<char*> words{const_cast<char*>(game.c_str())};
            for (const std::string& word : arguments) words.push_back(const_cast<char*>(word.c_str()));
            words.push_back(nullptr);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (!home.empty()) {
                setenv("HOME", home.c_str(), 1);
                unsetenv("XDG_DATA_HOME");
            }
            ::execv(game.c_str(), words.data());
            return 8;
        },
        20);
}

TEST(DataFolder, AFileInItsPlaceOrAFolderThatCannotBeMadeEndsTheStartWithALine) {
    const TempDataFolder folder;
    const std::string file = folder.path() + "/a file";
    std::ofstream(file) << "not a folder\n";
    const struct {
        std::string dataDir, line;
    } cases[] = {
        {file, "vorthane: the data folder " + file + " cannot be used: it is a file, not a folder\n"},
        {file + "/saves", "vorthane: the data folder " + file + "/saves cannot be used: Not a directory\n"},
    };
    for (const auto& [dataDir, line] : cases) {
        SCOPED_TRACE(dataDir);
        const ChildRun run = StartTheGame({"--data-dir", dataDir});
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << "it ended with " << run.status;
        EXPECT_THAT(run.said, HasSubstr(line));
    }
}

TEST(DataFolder, AnEmptyFolderNameIsRefusedWithALineAsOtherBadOptionsAre) {
    const TempDataFolder home;
    const struct {
        std::vector<std::string> arguments;
        std::string line;
    } cases[] = {
        {{"--data-dir", ""}, "vorthane: --data-dir needs a folder's path, not an empty one\n"},
        {{"--data-dir"}, "vorthane: --data-dir needs a value\n"},
        {{"--size", "100x100"},
         "vorthane: --size takes a landscape size such as 1280x720, each side from 240 to 8192\n"},
    };
    for (const auto& [arguments, line] : cases) {
        SCOPED_TRACE(line);
        const ChildRun run = StartTheGame(arguments, home.path());
        EXPECT_TRUE(run.exited(1)) << "it ended with " << run.status << "\n" << run.said;
        EXPECT_EQ(run.said, line);
        EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "the usual data folder was made";
    }
}

// A data folder that the game may not write, as one that a start with sudo made, or on a disk mounted read-only

/// A game of root's in a child, which saves into a manual slot what the folder is to hold before the player comes.
void SaveAsRoot(const std::string& dataDir, int slot, const std::string& balance) {
    const ChildRun run = RunInChild([&] {
        Playtest game({.dataDir = dataDir});
        game.newGame(true);
        game.set("balance", balance);
        return Game::save->SaveGame(slot, true) ? 0 : 3;
    });
    ASSERT_TRUE(run.succeeded()) << run.said;
}

struct UnwritableCase {
    const char* name;
    /// Leaves the data folder as the player finds it, the folder itself made by root.
    std::function<void(const std::string& dataDir)> arrange;
    /// Whether the title says that nothing can be kept.
    bool told;
    /// What stderr says of the folder.
    std::string line;
    /// The balance of the game that the folder held in slot 3, or empty for none.
    std::string kept;
    /// What the title says, where it tells.
    const char* notice = "DataFolderUnwritable";
};

/// Owned by root and readable by all, as after a start with sudo.
void GiveToRoot(const std::string& dataDir) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
        std::filesystem::permissions(
            entry.path(), entry.is_directory() ? std::filesystem::perms(0755) : std::filesystem::perms(0644));
    }
    std::filesystem::permissions(dataDir, std::filesystem::perms(0755));
}

/// What stderr says of a data folder whose saves folder cannot be made or written, `{}` standing for the folder.
std::string UnwritableLine(const std::string& whatCannot) {
    return " cannot be written: {}/saves cannot " + whatCannot +
           " (Permission denied), so nothing is saved, not even the settings; choose another folder with --data-dir\n";
}

/// Root's data folder with a game of that balance in slot 3, whose configuration names a services folder beside it,
/// made by root: its path.
std::string ServicesBeside(const std::string& dataDir, const std::string& balance) {
    SaveAsRoot(dataDir, 3, balance);
    std::ofstream(dataDir + "/config.json")
        << nlohmann::json{{"timeServers", nlohmann::json::array()}, {"servicesFolder", "../shared"}};
    GiveToRoot(dataDir);
    std::string shared = dataDir + "/../shared";
    std::filesystem::create_directory(shared);
    return shared;
}

const UnwritableCase kUnwritableCases[] = {
    {"an empty folder of root's", [](const std::string&) {}, true, UnwritableLine("be made"), ""},
    {"root's folder with a game in it",
     [](const std::string& dataDir) {
         SaveAsRoot(dataDir, 3, "333");
         GiveToRoot(dataDir);
     },
     true, UnwritableLine("be written"), "333"},
    {"the player's folder whose lock is a folder",
     [](const std::string& dataDir) {
         SaveAsRoot(dataDir, 3, "444");
         std::filesystem::remove(dataDir + "/vorthane.lock");
         std::filesystem::create_directory(dataDir + "/vorthane.lock");
         for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
             ::lchown(entry.path().c_str(), kNobody, kNobody);
         }
         ::chown(dataDir.c_str(), kNobody, kNobody);
     },
     false, " cannot be locked (Is a directory), so a second game on it could spoil its saves\n", "444"},
    // What is won still goes to a services folder of the player's beside it.
    {"root's folder whose services folder lies outside it",
     [](const std::string& dataDir) {
         const std::string shared = ServicesBeside(dataDir, "555");
         ::chown(shared.c_str(), kNobody, kNobody);
     },
     true,
     " cannot be written: {0}/saves cannot be written (Permission denied), so it saves no game and no settings; "
     "achievements, best scores and the cloud save are still kept in the services folder {0}/../shared; choose "
     "another folder with --data-dir\n",
     "555", "DataFolderUnwritableServicesKept"},
    // Where another user's cloud save stands in a services folder that every user may write, only its owner may
    // replace it: no upload can be made, and the title does not promise one.
    {"root's folder whose services folder outside it holds root's cloud save",
     [](const std::string& dataDir) {
         const std::string shared = ServicesBeside(dataDir, "666");
         std::filesystem::permissions(shared, std::filesystem::perms(01777));
         std::ofstream(shared + "/Vorthane0.savedgame") << "root's game\n";
     },
     true,
     " cannot be written: {0}/saves cannot be written (Permission denied), so it saves no game and no settings; "
     "achievements and best scores are still kept in the services folder {0}/../shared; choose another folder with "
     "--data-dir\n",
     "666", "DataFolderUnwritableScoresKept"},
};

/// Plays as the player: the title tells what it should, a game kept in slot 3 loads, and a save works just where the
/// folder may be written. Its words are the data folder and the number of the row.
int PlayAsTheUser(const std::string& dataDir, const UnwritableCase& row) {
    Playtest game({.dataDir = dataDir});
    int failed = 0;
    const auto fail = [&](const std::string& what) {
        std::cerr << what << "\n";
        ++failed;
    };
    // The title tells once the game services have looked at their folder.
    const bool told = game.waitUntil([&] { return game.sees("DataFolderUnwritableH") && game.sees(row.notice); }, 1);
    if (told != row.told) fail(told ? "the title said that nothing can be kept" : "the title did not say so");
    if (told) game.tap("OkButton");
    if (!row.kept.empty() && std::to_string(Save::LoadGame(3)->_cargo->balance) != row.kept) {
        fail("the game kept in slot 3 did not load");
    }
    game.newGame(true);
    if (Game::save->SaveGame(4, true) == row.told) fail(row.told ? "a save seemed to work" : "a save failed");
    Game::GameService->unlockAchievement("NewWorld");
    return failed == 0 ? 0 : 3;
}

const UserPlay kPlayAsTheUser("DataFolder.PlayAsTheUser", [](const std::vector<std::string>& words) {
    return PlayAsTheUser(words.at(0), kUnwritableCases[std::stoul(words.at(1))]);
});

TEST(DataFolder, OneThatTheGameMayNotWriteIsToldAtTheTitleAndPlaysWithTheOldSaves) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can run the game as another player";
    const ProgramCopies copies({RunningProgram()});
    for (std::size_t index = 0; index < std::size(kUnwritableCases); ++index) {
        const UnwritableCase& row = kUnwritableCases[index];
        SCOPED_TRACE(row.name);
        const TempDataFolder parent;
        std::filesystem::permissions(parent.path(), std::filesystem::perms(0755));
        const std::string dataDir = parent.path() + "/data";
        std::filesystem::create_directory(dataDir);
        row.arrange(dataDir);

        const ChildRun run = kPlayAsTheUser.run(kNobody, copies, {dataDir, std::to_string(index)});
        EXPECT_TRUE(run.succeeded()) << "it ended with " << run.status << "\n" << run.said;
        EXPECT_THAT(run.said,
                    HasSubstr("vorthane: the data folder " + dataDir + fmt::format(fmt::runtime(row.line), dataDir)));
        EXPECT_EQ(std::filesystem::exists(parent.path() + "/shared/progress.json"),
                  std::string_view(row.notice).ends_with("Kept"));
        if (row.told) {
            EXPECT_THAT(run.said, testing::Not(HasSubstr("cannot be locked")));
            EXPECT_THAT(run.said, testing::Not(HasSubstr("No such file or directory")));
        }
    }
}

constexpr int kSaves = 40;

/// The first game's saves, made while the second game starts and tries to save: every one is written and holds the
/// first game's credits. One byte on `told` says that the first game is up; one from `done` that the second is over.
int PlayTheFirstGame(const std::string& dataDir, int told, int done) {
    Playtest game({.dataDir = dataDir});
    game.newGame(true);
    game.set("balance", "111");
    if (::write(told, "!", 1) != 1) return 2;
    ::fcntl(done, F_SETFL, O_NONBLOCK);
    char byte = 0;
    int failed = 0;
    for (int saves = 0; saves < kSaves || ::read(done, &byte, 1) != 1; ++saves) {
        failed += !Game::save->SaveGame();
        game.frame();
    }
    if (failed > 0) std::cerr << failed << " saves of the first game failed\n";
    for (int slot = 0; slot < Save::kAutoSlots; ++slot) {
        if (Save::LoadGame(slot)->_cargo->balance != 111) {
            std::cerr << "auto-save " << slot << " holds another game\n";
            ++failed;
        }
    }
    return failed == 0 ? 0 : 3;
}

/// The second game is told at its title that the folder is in use, and then plays without writing anything there.
int PlayTheSecondGame(const std::string& dataDir) {
    Playtest game({.dataDir = dataDir});
    const bool told = game.waitUntil([&] { return game.sees("DataFolderInUseH") && game.sees("DataFolderInUse"); }, 1);
    if (told) game.tap("OkButton");
    if (!told) std::cerr << "the second game was not told\n";
    game.newGame(true);
    game.set("balance", "222");
    int written = 0;
    for (int saves = 0; saves < kSaves; ++saves) {
        written += Game::save->SaveGame();
        written += Game::save->SaveGame(Save::kAutoSlots, true);
        game.frame();
    }
    if (written > 0) std::cerr << written << " saves of the second game were written\n";
    return told && written == 0 ? 0 : 3;
}

TEST(DataFolder, ASecondGameOnItIsToldThatItIsInUseAndSpoilsNoSaveOfTheFirst) {
    const TempDataFolder folder;
    const std::string first = folder.path() + "-first", second = folder.path() + "-second";
    int told[2], done[2];
    ASSERT_EQ(::pipe(told), 0);
    ASSERT_EQ(::pipe(done), 0);

    const pid_t firstGame = StartChild(first, [&] { return PlayTheFirstGame(folder.path(), told[1], done[0]); });
    // The child's ends are its own: a first game that ends before it comes up then ends the wait below at once.
    ::close(told[1]);
    ::close(done[0]);
    char byte = 0;
    ASSERT_EQ(::read(told[0], &byte, 1), 1) << "the first game never came up";
    const ChildRun secondRun =
        FinishChild(StartChild(second, [&] { return PlayTheSecondGame(folder.path()); }), second);
    EXPECT_EQ(::write(done[1], "!", 1), 1);
    const ChildRun firstRun = FinishChild(firstGame, first);

    EXPECT_TRUE(secondRun.succeeded()) << "it ended with " << secondRun.status << "\n" << secondRun.said;
    EXPECT_THAT(secondRun.said, HasSubstr("vorthane: the data folder " + folder.path() +
                                          " is in use: another game is running on it, so this one saves nothing\n"));
    EXPECT_TRUE(firstRun.succeeded()) << "it ended with " << firstRun.status << "\n" << firstRun.said;
    EXPECT_THAT(firstRun.said, testing::Not(HasSubstr("in use")));
    EXPECT_FALSE(engine::files::exists(engine::ObjectStore("VT2_3").path()));
    for (const int end : {told[0], done[1]}) ::close(end);
}

// The configuration may put the game services' folder outside the data folder, where a game that another holds the
// data folder of still stores what it wins.
TEST(DataFolder, AGameOnAFolderInUseSaysWhatItStillKeepsInAServicesFolderOutsideIt) {
    const TempDataFolder parent;
    const std::string outside = parent.path() + "/shared", barred = parent.path() + "/barred";
    // A folder at the cloud save's name, which no upload replaces.
    std::filesystem::create_directories(barred + "/Vorthane0.savedgame");
    const struct {
        const char* name;
        std::string servicesFolder;
        const char* told;
        std::string saves;
    } rows[] = {
        {"in the data folder", "services", "DataFolderInUse", "saves nothing\n"},
        {"outside it", outside, "DataFolderInUseServicesKept",
         "saves no game and no settings; achievements, best scores and the cloud save are still kept in the services "
         "folder " +
             outside + "\n"},
        {"outside it, with a folder at the cloud save's name", barred, "DataFolderInUseScoresKept",
         "saves no game and no settings; achievements and best scores are still kept in the services folder " + barred +
             "\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string dataDir = parent.path() + "/" + row.name;
        std::filesystem::create_directories(dataDir);
        std::ofstream(dataDir + "/config.json")
            << nlohmann::json{{"timeServers", nlohmann::json::array()}, {"servicesFolder", row.servicesFolder}};
        // The child holds the lock itself, as another game would.
        const ChildRun run = RunInChild([&] {
            engine::files::setDataFolder(dataDir);
            if (engine::files::claimDataFolder().use != engine::files::FolderUse::Own) return 4;
            Playtest game({.dataDir = dataDir});
            const bool told = game.waitUntil([&] { return game.sees(row.told); }, 1);
            if (told) game.tap("OkButton");
            Game::GameService->unlockAchievement("NewWorld");
            return told ? 0 : 3;
        });
        EXPECT_TRUE(run.succeeded()) << "it ended with " << run.status << "\n" << run.said;
        EXPECT_THAT(run.said, HasSubstr("vorthane: the data folder " + dataDir +
                                        " is in use: another game is running on it, so this one " + row.saves));
        const std::string services = row.servicesFolder.starts_with('/') ? row.servicesFolder : dataDir + "/services";
        EXPECT_EQ(std::filesystem::exists(services + "/progress.json"), row.servicesFolder != "services");
    }
}

}  // namespace folder_test
