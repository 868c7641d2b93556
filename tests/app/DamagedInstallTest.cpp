// The game started from a copy of its install with one file lost or damaged, as a failed download or a full disk leaves
// it: the start ends before the window opens, with one line that names the file and says what to do.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/storage/ShippedFiles.h"
#include "support/AnotherUser.h"
#include "support/ChildRun.h"
#include "support/TempDataFolder.h"

namespace install_test {

namespace fs = std::filesystem;

const fs::path& Built() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::string Contents(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

void Put(const fs::path& file, const std::string& bytes) {
    fs::remove(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// The game as `cmake --install` lays it out, or as a build folder holds it, in a folder of its own. Each asset is a
/// link to the built one until it is damaged, so that a copy costs next to nothing; the binary is a copy, since the
/// game finds its assets from where its binary really is.
class GameCopy {
public:
    explicit GameCopy(bool installed)
        : game_(root_.path() + (installed ? "/bin/vorthane" : "/vorthane")),
          assets_(root_.path() + (installed ? "/share/vorthane/assets" : "/assets")) {
        fs::create_directories(game_.parent_path());
        fs::create_directories(assets_);
        std::error_code notHere;
        fs::create_hard_link(Built() / "vorthane", game_, notHere);
        if (notHere) fs::copy_file(Built() / "vorthane", game_);
        const fs::path built = fs::canonical(Built() / "assets");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
            const fs::path place = assets_ / entry.path().lexically_relative(built);
            if (entry.is_directory()) fs::create_directories(place);
            if (entry.is_regular_file()) fs::create_symlink(entry.path(), place);
        }
        fs::copy_file(engine::shipped::listPath(Built() / "assets"), engine::shipped::listPath(assets_));
    }

    const fs::path& assets() const { return assets_; }
    std::string list() const { return engine::shipped::listPath(assets_); }
    /// Its exit status and what it wrote on stderr. Any window that it opened would fail, and say so.
    std::pair<int, std::string> start() const {
        const TempDataFolder data;
        std::ofstream(data.path() + "/config.json") << R"({"timeServers": []})";
        const std::string said = data.path() + "/said";
        std::cout.flush();
        const pid_t child = fork();
        if (child == 0) {
            const int out = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, STDERR_FILENO);
            setenv("SDL_VIDEODRIVER", "nowhere", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::execl(game_.c_str(), game_.c_str(), "--data-dir", data.path().c_str(), nullptr);
            _exit(8);
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Contents(said)};
    }

private:
    TempDataFolder root_;
    fs::path game_;
    fs::path assets_;
};

constexpr const char* kStars = "starsDBv2.json";
constexpr const char* kLang = "lang_en.json";
constexpr const char* kPng = "images/galaxyMap/galaxyMapRGB_2048.png";
constexpr const char* kJpeg = "images/world_asset/Stars/staticBG.jpg";

/// Keeps the first `length` bytes of the file.
void Cut(const fs::path& file, std::uintmax_t length) {
    Put(file, Contents(file).substr(0, length));
}

struct Damage {
    const char* what;
    /// Damages the copy, and gives the file that it names and why.
    std::function<std::pair<std::string, std::string>(const GameCopy&)> done;
};

TEST(DamagedInstall, EachLostOrDamagedFileEndsTheStartBeforeTheWindowWithOneLineThatNamesIt) {
    const auto removed = [](const char* file) {
        return [file](const GameCopy& copy) {
            fs::remove(copy.assets() / file);
            return std::pair{(copy.assets() / file).string(), std::string("it is missing")};
        };
    };
    // To `length` bytes, to half where it is 0, or by as many where it is negative.
    const auto cut = [](const char* file, long length) {
        return [file, length](const GameCopy& copy) {
            const fs::path path = copy.assets() / file;
            const auto whole = static_cast<long>(fs::file_size(path));
            const long to = length == 0 ? whole / 2 : length < 0 ? whole + length : length;
            Cut(path, static_cast<std::uintmax_t>(to));
            return std::pair{path.string(), fmt::format("it is cut short, to {} of its {} bytes", to, whole)};
        };
    };
    const Damage cases[] = {
        {"StationsDB.json removed", removed("StationsDB.json")},
        {"starsDBv2.json cut to half", cut(kStars, 0)},
        {"StarTypes.json removed", removed("StarTypes.json")},
        {"lang_en.json cut short", cut(kLang, -100)},
        {"lang_en.json removed", removed(kLang)},
        {"a PNG cut", cut(kPng, 0)},
        {"a JPEG cut", cut(kJpeg, -2)},
        {"the assets folder removed",
         [](const GameCopy& copy) {
             fs::remove_all(copy.assets());
             return std::pair{copy.assets().string(), std::string("the game's assets are missing")};
         }},
        {"the list removed",
         [](const GameCopy& copy) {
             fs::remove(copy.list());
             return std::pair{copy.list(), std::string("the list of the game's files is missing")};
         }},
        {"the list cut",
         [](const GameCopy& copy) {
             Cut(copy.list(), fs::file_size(copy.list()) - 40);
             return std::pair{copy.list(), std::string("the list of the game's files is damaged")};
         }},
    };
    for (const Damage& each : cases) {
        SCOPED_TRACE(each.what);
        const GameCopy copy(true);
        const auto [file, reason] = each.done(copy);
        const auto [status, said] = copy.start();
        EXPECT_EQ(status, 1);
        EXPECT_EQ(said, "vorthane: " + file + ": " + reason + "; reinstall the game\n");
    }
}

TEST(DamagedInstall, AWholeCopyPassesToItsWindowAndABuildFolderWithAnEditedFileSaysToBuildAgain) {
    {
        const GameCopy whole(true);
        const auto [status, said] = whole.start();
        EXPECT_EQ(status, 1);
        EXPECT_THAT(said, testing::StartsWith("vorthane: cannot open a window: "))
            << "the window is what comes after the check";
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    const GameCopy built(false);
    std::string text = Contents(built.assets() / kLang);
    text[text.find("\"Play")] = '\'';
    Put(built.assets() / kLang, text);
    fs::remove(built.assets() / kPng);
    const auto [status, said] = built.start();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(said, "vorthane: " + (built.assets() / kPng).string() +
                        ": it is missing, and one more file; run ./play again\n");
}

struct Bar {
    const char* what;
    /// Bars the player from a part of the assets, and gives the path that the game names and why.
    std::function<std::pair<std::string, std::string>(const fs::path& assets)> done;
};

// What the player may not read is there all the same: it is named with the system's reason, and building or installing
// again, which would not help, is not advised.
TEST(DamagedInstall, AssetsThatThePlayerMayNotReadAreToldAsSuch) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can run the game as another player";
    const Bar cases[] = {
        {"the assets a link into a folder of root's that no other may enter",
         [](const fs::path& assets) {
             const fs::path hidden = assets.parent_path() / "root's";
             fs::create_directory(hidden);
             fs::permissions(hidden, fs::perms(0700));
             fs::rename(assets, hidden / "assets");
             fs::create_directory_symlink(hidden / "assets", assets);
             return std::pair{assets.string(), std::string("the game's assets cannot be read: Permission denied")};
         }},
        {"a file that only root may read",
         [](const fs::path& assets) {
             fs::permissions(assets / kLang, fs::perms(0600));
             return std::pair{(assets / kLang).string(), std::string("it cannot be read: Permission denied")};
         }},
        {"the list that only root may read",
         [](const fs::path& assets) {
             const std::string list = engine::shipped::listPath(assets);
             fs::permissions(list, fs::perms(0600));
             return std::pair{list, std::string("the list of the game's files cannot be read: Permission denied")};
         }},
    };
    for (const Bar& each : cases) {
        SCOPED_TRACE(each.what);
        const ProgramCopies copies({"vorthane"});
        const auto [file, reason] = each.done(fs::path(copies.path("vorthane")).parent_path() / "assets");
        const TempDataFolder data;
        ASSERT_EQ(::chown(data.path().c_str(), kNobody, kNobody), 0);
        const ChildRun run = RunAsUser(kNobody, {copies.path("vorthane"), "--data-dir", data.path()});
        EXPECT_TRUE(run.exited(1)) << "it ended with " << run.status;
        EXPECT_EQ(run.said, "vorthane: " + file + ": " + reason + "\n");
    }
}

}  // namespace install_test
