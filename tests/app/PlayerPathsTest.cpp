// What from outside the game becomes part of a path: a language code from the settings or the command line, the home
// that the data folder lies in, and a folder that holds far more files than a player could mean. Each game runs in a
// child process of its own.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/storage/Files.h"
#include "playtest/Playtest.h"
#include "rules/common/Game.h"
#include "rules/save/SettingsSave.h"
#include "support/AnotherUser.h"
#include "support/ChildRun.h"
#include "support/TempDataFolder.h"

namespace player_paths {

namespace fs = std::filesystem;
namespace files = engine::files;
using testing::HasSubstr;

std::size_t Occurrences(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++count;
    return count;
}

void Put(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << content;
}

// A language code

/// A folder outside the data folder and the install, of files that would break the game if they were taken for its
/// own data: the story's stars and stations gone, and a quest with no settings.
void FillOutside(const fs::path& outside) {
    Put(outside / "starsDBv2.json", "[]");
    Put(outside / "StationsDB.json", R"({"stations": []})");
    Put(outside / "Quest100002.json", "{}");
    Put(outside / "FromOutside.json", "{}");
}

/// From the quests' folder of English up past the root, and down into `outside`.
std::string CodeInto(const fs::path& outside) {
    std::string code = "en";
    for (int up = 0; up < 24; ++up) code += "/..";
    return code + outside.string();
}

struct CodeCase {
    const char* name;
    /// The code in the settings file, and the one the driver is given, either empty.
    std::string stored, given;
    /// What the line names as its source, relative to the data folder where it is a file there.
    std::string source;
};

/// Plays the title and a new game; 0 when nothing of `outside` was taken, English was used and the game went on.
int PlayWithCode(const CodeCase& row, const std::string& folder, const fs::path& outside) {
    if (!row.stored.empty()) {
        SettingsSave settings;
        settings._settings.lang = row.stored;
        if (!settings.SaveSettings()) return 4;
    }
    Playtest game({.dataDir = folder, .lang = row.given});
    game.wait(1);
    for (const std::string& name : engine::assets().objectNames()) {
        const fs::path file = fs::path(engine::assets().objectFile(name)).lexically_normal();
        if (file.string().starts_with(outside.string())) {
            std::cerr << "read from outside: " << file.string() << "\n";
            return 5;
        }
    }
    if (Game::save_settings->_settings.lang != "en") return 6;
    if (std::ranges::count(Game::externalLangs, "..") > 0) return 7;
    if (!game.seesNamed("MenuPlayBTN")) return 8;
    game.newGame(true);
    game.wait(2);
    return game.state().at("ship").is_null() ? 10 : 0;
}

TEST(PlayerPaths, ALanguageCodeThatIsNoPlainCodeIsNamedOnceAndEnglishIsUsed) {
    const fs::path outside = fs::temp_directory_path() / ("vorthane-outside-" + std::to_string(getpid()));
    FillOutside(outside);
    const std::string code = CodeInto(outside);
    const CodeCase cases[] = {
        {"in the settings", code, "", "saves/VT2_settings4.store"},
        {"given to the driver", "", code, "--lang"},
        {"of a control character", "en\x1b[2J", "", "saves/VT2_settings4.store"},
    };
    for (const CodeCase& row : cases) {
        SCOPED_TRACE(row.name);
        const TempDataFolder folder;
        // A language file whose name gives no plain code is not offered either.
        Put(fs::path(folder.path()) / "lang/lang_...json", "[]");
        const ChildRun run = RunInChild([&] { return PlayWithCode(row, folder.path(), outside); });
        EXPECT_TRUE(run.exited(0)) << "it ended with " << run.status << "\n" << run.said;
        const std::string source = row.source.starts_with("--") ? row.source : files::dataPath(row.source);
        const std::string code = row.stored + row.given;
        const std::string quoted =
            code.find('\x1b') == std::string::npos ? "\"" + code + "\"" : fmt::format("of {} bytes", code.size());
        EXPECT_EQ(Occurrences(run.said, "vorthane: skipped " + source + ": the language code " + quoted +
                                            " is no plain code (1 to 16 letters, digits, - and _), so English is "
                                            "used\n"),
                  1U)
            << run.said;
        EXPECT_THAT(run.said, HasSubstr("lang/lang_...json: its name gives no plain language code"));
    }
    fs::remove_all(outside);
}

// The home

/// The real game, started without HOME or XDG_DATA_HOME as the user `uid`, in `folder`.
ChildRun StartAs(uid_t uid, const ProgramCopies& copies, const std::string& folder) {
    return RunAsUser(
        uid, {copies.path("vorthane")},
        [&] {
            if (::chdir(folder.c_str()) != 0) throw std::runtime_error("cannot enter " + folder);
            ::unsetenv("HOME");
            ::unsetenv("XDG_DATA_HOME");
        },
        20);
}

TEST(PlayerPaths, WithoutHOMETheHomeIsTheSystemsAndNeverTheFolderTheGameStartedIn) {
    if (::geteuid() != 0) GTEST_SKIP() << "starting the game as other users needs root";
    constexpr uid_t kNoOne = 54321;
    if (::getpwuid(kNoOne)) GTEST_SKIP() << "user " << kNoOne << " exists here";
    const passwd* nobody = ::getpwuid(kNobody);
    const std::string home = nobody ? nobody->pw_dir : "";
    // Its folder would be made, and the game would play.
    if (home.empty() || fs::exists(home)) GTEST_SKIP() << "user " << kNobody << " has a home here";
    const struct {
        uid_t uid;
        std::string line;
    } cases[] = {
        {kNobody, "vorthane: the data folder " + home + "/.local/share/vorthane cannot be used: "},
        {kNoOne,
         "vorthane: there is no home folder to keep the data folder in: HOME gives none, nor does the system for this "
         "user; choose a data folder with --data-dir\n"},
    };
    const ProgramCopies copies({"vorthane"});
    for (const auto& [uid, line] : cases) {
        SCOPED_TRACE(uid);
        const TempDataFolder started;
        fs::permissions(started.path(), fs::perms::all);
        const ChildRun run = StartAs(uid, copies, started.path());
        EXPECT_TRUE(run.exited(1)) << "it ended with " << run.status << "\n" << run.said;
        EXPECT_THAT(run.said, HasSubstr(line));
        EXPECT_EQ(Occurrences(run.said, "\n"), 1U) << run.said;
        EXPECT_TRUE(fs::is_empty(started.path())) << "something was made where the game was started";
    }
}

// A crowded folder

struct CrowdCase {
    const char* folder;
    /// Each file's name but its number, of the kind that its folder is for, so that each is read and fails.
    const char* start;
    const char* ending;
    std::string content;
    /// The failure that each file gives.
    std::string reason;
};

TEST(PlayerPaths, AFolderOfAHundredThousandFilesCostsAFewLinesAndTheTitleComes) {
    constexpr int kFiles = 100'000;
    const CrowdCase cases[] = {
        {"music", "f", ".mp3", "", "it is no WAV, Ogg or MP3 sound"},
        {"lang", "lang_f", ".json", "{", "it is cut short"},
    };
    for (const CrowdCase& row : cases) {
        SCOPED_TRACE(row.folder);
        const TempDataFolder folder;
        const fs::path crowded = fs::path(folder.path()) / row.folder;
        fs::create_directories(crowded);
        for (int i = 0; i < kFiles; ++i) {
            std::ofstream(crowded / fmt::format("{}{:06}{}", row.start, i, row.ending)) << row.content;
        }
        const ChildRun run = RunInChild([&] {
            Playtest game({.dataDir = folder.path()});
            game.wait(1);
            return game.seesNamed("MenuPlayBTN") ? 0 : 5;
        });
        std::cout << row.folder << ": " << run.seconds << " s\n";
        EXPECT_TRUE(run.exited(0)) << "it ended with " << run.status;
        EXPECT_LE(Occurrences(run.said, "\n"), 20U) << run.said.substr(0, 4000);
        EXPECT_THAT(run.said, HasSubstr(fmt::format("vorthane: skipped {}: it holds 100000 entries, and a folder "
                                                    "offers only its first 5000 by name: the 95000 from {}005000{} on "
                                                    "are left out\n",
                                                    crowded.string(), row.start, row.ending)));
        EXPECT_THAT(run.said, HasSubstr("more skipped, the last " + (crowded / row.start).string() + "004999" +
                                        row.ending + ": " + row.reason));
    }
}

}  // namespace player_paths
