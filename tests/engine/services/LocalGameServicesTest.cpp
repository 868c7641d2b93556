// Achievements and best scores kept in a folder that another machine may share.
#include "engine/services/LocalGameServices.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "engine/platform/Later.h"
#include "engine/storage/ByteArray.h"
#include "engine/storage/FileLimits.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "engine/storage/SharedWrite.h"
#include "support/AnotherUser.h"
#include "support/ChildRun.h"
#include "support/HostileFiles.h"
#include "support/TempDataFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Waits for what the services' writer was given, as the start's reading or a win's store, and takes what it tells,
/// as the next frame would.
void Settle(const LocalGameServices& services) {
    services.finishWriting();
    runLater();
}

}  // namespace

TEST(LocalGameServices, AListNamesTheGamesAndReadsNone) {
    const TempDataFolder folder;
    ASSERT_TRUE(files::write(folder.path() + "/Vorthane0.savedgame", "a game"));
    ASSERT_TRUE(files::write(folder.path() + "/Long.savedgame", "x"));
    Lengthen(folder.path() + "/Long.savedgame", limits::kSave);
    ASSERT_TRUE(files::write(folder.path() + "/progress.json", "{}"));
    // The other side of a conflict that a synchronising tool kept: one game cannot be merged with another.
    const std::string copy = folder.path() + "/Vorthane0.sync-conflict-20261230-101010-ABCDEFG.savedgame";
    ASSERT_TRUE(files::write(copy, "another game"));
    LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    SavedGamesAnswer listed;
    testing::internal::CaptureStderr();
    services.listSavedGames([&](const SavedGamesAnswer& answer) { listed = answer; });
    Settle(services);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(copy + ": it is not read: it is a conflict copy that a synchronising tool made of "
                                          "Vorthane0.savedgame"));
    EXPECT_TRUE(fs::exists(copy));

    ASSERT_TRUE(listed.ok());
    ASSERT_EQ(listed.games.size(), 2U);
    for (const SavedGame& game : listed.games) EXPECT_FALSE(game.data) << game.uniqueName;
    EXPECT_EQ(listed.games[0].uniqueName, "Long");
    EXPECT_EQ(listed.games[1].uniqueName, "Vorthane0");
}

// A folder that others may fill may hold more games than a list names: the list names the first by name, and says how
// many it leaves out, so that whoever looks for one game past them knows to look for it by its name.
TEST(LocalGameServices, AListThatStopsAtItsBoundSaysHowManyGamesItLeavesOut) {
    const TempDataFolder folder;
    const struct {
        const char* crowd;  ///< the first letter of another user's games' names
        std::size_t leftOut;
    } rows[] = {{"A", 1}, {"Z", 1}, {nullptr, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.crowd ? row.crowd : "no crowd");
        fs::remove_all(folder.path() + "/services");
        ASSERT_TRUE(files::createFolder(folder.path() + "/services"));
        ASSERT_TRUE(files::write(folder.path() + "/services/Vorthane0.savedgame", "a game"));
        for (std::size_t each = 0; row.crowd && each < limits::kMostEntries; ++each) {
            std::ofstream(fmt::format("{}/services/{}{:04}.savedgame", folder.path(), row.crowd, each)).put('x');
        }
        LocalGameServices services(folder.path() + "/services", "pilot");
        Settle(services);
        SavedGamesAnswer listed;
        testing::internal::CaptureStderr();
        services.listSavedGames([&](const SavedGamesAnswer& answer) { listed = answer; });
        Settle(services);
        (void)testing::internal::GetCapturedStderr();

        ASSERT_TRUE(listed.ok());
        EXPECT_EQ(listed.leftOut, row.leftOut);
        EXPECT_EQ(listed.games.size(), row.crowd ? limits::kMostEntries : 1U);
    }
}

TEST(LocalGameServices, AFolderThatCannotBeListedIsAnErrorWhereAMissingOneHoldsNoGame) {
    using Status = SavedGamesAnswer::Status;
    const TempDataFolder folder;
    ASSERT_TRUE(files::write(folder.path() + "/file", "a file where the folder should be"));
    const struct {
        const char* services;
        Status status;
    } rows[] = {{"/file", Status::Error}, {"/nowhere", Status::Ok}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.services);
        LocalGameServices services(folder.path() + row.services, "pilot");
        Settle(services);
        std::optional<SavedGamesAnswer> listed;
        services.listSavedGames([&](const SavedGamesAnswer& answer) { listed = answer; });
        Settle(services);
        ASSERT_TRUE(listed);
        EXPECT_EQ(listed->status, row.status);
        EXPECT_TRUE(listed->games.empty());
    }
}

namespace {

/// What another machine does to the file, once, as the game is about to put its own in place.
std::function<void()> anotherMachine;
/// As on a file system that cannot trade two files' places.
bool noExchange = false;
/// The reason that the next trade of places fails with, as on a failing disk; none when it works.
int failNextExchange = 0;

void BeforeAMove() {
    if (const std::function<void()> writes = std::exchange(anotherMachine, nullptr)) writes();
}

}  // namespace

// The game's moves pass through here, so that another machine's write can land at the worst moment, as it may in a
// synchronised folder, where a move can be held up for seconds.
extern "C" int rename(const char* from, const char* to) noexcept {
    BeforeAMove();
    static auto* const real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

/// How often the game began to read a folder's names.
int folderReadings = 0;

extern "C" DIR* opendir(const char* name) {
    ++folderReadings;
    static auto* const real = reinterpret_cast<DIR* (*)(const char*)>(::dlsym(RTLD_NEXT, "opendir"));
    return real(name);
}

/// Done once, as the game next begins to read a folder's names from its descriptor: once a store opened its folder.
std::function<void()> atFolderReading;

extern "C" DIR* fdopendir(int folder) {
    ++folderReadings;
    if (const std::function<void()> then = std::exchange(atFolderReading, nullptr)) then();
    static auto* const real = reinterpret_cast<DIR* (*)(int)>(::dlsym(RTLD_NEXT, "fdopendir"));
    return real(folder);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned how) noexcept {
    BeforeAMove();
    if ((how & RENAME_EXCHANGE) != 0 && (noExchange || failNextExchange != 0)) {
        errno = noExchange ? EINVAL : std::exchange(failNextExchange, 0);
        return -1;
    }
    static auto* const real =
        reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned)>(::dlsym(RTLD_NEXT, "renameat2"));
    return real(fromFolder, from, toFolder, to, how);
}

/// Done once around the game's next open of an entry of that name from a folder's descriptor: `before` just before
/// the open, `after` just after it, as another may swap a file in for the open alone.
struct {
    std::string name;
    std::function<void()> before;
    std::function<void()> after;
} aroundOpen;

// NOLINTNEXTLINE(cert-dcl50-cpp)
extern "C" int openat(int folder, const char* name, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list given;
        va_start(given, flags);
        mode = va_arg(given, mode_t);
        va_end(given);
    }
    static auto* const real = reinterpret_cast<int (*)(int, const char*, int, ...)>(::dlsym(RTLD_NEXT, "openat"));
    if (!aroundOpen.before || aroundOpen.name != name) return real(folder, name, flags, mode);
    std::exchange(aroundOpen.before, nullptr)();
    const int opened = real(folder, name, flags, mode);
    std::exchange(aroundOpen.after, nullptr)();
    return opened;
}

/// How often the game began to walk a path from the root.
int walksFromRoot = 0;

// NOLINTNEXTLINE(cert-dcl50-cpp)
extern "C" int open(const char* name, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list given;
        va_start(given, flags);
        mode = va_arg(given, mode_t);
        va_end(given);
    }
    if (std::string_view(name) == "/") ++walksFromRoot;
    static auto* const real = reinterpret_cast<int (*)(const char*, int, ...)>(::dlsym(RTLD_NEXT, "open"));
    return real(name, flags, mode);
}

namespace {

class LocalProgress : public testing::Test {
protected:
    std::string Content(const std::string& path) const { return files::read(path, limits::kConfig).content; }
    /// Starts the services on the folder and wins three times, each store settled; what they said meanwhile.
    std::string StartedAndWonThrice(std::optional<LocalGameServices>& services,
                                    const LocalGameServices::Known& known = {}) const {
        testing::internal::CaptureStderr();
        services.emplace(folder.path(), "pilot", known);
        Settle(*services);
        Win(*services);
        services->unlockAchievement("fourth");
        Settle(*services);
        return testing::internal::GetCapturedStderr();
    }
    /// Wins an achievement and a score, each of which stores the progress.
    void Win(LocalGameServices& services) const {
        services.unlockAchievement("third");
        Settle(services);
        services.submitScores({{"Arena", 5}});
        Settle(services);
    }

    const TempDataFolder folder;
    const std::string path = folder.path() + "/progress.json";
};

/// A services folder of the given mode in `parent`, which every user may enter, as a folder that the users of a machine
/// share: its path.
std::string SharedServicesFolder(const TempDataFolder& parent, fs::perms mode) {
    fs::permissions(parent.path(), fs::perms(0755));
    std::string services = parent.path() + "/services";
    fs::create_directory(services);
    fs::permissions(services, mode);
    return services;
}

void Written(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

uid_t Owner(const std::string& path) {
    struct stat about {};
    return ::lstat(path.c_str(), &about) == 0 ? about.st_uid : static_cast<uid_t>(-1);
}

struct Damage {
    const char* name;
    const char* content;
    std::uintmax_t lengthenedTo = 0;  ///< with a hole of zeros
};

// clang-format off
const Damage kDamage[] = {
    {"empty",                 ""},
    {"cut short",             R"({"achievements": ["first"], "sc)"},
    {"an array",              R"(["first", "second"])"},
    {"achievements a number", R"({"achievements": 5, "scores": {}})"},
    {"a number too large",    R"({"achievements": [], "scores": {"Arena": 1e400}})"},
    {"50 MB",                 R"({"achievements": [], "scores": {}})", 50 << 20},
};
// clang-format on

TEST_F(LocalProgress, ADamagedFileIsKeptAsideUnderANewNameAndAFreshOneHoldsWhatIsWon) {
    int copy = 0;
    for (const Damage& damage : kDamage) {
        SCOPED_TRACE(damage.name);
        Written(path, damage.content);
        if (damage.lengthenedTo) Lengthen(path, damage.lengthenedTo);
        const auto size = fs::file_size(path);
        const std::string before = size < limits::kConfig ? Content(path) : "";
        const std::string kept = path + ".damaged" + (++copy == 1 ? "" : std::to_string(copy));

        testing::internal::CaptureStderr();
        LocalGameServices services(folder.path(), "pilot");
        Settle(services);
        Win(services);
        Settle(services);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is kept as " + kept));
        EXPECT_TRUE(services.keepsProgress());

        ASSERT_TRUE(fs::is_regular_file(kept));
        EXPECT_EQ(fs::file_size(kept), size);
        EXPECT_EQ(size < limits::kConfig ? Content(kept) : "", before);
        const LocalGameServices again(folder.path(), "pilot");
        Settle(again);
        EXPECT_TRUE(again.isUnlocked("third"));
        EXPECT_EQ(again.bestScore("Arena"), 5);
    }
}

TEST_F(LocalProgress, ADamagedFileBehindThePlayersLinkIsKeptAsideAsAFileAndTheLinkStays) {
    const std::string real = folder.path() + "/real.json";
    Written(real, "[]");
    fs::create_symlink("real.json", path);

    testing::internal::CaptureStderr();
    LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    Win(services);
    Settle(services);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is kept as " + real + ".damaged"));
    EXPECT_TRUE(services.keepsProgress());

    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::read_symlink(path), "real.json");
    ASSERT_FALSE(fs::is_symlink(real + ".damaged"));
    EXPECT_EQ(Content(real + ".damaged"), "[]");
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".damaged")));
    const LocalGameServices again(folder.path(), "pilot");
    Settle(again);
    EXPECT_TRUE(again.isUnlocked("third"));
}

struct LeftAlone {
    const char* name;
    std::function<void(const std::string& path, const std::string& elsewhere)> make;
    bool onlyAsRoot = false;  ///< only root can make a file of another user's
};

// The game may not read a file of root's as another user either; that one is played as another user below.
// clang-format off
const LeftAlone kLeftAlone[] = {
    {"a folder",         [](const std::string& path, const std::string&) { fs::create_directory(path); }},
    {"a pipe",           [](const std::string& path, const std::string&) { MakePipe(path); }},
    {"a link out",       [](const std::string& path, const std::string& elsewhere) { fs::create_symlink(elsewhere, path); }},
    {"damaged, with every name for a copy taken", [](const std::string& path, const std::string&) {
         for (int copy = 1; copy <= files::kMostKeptCopies; ++copy) {
             Written(path + ".damaged" + (copy == 1 ? "" : std::to_string(copy)), "an older damage");
         }
         Written(path, "[]");
     }},
    {"a link that another user made in a folder that others may write", [](const std::string& path, const std::string& elsewhere) {
         fs::permissions(fs::path(path).parent_path(), fs::perms(01777));
         fs::create_symlink(elsewhere, path);
         ASSERT_EQ(::lchown(path.c_str(), kNobody, kNobody), 0);
     }, true},
};
// clang-format on

// What stands at the shared file is left as it is, and what is won is kept in the user's own file beside it, which
// the next run takes in.
TEST_F(LocalProgress, AFileThatCannotTakeWinsIsLeftAsItIsAndTheyAreKeptInTheUsersOwn) {
    const TempDataFolder outside;
    const std::string elsewhere = outside.path() + "/someone's.json";
    const std::string own = folder.path() + "/" + LocalGameServices::ownProgressName();
    files::setDataFolder(folder.path());
    for (const LeftAlone& row : kLeftAlone) {
        SCOPED_TRACE(row.name);
        if (row.onlyAsRoot && ::geteuid() != 0) continue;
        for (const std::string& each : files::list(folder.path())) fs::remove_all(folder.path() + "/" + each);
        Written(elsewhere, R"({"achievements": ["theirs"], "scores": {}})");
        row.make(path, elsewhere);
        const fs::file_type kind = fs::symlink_status(path).type();
        const std::string stood = kind == fs::file_type::regular ? Content(path) : "";

        testing::internal::CaptureStderr();
        LocalGameServices services(folder.path(), "pilot");
        Settle(services);
        EXPECT_TRUE(services.keepsProgress()) << "said before anything is won";
        Win(services);
        Settle(services);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(services.keepsProgress());
        // Said as the file is first found, or at the first store.
        EXPECT_THAT(said, testing::ContainsRegex(path + ": .*what is won is kept in " + own + " instead"));

        EXPECT_EQ(fs::symlink_status(path).type(), kind);
        EXPECT_EQ(kind == fs::file_type::regular ? Content(path) : "", stood);
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".damaged")) && kind != fs::file_type::regular);
        EXPECT_EQ(Content(elsewhere), R"({"achievements": ["theirs"], "scores": {}})");
        const LocalGameServices again(folder.path(), "pilot");
        Settle(again);
        EXPECT_TRUE(again.isUnlocked("third"));
        EXPECT_EQ(again.bestScore("Arena"), 5);
    }
}

TEST_F(LocalProgress, AScoreThatPlayCannotReachIsNamedAndLeftOut) {
    Written(path, R"({"achievements": ["first"], "scores": {"Systems": -2147483648, "Arena": 2147483647,
                      "Planets": 12, "Unknown": -1, "Huge": 18446744073709551615, "Stars": 1e300,
                      "Far": -1e300, "Wide": 9.3e18}})");
    testing::internal::CaptureStderr();
    const LocalGameServices services(
        folder.path(), "pilot", {.boards = {{"Systems", 1000}, {"Arena", 1'843'200}, {"Stars", 1000}, {"Far", 1000}}});
    Settle(services);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(services.isUnlocked("first"));
    EXPECT_EQ(services.bestScore("Planets"), 12);
    for (const char* board : {"Systems", "Arena", "Unknown", "Huge", "Stars", "Far", "Wide"})
        EXPECT_EQ(services.bestScore(board), std::nullopt);
    // A whole number too large for any integer is out of range too, however it is written.
    for (const std::string line : {"its Arena score of 2147483647 is left out: play scores 0 to 1843200",
                                   "its Systems score of -2147483648 is left out: play scores 0 to 1000",
                                   "its Stars score of 1e+300 is left out: play scores 0 to 1000",
                                   "its Far score of -1e+300 is left out: play scores 0 to 1000",
                                   "a score of -1 is left out: a score is 0 to 2147483647",
                                   "a score of 18446744073709551615 is left out: a score is 0 to 2147483647",
                                   "a score of 9.3e+18 is left out: a score is 0 to 2147483647"}) {
        EXPECT_THAT(said, testing::HasSubstr(path + ": " + line));
    }
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("no whole number")));
}

struct OtherWrite {
    const char* name;
    void (*write)(const std::string& path, const std::string& content);
};

// clang-format off
const OtherWrite kOtherWrites[] = {
    {"a new file moved into place", [](const std::string& path, const std::string& content) {
         Written(path + ".sync", content);
         ASSERT_EQ(std::rename((path + ".sync").c_str(), path.c_str()), 0);
     }},
    {"the file written over",       [](const std::string& path, const std::string& content) { Written(path, content); }},
};
// clang-format on

TEST_F(LocalProgress, WhatAnotherMachineWritesWhileTheGameWritesIsTakenIn) {
    for (const OtherWrite& other : kOtherWrites) {
        SCOPED_TRACE(other.name);
        Written(path, R"({"achievements": ["first"], "scores": {"Arena": 12}})");
        LocalGameServices services(folder.path(), "pilot");
        Settle(services);
        anotherMachine = [&] {
            other.write(path, R"({"achievements": ["first", "theirs"], "scores": {"Arena": 40}})");
        };
        Win(services);
        Settle(services);
        EXPECT_EQ(anotherMachine, nullptr);

        const LocalGameServices again(folder.path(), "pilot");
        Settle(again);
        EXPECT_TRUE(again.isUnlocked("first") && again.isUnlocked("third") && again.isUnlocked("theirs"));
        EXPECT_EQ(again.bestScore("Arena"), 40);
        EXPECT_TRUE(services.isUnlocked("theirs"));
        EXPECT_THAT(files::list(folder.path()), testing::ElementsAre("progress.json", "progress.json.lock"));
    }
}

// What another user wrote while the game wrote, which holds what the game does not take in from his file, goes back in
// place, and what is won goes to the player's own file. What he puts at the player's own name takes the wins all the
// same: no other game writes there.
TEST_F(LocalProgress, WhatAnotherUserWroteMeanwhileThatHoldsMoreGoesBackInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user's";
    const std::string own = folder.path() + "/" + LocalGameServices::ownProgressName();
    const LocalGameServices::Known known{.achievements = {"first", "third", "fourth"}};
    const std::string theirs = R"({"achievements": ["first", "ofANewerVersion"], "scores": {}})";
    const auto writesMeanwhile = [&](const std::string& at) {
        anotherMachine = [&theirs, at] {
            Written(at + ".sync", theirs);
            ASSERT_EQ(::chown((at + ".sync").c_str(), kNobody, kNobody), 0);
            ASSERT_EQ(std::rename((at + ".sync").c_str(), at.c_str()), 0);
        };
    };
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    LocalGameServices services(folder.path(), "pilot", known);
    Settle(services);
    writesMeanwhile(path);
    services.unlockAchievement("third");
    Settle(services);
    EXPECT_EQ(anotherMachine, nullptr);
    EXPECT_TRUE(services.keepsProgress());
    EXPECT_EQ(Content(path), theirs);
    EXPECT_EQ(Owner(path), kNobody);
    EXPECT_THAT(Content(own), testing::HasSubstr(R"("third")"));

    writesMeanwhile(own);
    services.unlockAchievement("fourth");
    Settle(services);
    EXPECT_TRUE(services.keepsProgress());
    EXPECT_EQ(Owner(own), ::geteuid());
    const LocalGameServices again(folder.path(), "pilot", known);
    Settle(again);
    for (const char* won : {"first", "third", "fourth"}) EXPECT_TRUE(again.isUnlocked(won)) << won;
}

// A store that put its own in place, and then could not put in what another machine wrote meanwhile, stored what was
// won: it says so, and what the other wrote waits for the next store.
TEST_F(LocalProgress, AStoreThatPutItsOwnInPlaceKeepsWinsThoughItsNextRoundFails) {
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    anotherMachine = [&] {
        Written(path + ".sync", R"({"achievements": ["first", "theirs"], "scores": {}})");
        ASSERT_EQ(std::rename((path + ".sync").c_str(), path.c_str()), 0);
        // What it wrote is moved aside at the next move, and the move after that fails.
        anotherMachine = [] { anotherMachine = [] { failNextExchange = EIO; }; };
    };
    testing::internal::CaptureStderr();
    services.unlockAchievement("third");
    Settle(services);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(failNextExchange, 0) << "the second round never came";
    EXPECT_TRUE(services.keepsProgress());
    // stderr says what waits, not that the file could not be written.
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("cannot be written")));
    EXPECT_THAT(said, testing::HasSubstr("waits at " + path + "."));

    const LocalGameServices again(folder.path(), "pilot");
    Settle(again);
    for (const char* won : {"first", "third", "theirs"}) EXPECT_TRUE(again.isUnlocked(won)) << won;
    EXPECT_TRUE(files::draftsLeft(path).empty());
}

// What another machine writes while the game writes is never lost, whatever the game makes of it and whenever the
// game is killed: at each move it lies at the file's name or at the draft's.
TEST_F(LocalProgress, WhatAnotherMachineWroteMeanwhileStaysOnDiskAtEveryStep) {
    const auto theirsOnDisk = [&] {
        return Content(path) == "theirs" || std::ranges::any_of(files::draftsLeft(path), [&](const std::string& draft) {
                   return Content(draft) == "theirs";
               });
    };
    std::function<void()> everyMove = [&] {
        EXPECT_TRUE(theirsOnDisk());
        anotherMachine = everyMove;
    };
    const struct {
        const char* name;
        bool takenIn;
    } cases[] = {{"taken in", true}, {"that cannot be taken in, the file removed meanwhile", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Written(path, "ours");
        anotherMachine = [&] {
            Written(path + ".sync", "theirs");
            ASSERT_EQ(std::rename((path + ".sync").c_str(), path.c_str()), 0);
        };
        const bool written = files::writeMerged(path, [&](const files::FileToRead& from) -> std::optional<std::string> {
            if (Content(from.path) != "theirs") return "ours, and what was won";
            anotherMachine = everyMove;
            if (each.takenIn) return "ours, theirs, and what was won";
            // As a synchronising program that removes a file before it writes it anew.
            fs::remove(path);
            return std::nullopt;
        });
        anotherMachine = nullptr;
        EXPECT_EQ(written, each.takenIn);
        EXPECT_EQ(Content(path), each.takenIn ? "ours, theirs, and what was won" : "theirs");
        EXPECT_THAT(files::list(folder.path()), testing::ElementsAre("progress.json", "progress.json.lock"));
    }
}

TEST_F(LocalProgress, TwoRunsOnOneFolderKeepEachOthersWins) {
    Written(path, R"({"achievements": ["first"], "scores": {"Arena": 12}})");
    LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    LocalGameServices elsewhere(folder.path(), "pilot");
    Settle(elsewhere);
    elsewhere.unlockAchievement("theirs");
    Settle(elsewhere);
    services.unlockAchievement("third");
    Settle(services);
    const LocalGameServices again(folder.path(), "pilot");
    Settle(again);
    EXPECT_TRUE(again.isUnlocked("first") && again.isUnlocked("third") && again.isUnlocked("theirs"));
    EXPECT_EQ(again.bestScore("Arena"), 12);
}

/// Another game on the same services folder, with a data folder of its own, in a process of its own: `store` runs
/// there at once, up to its first move, where it waits to be let go.
class AnotherGame {
public:
    AnotherGame(const std::string& dataFolder, const std::function<bool()>& store) {
        if (::pipe(atMove_) != 0 || ::pipe(goOn_) != 0) throw std::runtime_error("no pipes");
        child_ = ::fork();
        if (child_ != 0) return;
        // What the first game holds open, its lock among them, is none of this one's.
        for (int open = 3; open < 1024; ++open) {
            if (open != atMove_[1] && open != goOn_[0]) ::close(open);
        }
        files::setDataFolder(dataFolder);
        anotherMachine = [this] {
            char sign = 1;
            if (::write(atMove_[1], &sign, 1) != 1 || ::read(goOn_[0], &sign, 1) != 1) ::_exit(2);
        };
        ::_exit(store() ? 0 : 1);
    }
    AnotherGame(const AnotherGame&) = delete;
    AnotherGame& operator=(const AnotherGame&) = delete;
    ~AnotherGame() {
        for (const int end : {atMove_[0], atMove_[1], goOn_[0], goOn_[1]}) ::close(end);
    }

    /// Whether it comes to its move within half a second: it does not while it waits for its turn.
    bool reachesItsMove() const {
        pollfd waiting{.fd = atMove_[0], .events = POLLIN, .revents = 0};
        return ::poll(&waiting, 1, 500) == 1;
    }
    /// Lets it go on to its end: whether its store worked.
    bool finish() const {
        const char sign = 1;
        int status = 0;
        return ::write(goOn_[1], &sign, 1) == 1 && ::waitpid(child_, &status, 0) == child_ && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

private:
    int atMove_[2] = {-1, -1}, goOn_[2] = {-1, -1};
    pid_t child_ = -1;
};

// Two games on one folder, one of which writes its draft as the other is about to put its own in place, as two
// machines that share the folder, or two data folders on one, may.
TEST_F(LocalProgress, TwoGamesThatStoreAtOnceKeepEveryWinOfBoth) {
    for (const bool exchange : {true, false}) {
        SCOPED_TRACE(exchange ? "the file system trades places" : "the file system cannot trade places");
        noExchange = !exchange;
        Written(path, R"({"achievements": ["first"], "scores": {"Arena": 12}})");
        LocalGameServices ours(folder.path(), "pilot");
        Settle(ours);
        std::optional<AnotherGame> theirs;
        anotherMachine = [&] {
            theirs.emplace(folder.path() + "-theirs", [&] {
                LocalGameServices services(folder.path(), "pilot");
                Settle(services);
                services.unlockAchievement("theirs");
                Settle(services);
                services.submitScores({{"Arena", 40}});
                Settle(services);
                return services.keepsProgress();
            });
            theirs->reachesItsMove();
        };
        ours.unlockAchievement("third");
        Settle(ours);
        EXPECT_TRUE(ours.keepsProgress());
        ASSERT_TRUE(theirs);
        EXPECT_TRUE(theirs->finish());
        noExchange = false;

        const LocalGameServices again(folder.path(), "pilot");
        Settle(again);
        for (const char* won : {"first", "third", "theirs"}) EXPECT_TRUE(again.isUnlocked(won)) << won;
        EXPECT_EQ(again.bestScore("Arena"), 40);
        EXPECT_THAT(files::list(folder.path()), testing::ElementsAre("progress.json", "progress.json.lock"));
    }
}

TEST_F(LocalProgress, TwoUploadsAtOncePutEachWholeSaveInPlaceAndSaySo) {
    const std::string cloud = folder.path() + "/Vorthane0.savedgame";
    LocalGameServices ours(folder.path(), "pilot");
    Settle(ours);
    std::optional<AnotherGame> theirs;
    anotherMachine = [&] {
        theirs.emplace(folder.path() + "-theirs", [&] {
            LocalGameServices services(folder.path(), "pilot");
            Settle(services);
            bool written = false;
            services.writeSavedGame({"Vorthane0", toBytes("their save"), true},
                                    [&](const SavedGamesAnswer& answer) { written = answer.ok(); });
            Settle(services);
            return written;
        });
        ASSERT_TRUE(theirs->reachesItsMove());
    };
    std::optional<bool> written;
    ours.writeSavedGame({"Vorthane0", toBytes("our save"), true},
                        [&](const SavedGamesAnswer& answer) { written = answer.ok(); });
    Settle(ours);
    EXPECT_EQ(written, true);
    EXPECT_EQ(Content(cloud), "our save");
    ASSERT_TRUE(theirs);
    EXPECT_TRUE(theirs->finish());
    EXPECT_EQ(Content(cloud), "their save");
    EXPECT_THAT(files::list(folder.path()), testing::ElementsAre("Vorthane0.savedgame"));
}

// A game stopped just after it put its file in place, as what another machine wrote meanwhile came to its draft.
TEST_F(LocalProgress, WhatAStoppedStoreLeftAtItsDraftIsTakenInAtTheNextStart) {
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    const pid_t child = ::fork();
    if (child == 0) {
        LocalGameServices services(folder.path(), "pilot");
        Settle(services);
        anotherMachine = [&] {
            Written(path + ".sync", R"({"achievements": ["first", "theirs"], "scores": {"Arena": 40}})");
            std::rename((path + ".sync").c_str(), path.c_str());
            anotherMachine = [] { ::_exit(0); };
        };
        services.unlockAchievement("third");
        Settle(services);
        ::_exit(1);
    }
    int status = 1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "stopped at its second move";

    const LocalGameServices next(folder.path(), "pilot");
    Settle(next);
    EXPECT_TRUE(next.isUnlocked("theirs"));
    const LocalGameServices after(folder.path(), "pilot");
    Settle(after);
    for (const char* won : {"first", "third", "theirs"}) EXPECT_TRUE(after.isUnlocked(won)) << won;
    EXPECT_EQ(after.bestScore("Arena"), 40);
    EXPECT_TRUE(files::draftsLeft(path).empty());
}

TEST_F(LocalProgress, AScoreThatTheGameCannotUseStaysInTheFileAsItStoodAndIsNamedOnce) {
    Written(path, R"({"achievements": [], "scores": {"Systems": 5.0, "Planets": "12", "Half": 2.5,
                      "Arena": 2147483647, "Unknown": 3}})");
    testing::internal::CaptureStderr();
    LocalGameServices services(folder.path(), "pilot", {.boards = {{"Arena", 1'843'200}}});
    Settle(services);
    Win(services);
    Settle(services);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(services.bestScore("Systems"), 5);
    EXPECT_EQ(services.bestScore("Planets"), std::nullopt);
    const auto stored = nlohmann::json::parse(Content(path)).at("scores");
    EXPECT_EQ(stored, nlohmann::json::parse(R"({"Systems": 5, "Planets": "12", "Half": 2.5, "Arena": 5,
                                                "Unknown": 3})"));
    for (const char* named : {R"(its Planets score of "12" is no whole number)", "its Half score of 2.5"}) {
        EXPECT_THAT(said, testing::HasSubstr(named));
        EXPECT_EQ(said.find(named), said.rfind(named)) << "named more than once: " << named;
    }
}

// The superuser may write anywhere, so the folder is looked at as nobody.
TEST_F(LocalProgress, ADamagedFileInAFolderThatMayNotBeWrittenIsSaidAtOnceNotToKeepWins) {
    Written(path, "[]");
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(path,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    if (::geteuid() != 0) fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
    testing::internal::CaptureStderr();
    const auto user = static_cast<uid_t>(::setfsuid(::geteuid() == 0 ? kNobody : ::geteuid()));
    const LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    ::setfsuid(user);
    const std::string said = testing::internal::GetCapturedStderr();
    fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);

    EXPECT_FALSE(services.keepsProgress());
    EXPECT_THAT(said, testing::HasSubstr("cannot be kept aside (its folder may not be written: Permission denied)"));
}

// A win that nothing can store is told as it comes, once until one is stored again.
TEST_F(LocalProgress, AWinThatCannotBeStoredIsToldWhenItComesOnceUntilOneIsStored) {
    // A file where the services' folder should be stops every store, for the superuser too, and it is taken away
    // again; the writer's thread is no part of it.
    const std::string services = folder.path() + "/services";
    const auto blocked = [&](bool stops) {
        fs::remove_all(services);
        if (stops) Written(services, "a file where the folder was");
    };
    blocked(true);
    LocalGameServices games(services, "pilot");
    Settle(games);
    int told = 0;
    const Subscription listening = games.progressNotKept.on([&] { ++told; });
    testing::internal::CaptureStderr();
    Win(games);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(games.keepsProgress());
    blocked(false);
    games.unlockAchievement("fourth");
    Settle(games);
    EXPECT_TRUE(games.keepsProgress());
    blocked(true);
    games.unlockAchievement("fifth");
    Settle(games);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, 2);
}

// A store, however slow its disk, holds no frame: the win is seen at once, and the game's end waits for what is still
// being written, so that a game closed right after a win keeps it.
TEST_F(LocalProgress, AStoreRunsBesideTheFrameAndTheEndWaitsForIt) {
    using namespace std::chrono_literals;
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    constexpr auto kSlowMove = 300ms;
    {
        LocalGameServices services(folder.path(), "pilot");
        Settle(services);
        anotherMachine = [&] { std::this_thread::sleep_for(kSlowMove); };
        const auto asked = std::chrono::steady_clock::now();
        services.unlockAchievement("third");
        services.submitScores({{"Arena", 5}});
        EXPECT_LT(std::chrono::steady_clock::now() - asked, kSlowMove / 2);
        EXPECT_TRUE(services.isUnlocked("third"));
        EXPECT_EQ(services.bestScore("Arena"), 5);
        EXPECT_TRUE(services.keepsProgress());
        EXPECT_THAT(Content(path), testing::Not(testing::HasSubstr("third")));
        runLater();
    }
    const LocalGameServices again(folder.path(), "pilot");
    Settle(again);
    EXPECT_TRUE(again.isUnlocked("first") && again.isUnlocked("third"));
    EXPECT_EQ(again.bestScore("Arena"), 5);
}

// An upload, however slow its disk, holds no frame either. It is done in order with what is asked after it, so that a
// read finds what it wrote, and the game's end waits for it, so that a game closed right after an upload keeps it
// whole.
TEST_F(LocalProgress, AnUploadRunsBesideTheFrameInOrderAndTheEndWaitsForIt) {
    using namespace std::chrono_literals;
    constexpr auto kSlowMove = 300ms;
    const std::string cloud = folder.path() + "/Vorthane0.savedgame";
    const std::string game(200'000, 'g');
    Written(cloud, "the old game");
    std::optional<SavedGamesAnswer> written, opened;
    {
        LocalGameServices services(folder.path(), "pilot");
        Settle(services);
        anotherMachine = [&] { std::this_thread::sleep_for(kSlowMove); };
        const auto asked = std::chrono::steady_clock::now();
        services.writeSavedGame({"Vorthane0", toBytes(game), true},
                                [&](const SavedGamesAnswer& answer) { written = answer; });
        services.openSavedGame({"Vorthane0"}, [&](const SavedGamesAnswer& answer) { opened = answer; });
        runLater();
        EXPECT_LT(std::chrono::steady_clock::now() - asked, kSlowMove / 2);
        EXPECT_FALSE(written || opened);
        Settle(services);
        ASSERT_TRUE(written && opened);
        EXPECT_TRUE(written->ok());
        ASSERT_TRUE(opened->ok() && opened->games.size() == 1 && opened->games[0].data);
        EXPECT_EQ(toContent(*opened->games[0].data), game);

        anotherMachine = [&] { std::this_thread::sleep_for(kSlowMove); };
        services.writeSavedGame({"Vorthane0", toBytes("the last game"), true}, [](const SavedGamesAnswer&) {});
        runLater();
    }
    EXPECT_EQ(Content(cloud), "the last game");
    EXPECT_THAT(files::list(folder.path()), testing::ElementsAre("Vorthane0.savedgame"));
}

// The services are ready once what is stored is read and what a stopped store left is taken in, and not before: a
// view drawn earlier would show less than was won.
TEST_F(LocalProgress, TheServicesAreReadyOnlyOnceWhatIsStoredIsRead) {
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    Written(path + ".0123456789abcdef.1.new", R"({"achievements": ["theirs"], "scores": {}})");
    anotherMachine = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
    LocalGameServices services(folder.path(), "pilot");
    bool ready = false;
    services.initialise([&] { ready = true; });
    runLater();
    EXPECT_FALSE(ready);
    Settle(services);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(services.isUnlocked("first") && services.isUnlocked("theirs"));
}

// The other side of a conflict, as common synchronising tools keep it beside the file, of the shared file or of a
// user's own.
TEST_F(LocalProgress, ConflictCopiesOfTheFilesAreTakenInAtTheNextStoreAndNamed) {
    const std::string own = LocalGameServices::ownProgressName();
    const std::string ownStem = own.substr(0, own.size() - std::string_view(".json").size());
    const std::string copies[] = {
        "progress.sync-conflict-20261230-101010-ABCDEFG.json",
        "progress (conflicted copy 2026-12-30).json",
        "progress (Ann's conflicted copy 2026-12-30).json",
        ownStem + ".sync-conflict-20261230-101010-ABCDEFG.json",
    };
    for (const std::string& name : copies) {
        SCOPED_TRACE(name);
        for (const std::string& each : files::list(folder.path())) fs::remove(folder.path() + "/" + each);
        const std::string copy = folder.path() + "/" + name;
        Written(path, R"({"achievements": ["first"], "scores": {"Arena": 12}})");
        Written(copy, R"({"achievements": ["first", "theirs"], "scores": {"Arena": 40}})");
        testing::internal::CaptureStderr();
        LocalGameServices services(folder.path(), "pilot");
        Settle(services);
        services.unlockAchievement("third");
        Settle(services);
        const std::string said = testing::internal::GetCapturedStderr();

        const auto stored = nlohmann::json::parse(Content(path));
        EXPECT_EQ(stored.at("achievements"), nlohmann::json::parse(R"(["first", "theirs", "third"])"));
        EXPECT_EQ(stored.at("scores").at("Arena"), 40);
        EXPECT_THAT(said, testing::HasSubstr(copy +
                                             ": a conflict copy that a synchronising tool made: what it holds "
                                             "is in " +
                                             path + " now, so it may be removed"));
        EXPECT_TRUE(fs::exists(copy));
    }
}

// Another user's own file is taken in where the user in its name owns it, or the player does, as when his
// synchronising tool brought it from another machine where he has another user number; not where a third user made it.
TEST_F(LocalProgress, AnotherUsersOwnFileIsTakenInWhereHeOrThePlayerOwnsIt) {
    const uid_t player = ::geteuid();
    const uid_t other = player == kNobody ? kNobody - 1 : kNobody;
    const struct {
        const char* name;
        uid_t inName;
        uid_t owner;
        bool taken;
    } rows[] = {
        {"brought by the player's own synchronising tool", player + 1, player, true},
        {"the named user's own", other, other, true},
        {"made by a third user", other + 1, other, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.owner != player && player != 0) continue;  // only root can give a file to another user
        for (const std::string& each : files::list(folder.path())) fs::remove(folder.path() + "/" + each);
        const std::string theirs = fmt::format("{}/progress.user{}.json", folder.path(), row.inName);
        Written(theirs, R"({"achievements": ["theirs"], "scores": {}})");
        ASSERT_EQ(::lchown(theirs.c_str(), row.owner, row.owner), 0);
        testing::internal::CaptureStderr();
        LocalGameServices services(folder.path(), "pilot", {.achievements = {"theirs", "third"}});
        Settle(services);
        services.unlockAchievement("third");
        Settle(services);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(services.isUnlocked("theirs"), row.taken);
        EXPECT_EQ(Content(path).find("theirs") != std::string::npos, row.taken);
        const std::string passedBy = theirs + ": it is not taken in";
        EXPECT_EQ(said.find(passedBy) != std::string::npos, !row.taken) << said;
        EXPECT_EQ(said.find(passedBy), said.rfind(passedBy)) << "named once a run";
    }
}

/// Achievements enough for a file of about `bytes`, written compactly, their names beginning with `stem`.
std::string ManyAchievements(const std::string& stem, std::size_t bytes) {
    nlohmann::json all = nlohmann::json::array();
    // Each takes its name, two quotes and a comma.
    constexpr std::size_t kEach = 1 + 9 + 3;
    for (std::size_t each = 0; each < bytes / kEach; ++each) all.push_back(fmt::format("{}-{:08}", stem, each));
    return nlohmann::json{{"achievements", all}, {"scores", nlohmann::json::object()}}.dump();
}

/// How often a line on stderr says what is given.
std::size_t Times(const std::string& said, const std::string& what) {
    std::size_t times = 0;
    for (std::size_t at = said.find(what); at != std::string::npos; at = said.find(what, at + 1)) ++times;
    return times;
}

// Anyone who may write the folder may fill it with copies, so no store, nor the start, reads more of them than the
// largest file of progress that the game reads: the rest are taken in by the stores that follow, which is said once.
TEST_F(LocalProgress, AStoreReadsNoMoreOfTheFilesBesideTheSharedOneThanTheLargestFileOfProgress) {
    nlohmann::json copy = nlohmann::json::parse(ManyAchievements("a", 400'000));
    for (const char* name : {"one", "two", "three"}) {
        copy["achievements"].push_back(name);
        Written(fmt::format("{}/progress.sync-conflict-20261230-101010-{}.json", folder.path(), name), copy.dump());
        copy["achievements"].erase(copy["achievements"].size() - 1);
    }
    testing::internal::CaptureStderr();
    LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    EXPECT_EQ(services.isUnlocked("one") + services.isUnlocked("two") + services.isUnlocked("three"), 2);
    services.unlockAchievement("fourth");
    Settle(services);
    for (const char* name : {"one", "two", "three"}) EXPECT_TRUE(services.isUnlocked(name)) << name;
    services.unlockAchievement("fifth");
    Settle(services);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Times(said, "1 more files of progress beside progress.json are taken in at later stores"), 1) << said;
}

// Something that is no file at the turn's name, which every store would meet, is named once a run.
TEST_F(LocalProgress, AFolderAtTheTurnsNameIsNamedOnceAndEveryWinIsStored) {
    fs::create_directory(path + ".lock");
    std::optional<LocalGameServices> started;
    const std::string said = StartedAndWonThrice(started);
    EXPECT_EQ(Times(said, "so the file is written without turns"), 1) << said;
    const LocalGameServices again(folder.path(), "pilot");
    Settle(again);
    EXPECT_TRUE(again.isUnlocked("third") && again.isUnlocked("fourth"));
    EXPECT_EQ(again.bestScore("Arena"), 5);
}

// Anyone who may write a shared folder may put what he likes at any name that the game takes in, and into a file of the
// player's that others may write, as one that took another user's mode. From a file that is not the player's own only
// the game's own achievements are taken in, and scores that play reaches on its boards, so that the player's file keeps
// its size and its stores go on; what was passed by is named in one line, once a run. What another user wrote that
// holds what was passed by is neither written over nor removed.
TEST_F(LocalProgress, FromAnotherUsersFileOnlyWhatTheGameKnowsIsTakenIn) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user's";
    const LocalGameServices::Known known{.achievements = {"GreatExplorer", "third"},
                                         .boards = {{"Arena", 1'843'200}, {"Systems", 1000}}};
    nlohmann::json junk = nlohmann::json::parse(ManyAchievements("Made", 700'000));
    junk["achievements"].push_back("GreatExplorer");
    for (int board = 0; board < 5000; ++board) junk["scores"][fmt::format("Made{:04}", board)] = "x";
    junk["scores"]["Arena"] = 40;
    junk["scores"]["Systems"] = 5000;
    // At the shared name the other's file is the one that the store replaces, and the player's own is not there.
    const struct {
        const char* name;
        bool playersFile;
        mode_t openTo = 0;         ///< 0: the file is another user's; else it is the player's, with this mode
        bool othersGroup = false;  ///< and another user's group
    } rows[] = {
        {"progress.user65534.json", true},  // the named user's own
        {"progress.sync-conflict-20261230-101010-ABCDEFG.json", true},
        {"progress.json.0123456789abcdef.1.new", true},
        {"progress.json", false},
        {"progress.json", false, 0666},
        {"progress.json", false, 0664, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const std::string& each : files::list(folder.path())) fs::remove(folder.path() + "/" + each);
        if (row.playersFile) Written(path, R"({"achievements": ["first"], "scores": {"Planets": 3}})");
        const std::string theirs = folder.path() + "/" + row.name;
        Written(theirs, junk.dump());
        ASSERT_LE(fs::file_size(theirs), limits::kConfig);
        if (row.openTo == 0) {
            ASSERT_EQ(::lchown(theirs.c_str(), kNobody, kNobody), 0);
        } else {
            ASSERT_EQ(::chmod(theirs.c_str(), row.openTo), 0);
            if (row.othersGroup) {
                ASSERT_EQ(::chown(theirs.c_str(), static_cast<uid_t>(-1), kNobody), 0);
            }
        }

        std::optional<LocalGameServices> started;
        const std::string said = StartedAndWonThrice(started, known);
        LocalGameServices& services = *started;

        EXPECT_TRUE(services.keepsProgress());
        EXPECT_TRUE(services.isUnlocked("GreatExplorer"));
        EXPECT_FALSE(services.isUnlocked("Made-00000000"));
        EXPECT_EQ(services.bestScore("Arena"), 40);
        for (const char* none : {"Systems", "Made0000"}) EXPECT_EQ(services.bestScore(none), std::nullopt) << none;
        // The player's own file keeps all that it held, what this game knows or not. Another user's file that holds
        // more stays as it stood, wherever it is, and the wins go to the player's own file.
        const bool anothers = row.openTo == 0;
        const std::string wonIn =
            anothers && !row.playersFile ? folder.path() + "/" + LocalGameServices::ownProgressName() : path;
        if (anothers) {
            EXPECT_TRUE(Content(theirs) == junk.dump());
        }
        auto stored = nlohmann::json::parse(Content(wonIn));
        EXPECT_EQ(stored.at("scores"), row.playersFile ? nlohmann::json::parse(R"({"Arena": 40, "Planets": 3})")
                                                       : nlohmann::json::parse(R"({"Arena": 40})"));
        std::set<std::string> won{"GreatExplorer", "fourth", "third"};
        if (row.playersFile) won.insert("first");
        EXPECT_EQ(stored.at("achievements").get<std::set<std::string>>(), won);
        EXPECT_EQ(Times(said, "are passed by"), 1) << said;
        const std::string whose = anothers ? "it is another user's" : "other users may write into it";
        EXPECT_THAT(said, testing::HasSubstr(theirs + ": " + whose + ", so only the game's own achievements"));
        EXPECT_LE(Times(said, "\n"), 3U) << said;
    }
}

// Another user may put as many files as the folder holds at the names of files of progress, each of which fails: one
// that cannot be read, one of another form, one at a third user's name. A store names the first few and counts the
// rest.
TEST_F(LocalProgress, ManyFilesOfAnotherUserThatFailAreNamedInAFewLines) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user's";
    constexpr int kEach = 30;
    for (int each = 0; each < kEach; ++each) {
        const std::string ofHis = fmt::format("{}/progress.user{}.{:016x}.json", folder.path(), kNobody, each);
        const std::string ofAThird = fmt::format("{}/progress.user{}.json", folder.path(), each + 1);
        const std::string copy =
            fmt::format("{}/progress.sync-conflict-20261230-101010-{:07}.json", folder.path(), each);
        for (const std::string& theirs : {ofHis, ofAThird, copy}) {
            Written(theirs, theirs == copy ? "{" : "[]");
            ASSERT_EQ(::lchown(theirs.c_str(), kNobody, kNobody), 0);
        }
    }
    testing::internal::CaptureStderr();
    LocalGameServices services(folder.path(), "pilot");
    Win(services);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(services.keepsProgress());
    EXPECT_LE(Times(said, "\n"), 11U) << said;
    EXPECT_EQ(Times(said, fmt::format("{} more skipped", 3 * kEach - 10)), 1) << said;
}

struct OtherForm {
    const char* name;
    const char* content;
    const char* said;
};

// What the game writes is an object with a list of achievement names and an object of scores by board.
// clang-format off
const OtherForm kOtherForms[] = {
    {"scores a number",            R"({"achievements": ["theirs"], "scores": 5})",      "its scores are no object of boards"},
    {"scores a list",              R"({"achievements": ["theirs"], "scores": [5, 6]})", "its scores are no object of boards"},
    {"no scores",                  R"({"achievements": ["theirs"]})",                   "it holds no scores"},
    {"no achievements",            R"({"scores": {"Arena": 40}})",                      "it holds no list of achievements"},
    {"an achievement that is no name", R"({"achievements": ["theirs", 7], "scores": {"Arena": 40}})",
                                                                                        "an achievement in it is no name"},
    {"no object",                  R"(["theirs"])",                                     "it is no object"},
};
// clang-format on

// A file of another form is named as such, once, and nothing of it is taken in, wherever it stands: the shared file
// and a held draft are kept aside as damaged ones are, and a conflict copy is left where it is.
TEST_F(LocalProgress, AFileOfAnotherFormIsNamedAsSuchAndMakesUpNothing) {
    const std::string held = path + ".0123456789abcdef.1.new";
    const std::string copy = folder.path() + "/progress (conflicted copy 2026-12-30).json";
    const struct {
        const char* name;
        std::string at;
        std::string keptAt;
    } places[] = {
        {"the shared file", path, path + ".damaged"},
        {"a held draft", held, held + ".damaged"},
        {"a conflict copy", copy, copy},
    };
    for (const auto& place : places) {
        for (const OtherForm& form : kOtherForms) {
            SCOPED_TRACE(std::string(form.name) + " in " + place.name);
            for (const std::string& each : files::list(folder.path())) fs::remove(folder.path() + "/" + each);
            if (place.at != path) Written(path, R"({"achievements": [], "scores": {}})");
            Written(place.at, form.content);

            std::optional<LocalGameServices> started;
            const std::string said = StartedAndWonThrice(started);
            LocalGameServices& services = *started;

            EXPECT_EQ(Times(said, form.said), 1) << said;
            EXPECT_FALSE(services.isUnlocked("theirs"));
            for (const char* board : {"", "0", "1"}) EXPECT_EQ(services.bestScore(board), std::nullopt) << board;
            EXPECT_EQ(nlohmann::json::parse(Content(path)),
                      nlohmann::json::parse(R"({"achievements": ["fourth", "third"], "scores": {"Arena": 5}})"));
            EXPECT_EQ(Content(place.keptAt), form.content);
        }
    }
}

// A score that the game cannot use stays in the file that held it: a conflict copy, which stays beside the file, does
// not carry it into the file that the game writes, and is not said to be free to remove.
TEST_F(LocalProgress, AScoreThatTheGameCannotUseInAConflictCopyStaysThere) {
    const std::string copy = folder.path() + "/progress (conflicted copy 2026-12-30).json";
    const nlohmann::json held{{"achievements", {"theirs"}},
                              {"scores", {{"Arena", 40}, {"Notes", std::string(900'000, 'x')}}}};
    Written(copy, held.dump());
    testing::internal::CaptureStderr();
    LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    Win(services);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(nlohmann::json::parse(Content(path)),
              nlohmann::json::parse(R"({"achievements": ["theirs", "third"], "scores": {"Arena": 40}})"));
    EXPECT_EQ(Times(said, "its Notes score of"), 1);
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("so it may be removed")));
    EXPECT_EQ(nlohmann::json::parse(Content(copy)), held);
}

// Each round of each store would say that what is won would be too long to read back: that is said once a run.
TEST_F(LocalProgress, AStoreTooLongToReadBackIsSaidOnceARun) {
    Written(path, ManyAchievements("a", 600'000));
    Written(folder.path() + "/progress (conflicted copy 2026-12-30).json", ManyAchievements("b", 600'000));
    std::optional<LocalGameServices> started;
    const std::string said = StartedAndWonThrice(started);
    LocalGameServices& services = *started;
    EXPECT_FALSE(services.keepsProgress());
    EXPECT_EQ(Times(said, "what is won is not stored"), 1) << said;
}

// A file that will not read as it stands is neither read nor named again at every store until it changes, and where
// the wins go instead is said once.
TEST_F(LocalProgress, AFileThatCannotTakeWinsIsNamedOnceARunUntilItChanges) {
    Written(path, R"({"achievements": 5, "scores": {}})");
    Written(path + ".damaged", "");
    for (int copy = 2; copy <= files::kMostKeptCopies; ++copy) Written(fmt::format("{}.damaged{}", path, copy), "");
    std::optional<LocalGameServices> started;
    std::string said = StartedAndWonThrice(started);
    LocalGameServices& services = *started;
    for (const char* once : {"its achievements are no list", "cannot be kept aside", " instead"}) {
        EXPECT_EQ(Times(said, once), 1) << once << "\n" << said;
    }

    Written(path, R"({"achievements": "changed", "scores": {}})");
    testing::internal::CaptureStderr();
    services.unlockAchievement("fifth");
    Settle(services);
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Times(said, "its achievements are no list"), 1) << said;
    const LocalGameServices again(folder.path(), "pilot");
    Settle(again);
    EXPECT_TRUE(again.isUnlocked("fifth"));
}

// What a stopped store of the user's own file held aside is taken in though the shared file takes the wins now.
TEST_F(LocalProgress, AHeldDraftOfTheUsersOwnFileIsTakenInWhicheverFileIsWritten) {
    const std::string own = folder.path() + "/" + LocalGameServices::ownProgressName();
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    Written(own, R"({"achievements": ["own"], "scores": {}})");
    Written(own + ".0123456789abcdef.1.new", R"({"achievements": ["held"], "scores": {"Arena": 40}})");
    LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    services.unlockAchievement("third");
    Settle(services);
    const auto stored = nlohmann::json::parse(Content(path));
    EXPECT_EQ(stored.at("achievements"), nlohmann::json::parse(R"(["first", "held", "own", "third"])"));
    EXPECT_EQ(stored.at("scores").at("Arena"), 40);
    EXPECT_TRUE(files::draftsLeft(own).empty());
}

// A file beside the shared one that could not be read is read again once it may be, though only its mode changed.
TEST_F(LocalProgress, AFileBesideTheSharedOneIsReadAgainOnceItMayBe) {
    const std::string copy = folder.path() + "/progress (conflicted copy 2026-12-30).json";
    Written(path, R"({"achievements": [], "scores": {}})");
    Written(copy, R"({"achievements": ["theirs"], "scores": {}})");
    fs::permissions(folder.path(), fs::perms(0755));
    // The superuser reads anything, so the files are read as nobody, to whom a file of root's of mode 0600 is closed.
    const bool root = ::geteuid() == 0;
    fs::permissions(copy, fs::perms(root ? 0600 : 0));
    if (root) ::setfsuid(kNobody);
    testing::internal::CaptureStderr();
    LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    services.unlockAchievement("third");
    Settle(services);
    EXPECT_FALSE(services.isUnlocked("theirs"));
    if (root) ::setfsuid(0);
    fs::permissions(copy, fs::perms(0644));
    if (root) ::setfsuid(kNobody);
    services.unlockAchievement("fourth");
    Settle(services);
    testing::internal::GetCapturedStderr();
    if (root) ::setfsuid(0);
    EXPECT_TRUE(services.isUnlocked("theirs"));
}

struct LongWrite {
    const char* name;
    std::function<void(const std::string& folder)> arrange;
    /// Whether the game said that it wrote.
    std::function<bool(const std::string& folder)> write;
    bool written;
    /// Whether what stands afterwards reads back whole, as it was or with what was written.
    std::function<bool(const std::string& folder)> readsBack;
};

constexpr std::size_t kMoreThanASave = limits::kSave + 1;

/// Wins once on the services folder: whether what was won is kept.
bool WinOnce(const std::string& folder) {
    LocalGameServices services(folder, "pilot");
    Settle(services);
    services.unlockAchievement("third");
    Settle(services);
    return services.keepsProgress();
}

// clang-format off
const LongWrite kLongWrites[] = {
    {"progress whose laid-out form is too long", [](const std::string& folder) {
         Written(folder + "/progress.json", ManyAchievements("a", 770'000));
     }, WinOnce, true, [](const std::string& folder) {
         const LocalGameServices again(folder, "pilot");
         Settle(again);
         return fs::file_size(folder + "/progress.json") <= limits::kConfig && again.isUnlocked("third") &&
                again.isUnlocked("a-00000000") && !fs::exists(folder + "/progress.json.damaged");
     }},
    {"progress too long in any form", [](const std::string& folder) {
         Written(folder + "/progress.json", ManyAchievements("a", 600'000));
         Written(folder + "/progress (conflicted copy 2026-12-30).json", ManyAchievements("b", 600'000));
     }, WinOnce, false, [](const std::string& folder) {
         return fs::file_size(folder + "/progress.json") < 600'100 && !fs::exists(folder + "/progress.json.damaged");
     }},
    {"a store of saves", [](const std::string&) {
         ObjectStore store("VT2_3.store");
         store.putBytes("slot", toBytes("a game"));
         ASSERT_TRUE(store.flush());
     }, [](const std::string&) {
         ObjectStore store("VT2_3.store");
         store.putBytes("slot", Bytes(kMoreThanASave));
         return store.flush();
     }, false, [](const std::string&) {
         const std::optional<ObjectStore> store = ObjectStore::open("VT2_3.store");
         return store && store->bytes("slot") && *store->bytes("slot") == toBytes("a game");
     }},
    {"the cloud save", [](const std::string& folder) {
         Written(folder + "/Vorthane0.savedgame", "a game");
     }, [](const std::string& folder) {
         LocalGameServices services(folder, "pilot");
         Settle(services);
         bool written = false;
         services.writeSavedGame({"Vorthane0", Bytes(kMoreThanASave), true},
                                 [&](const SavedGamesAnswer& answer) { written = answer.ok(); });
         Settle(services);
         return written;
     }, false, [](const std::string& folder) {
         return files::read(folder + "/Vorthane0.savedgame", limits::kSave).content == "a game";
     }},
};
// clang-format on

// What the game would call damaged at its next read is not written: where a shorter form fits, that is written.
TEST_F(LocalProgress, TheGameWritesNoFileThatItWouldNotReadBack) {
    for (const LongWrite& row : kLongWrites) {
        SCOPED_TRACE(row.name);
        row.arrange(folder.path());
        testing::internal::CaptureStderr();
        EXPECT_EQ(row.write(folder.path()), row.written);
        const std::string said = testing::internal::GetCapturedStderr();
        if (!row.written) {
            EXPECT_THAT(said, testing::AnyOf(testing::HasSubstr("it is not written: it would be"),
                                             testing::HasSubstr("what is won is not stored")));
        }
        EXPECT_TRUE(row.readsBack(folder.path()));
    }
}

// A user of the machine on a services folder that another user stored into first: he wins, then plays again.
/// What the games of two users who share the folder know.
const LocalGameServices::Known kTwoUsersKnow{.achievements = {"first", "theirs", "fourth"},
                                             .boards = {{"Arena", 1'843'200}}};

const UserPlay kPlayAsAnotherUser("LocalProgress.PlayAsAnotherUser", [](const std::vector<std::string>& words) {
    LocalGameServices services(words.at(0), "pilot", kTwoUsersKnow);
    Settle(services);
    int told = 0;
    const Subscription listening = services.progressNotKept.on([&] { ++told; });
    if (words.at(1) == "win") {
        services.unlockAchievement("theirs");
        Settle(services);
        services.submitScores({{"Arena", 40}});
        Settle(services);
    }
    // What the first user stored is his to show where his umask lets others read it; what this one won is his own.
    const bool sees = services.isUnlocked("theirs") && services.bestScore("Arena") == 40;
    if (sees && services.keepsProgress() && told == 0) return 0;
    std::cerr << "sees " << sees << ", keeps " << services.keepsProgress() << ", told " << told << "\n";
    return 1;
});

TEST(LocalProgressOfUsers, TwoUsersOnOneFolderEachKeepTheirWins) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play as another user";
    const ProgramCopies copies({RunningProgram()});
    const struct {
        const char* name;
        fs::perms folder;
        mode_t umask;
    } rows[] = {
        {"1777, umask 022", fs::perms(01777), 022},
        {"1777, umask 077", fs::perms(01777), 077},
        {"0777, umask 077", fs::perms(0777), 077},
        {"0777, umask 022", fs::perms(0777), 022},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TempDataFolder parent;
        const std::string services = SharedServicesFolder(parent, row.folder);
        const mode_t was = ::umask(row.umask);
        LocalGameServices(services, "pilot", kTwoUsersKnow).unlockAchievement("first");

        for (const char* play : {"win", "look"}) {
            const ChildRun run = kPlayAsAnotherUser.run(kNobody, copies, {services, play});
            EXPECT_TRUE(run.succeeded()) << play << " ended with " << run.status << "\n" << run.said;
        }
        LocalGameServices first(services, "pilot", kTwoUsersKnow);
        Settle(first);
        EXPECT_TRUE(first.isUnlocked("theirs"));
        EXPECT_EQ(first.bestScore("Arena"), 40);
        first.unlockAchievement("fourth");
        Settle(first);
        EXPECT_TRUE(first.keepsProgress());
        ::umask(was);
    }
}

// A user stores first into the shared file, which others may read; then a player whose umask lets no other user read
// a new file wins, in a folder that all may write; the first plays again and still sees what he won.
TEST(LocalProgressOfUsers, WhatAUserStoredFirstStaysHisToSeeWhenAnotherWithAClosedUmaskWins) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play as another user";
    const ProgramCopies copies({RunningProgram()});
    for (const fs::perms mode : {fs::perms(01777), fs::perms(0777)}) {
        SCOPED_TRACE(fmt::format("{:o}", static_cast<unsigned>(mode)));
        const TempDataFolder parent;
        const std::string services = SharedServicesFolder(parent, mode);
        const mode_t was = ::umask(022);
        ChildRun run = kPlayAsAnotherUser.run(kNobody, copies, {services, "win"});
        EXPECT_TRUE(run.succeeded()) << run.said;
        ::umask(077);
        {
            LocalGameServices player(services, "pilot", kTwoUsersKnow);
            Settle(player);
            EXPECT_TRUE(player.isUnlocked("theirs"));
            player.unlockAchievement("fourth");
            Settle(player);
            EXPECT_TRUE(player.keepsProgress());
        }
        run = kPlayAsAnotherUser.run(kNobody, copies, {services, "look"});
        EXPECT_TRUE(run.succeeded()) << run.said;
        LocalGameServices again(services, "pilot", kTwoUsersKnow);
        Settle(again);
        EXPECT_TRUE(again.isUnlocked("fourth") && again.isUnlocked("theirs"));
        ::umask(was);
    }
}

// A user whose names for a file of his own another user took first, with the shared file, in a folder that all may
// write: he wins, then plays again.
const UserPlay kPlayWhereAnotherTookHisName("LocalProgress.PlayWhereAnotherTookHisName",
                                            [](const std::vector<std::string>& words) {
                                                LocalGameServices services(words.at(0), "pilot");
                                                Settle(services);
                                                int told = 0;
                                                const Subscription listening =
                                                    services.progressNotKept.on([&] { ++told; });
                                                if (words.at(1) == "win") services.unlockAchievement("theirs");
                                                const bool sees = services.isUnlocked("theirs");
                                                if (sees && services.keepsProgress() && told == 0) return 0;
                                                std::cerr << "sees " << sees << ", keeps " << services.keepsProgress()
                                                          << ", told " << told << "\n";
                                                return 1;
                                            });

TEST(LocalProgressOfUsers, AUserWhoseOwnNameAnotherTookStillKeepsHisWins) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play as another user";
    const ProgramCopies copies({RunningProgram()});
    const TempDataFolder parent;
    const std::string services = SharedServicesFolder(parent, fs::perms(01777));
    // What nobody's game may neither read nor replace, at the shared name and at his own.
    fs::create_directory(services + "/progress.json");
    const std::string taken = fmt::format("{}/progress.user{}.json", services, kNobody);
    Written(taken, "taken first");
    fs::permissions(taken, fs::perms(0600));
    for (const char* play : {"win", "look"}) {
        const ChildRun run = kPlayWhereAnotherTookHisName.run(kNobody, copies, {services, play});
        EXPECT_TRUE(run.succeeded()) << play << " ended with " << run.status << "\n" << run.said;
        if (std::string_view(play) == "win") {
            EXPECT_THAT(run.said, testing::HasSubstr(taken + ": it is another user's"));
        }
    }
    EXPECT_EQ(files::read(taken, limits::kConfig).content, "taken first");
}

// In a folder that every user may write, whose sticky bit lets only a file's owner move it or put another in its place,
// the player can neither keep another user's damaged file aside nor replace another's sound one: that is said once,
// and his own file takes the wins, with what the other's file holds that his game knows.
TEST(LocalProgressOfUsers, AnotherUsersFileThatThePlayerMayNotReplaceSendsTheWinsToHisOwnFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play as another user";
    constexpr std::string_view kOnlyItsOwner = files::kOnlyItsOwnerMoves;
    const struct {
        const char* name;
        const char* content;
        std::string once;
        std::vector<std::string> won;
    } rows[] = {
        {"damaged", "[]", fmt::format("cannot be kept aside ({})", kOnlyItsOwner), {"first", "second", "third"}},
        {"sound",
         R"({"achievements": ["theirs"], "scores": {}})",
         fmt::format("it is not written over, since {}", kOnlyItsOwner),
         {"first", "second", "theirs", "third"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TempDataFolder parent;
        const std::string services = SharedServicesFolder(parent, fs::perms(01777));
        Written(services + "/progress.json", row.content);
        fs::permissions(services + "/progress.json", fs::perms(0644));
        const ChildRun run = RunInChild([&] {
            if (::setresgid(kNobody, kNobody, kNobody) != 0 || ::setresuid(kNobody, kNobody, kNobody) != 0) return 3;
            LocalGameServices services(parent.path() + "/services", "pilot", {.achievements = {"theirs", "third"}});
            Settle(services);
            for (const char* won : {"first", "second", "third"}) services.unlockAchievement(won);
            Settle(services);
            return services.keepsProgress() ? 0 : 4;
        });
        EXPECT_TRUE(run.succeeded()) << "it ended with " << run.status << "\n" << run.said;
        const std::string own = fmt::format("{}/progress.user{}.json", services, kNobody);
        for (const std::string& once : {row.once, "is kept in " + own}) {
            EXPECT_EQ(Times(run.said, once), 1) << once << "\n" << run.said;
        }
        EXPECT_LE(Times(run.said, "\n"), 2U) << run.said;
        const nlohmann::json stored = nlohmann::json::parse(files::read(own, limits::kConfig).content);
        EXPECT_EQ(stored.at("achievements"), nlohmann::json(row.won));
        EXPECT_EQ(files::read(services + "/progress.json", limits::kConfig).content, row.content);
    }
}

/// A game that wins once as `player` under `umask`, and then one that starts after it: 0 where the first keeps its win
/// and the second sees it, with what the game knows of the other user's file.
int WinAndPlayAgain(const std::string& services, uid_t player, mode_t umask, const LocalGameServices::Known& known) {
    if (player != 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(player, player, player) != 0 ||
                        ::setresuid(player, player, player) != 0)) {
        return 3;
    }
    ::umask(umask);
    {
        LocalGameServices game(services, "pilot", known);
        Settle(game);
        game.unlockAchievement("third");
        Settle(game);
        if (!game.keepsProgress()) return 4;
    }
    LocalGameServices again(services, "pilot", known);
    Settle(again);
    return again.isUnlocked("third") && again.isUnlocked("NewWorld") ? 0 : 5;
}

// Another user's file of progress, at the shared name or as his held draft, that holds what the game does not take in
// from it (what a newer version of the game wrote, a score that play cannot reach, an entry of its own) is never
// written over nor removed, by whoever may replace it in a folder that all may write, sticky or not: the player's wins
// go to his own file, which his next game reads. One that holds nothing else takes the wins, or goes, as before.
TEST(LocalProgressOfUsers, AnotherUsersFileIsNeverWrittenOverWithLessThanItHeld) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play as another user";
    constexpr uid_t kOther = kNobody - 1;
    const LocalGameServices::Known known{.achievements = {"NewWorld", "third"}, .boards = {{"ArenaScore", 10000}}};
    const struct {
        const char* name;
        const char* content;
        bool more;  ///< it holds what the game does not take in from another's file
    } contents[] = {
        {"a newer version's entries",
         R"({"achievements": ["NewWorld", "AchievementOfANewerVersion"], "scores": {"ArenaScore": 5000, )"
         R"("BoardOfANewerVersion": 1234}})",
         true},
        {"a score that play cannot reach", R"({"achievements": ["NewWorld"], "scores": {"ArenaScore": 20000}})", true},
        {"an entry of its own", R"({"achievements": ["NewWorld"], "scores": {"ArenaScore": 5000}, "ship": "Kite"})",
         true},
        {"only what the game knows", R"({"achievements": ["NewWorld"], "scores": {"ArenaScore": 5000}})", false},
    };
    struct Sharing {
        bool held;
        uid_t player;
        fs::perms folder;
        mode_t umask;
        bool ownsFolder = false;  ///< the player owns the folder
    };
    std::vector<Sharing> sharings;
    for (const bool held : {false, true}) {
        for (const mode_t umask : {mode_t{022}, mode_t{077}}) {
            for (const uid_t player : {uid_t{0}, kNobody}) {
                for (const fs::perms folder : {fs::perms(01777), fs::perms(0777)}) {
                    sharings.push_back({held, player, folder, umask});
                }
            }
            sharings.push_back({held, kNobody, fs::perms(01777), umask, true});
        }
    }
    for (const auto& content : contents) {
        for (const Sharing& sharing : sharings) {
            SCOPED_TRACE(fmt::format("{} in {}; player {}, folder {:o}{}, umask {:03o}", content.name,
                                     sharing.held ? "a held draft" : "the shared file", sharing.player,
                                     static_cast<unsigned>(sharing.folder), sharing.ownsFolder ? " of his" : "",
                                     sharing.umask));
            const TempDataFolder parent;
            const std::string services = SharedServicesFolder(parent, sharing.folder);
            if (sharing.ownsFolder) {
                ASSERT_EQ(::chown(services.c_str(), sharing.player, sharing.player), 0);
                fs::permissions(services, sharing.folder);
            }
            const std::string shared = services + "/progress.json";
            const std::string theirs = sharing.held ? shared + ".0123456789abcdef.1.new" : shared;
            Written(theirs, content.content);
            ASSERT_EQ(::chown(theirs.c_str(), kOther, kOther), 0);
            ASSERT_EQ(::chmod(theirs.c_str(), 0644), 0);

            const ChildRun run =
                RunInChild([&] { return WinAndPlayAgain(services, sharing.player, sharing.umask, known); });
            EXPECT_TRUE(run.succeeded()) << "it ended with " << run.status << "\n" << run.said;

            // Only its owner or the folder's moves a file in a sticky folder, and one that he could no longer read is
            // not replaced.
            const bool mayGo =
                !(sharing.player == kNobody && sharing.folder == fs::perms(01777) && !sharing.ownsFolder) &&
                (sharing.held || sharing.umask == 022) && !content.more;
            if (mayGo) {
                EXPECT_EQ(Owner(theirs), sharing.held ? static_cast<uid_t>(-1) : sharing.player);
            } else {
                EXPECT_EQ(files::read(theirs, limits::kConfig).content, content.content);
                EXPECT_EQ(Owner(theirs), kOther);
            }
            const std::string wonIn =
                sharing.held || mayGo ? shared : fmt::format("{}/progress.user{}.json", services, sharing.player);
            EXPECT_THAT(files::read(wonIn, limits::kConfig).content, testing::HasSubstr(R"("third")")) << wonIn;
        }
    }
}

// In a folder that all may write and none may list, where another user took the player's own name first, the player's
// own file has a name that no later game of his can find. Another user's file there that holds more than the game
// takes in then takes the wins all the same, as one that holds no more does, so that the next game sees them.
TEST(LocalProgressOfUsers, WinsGoWhereTheNextGameFindsThemThoughAnotherUsersFileHoldsMore) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play as another user";
    constexpr uid_t kOther = kNobody - 1;
    const LocalGameServices::Known known{.achievements = {"NewWorld", "third"}, .boards = {{"ArenaScore", 10000}}};
    const TempDataFolder parent;
    const std::string services = SharedServicesFolder(parent, fs::perms(0733));
    for (const auto& [name, content] :
         {std::pair{std::string("progress.json"), R"({"achievements": ["NewWorld", "OfANewerVersion"], "scores": {}})"},
          std::pair{fmt::format("progress.user{}.json", kNobody), R"({"achievements": [], "scores": {}})"}}) {
        const std::string path = services + "/" + name;
        Written(path, content);
        ASSERT_EQ(::chown(path.c_str(), kOther, kOther), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    }
    const ChildRun run = RunInChild([&] { return WinAndPlayAgain(services, kNobody, 022, known); });
    EXPECT_TRUE(run.succeeded()) << "it ended with " << run.status << "\n" << run.said;
    EXPECT_EQ(Times(run.said, "progress.json: it is written over, though it is another user's"), 1U) << run.said;
}

// Another user's damaged held draft in such a folder can be neither taken in nor kept aside: that is said as it is
// found, and not again at every store while it stays as it is.
TEST(LocalProgressOfUsers, AnotherUsersDamagedHeldDraftThatThePlayerMayNotMoveIsNamedOnce) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play as another user";
    const TempDataFolder parent;
    const std::string services = SharedServicesFolder(parent, fs::perms(01777));
    const std::string own = fmt::format("{}/progress.user{}.json", services, kNobody);
    const std::vector<std::string> drafts{services + "/progress.json.0123456789abcdef.1.new",
                                          own + ".0123456789abcdef.1.new"};
    for (const std::string& draft : drafts) Written(draft, "[]");
    const ChildRun run = RunInChild([&] {
        if (::setresgid(kNobody, kNobody, kNobody) != 0 || ::setresuid(kNobody, kNobody, kNobody) != 0) return 3;
        LocalGameServices services(parent.path() + "/services", "pilot");
        Settle(services);
        for (const char* won : {"first", "second", "third", "fourth"}) services.unlockAchievement(won);
        Settle(services);
        return services.keepsProgress() ? 0 : 4;
    });
    EXPECT_TRUE(run.succeeded()) << "it ended with " << run.status << "\n" << run.said;
    for (const std::string& draft : drafts) {
        EXPECT_EQ(Times(run.said, draft + ": it is of another form"), 1) << run.said;
        EXPECT_LE(Times(run.said, draft + ": "), 2U) << run.said;
        EXPECT_EQ(files::read(draft, limits::kConfig).content, "[]");
    }
    const nlohmann::json stored =
        nlohmann::json::parse(files::read(services + "/progress.json", limits::kConfig).content);
    EXPECT_EQ(stored.at("achievements"), nlohmann::json({"first", "fourth", "second", "third"}));
}

// Another user may fill a folder that every user may write with any number of names of the game's shape: no crowd of
// them hides the player's own file, whose name another took first, nor a held draft of his, nor his conflict copies,
// however they sort.
TEST(LocalProgressOfUsers, NoCrowdOfAnotherUsersNamesHidesThePlayersOwnFileOrHisHeldDraft) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play as another user";
    constexpr uid_t kOther = 65533;
    const struct {
        const char* name;
        const char* crowd;          ///< the name of each file of the crowd, of its number
        std::uintmax_t length = 0;  ///< of each, with a hole of zeros
    } rows[] = {
        {"saved games", "A{:04}.savedgame"},
        {"other users' files", "progress.user1{:04}.json"},
        {"long files of other users", "progress.user1{:04}.json", limits::kConfig},
        {"files at the player's own names", "progress.user65534.{:016x}.json"},
        {"drafts of the shared file", "progress.json.{:016x}.1.new"},
        // Each as long as a store reads of drafts at once.
        {"long drafts of the shared file", "progress.json.{:016x}.1.new", limits::kConfig},
        // Read first, since the player's own file takes the wins: they spend all that a store reads of others'.
        {"long drafts of the player's own file", "progress.user65534.00000000deadbeef.json.{:016x}.1.new",
         limits::kConfig},
        {"conflict copies", "progress.sync-conflict-{:08}-101010-ABCDEFG.json"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TempDataFolder parent;
        const std::string services = SharedServicesFolder(parent, fs::perms(01777));
        const auto ofUser = [](const std::string& path, uid_t user, const std::string& content) {
            Written(path, content);
            ASSERT_EQ(::lchown(path.c_str(), user, user), 0);
        };
        ofUser(services + "/progress.json", kOther, R"({"achievements": ["theirs"], "scores": {}})");
        ofUser(fmt::format("{}/progress.user{}.json", services, kNobody), kOther, "taken first");
        const std::string own = fmt::format("{}/progress.user{}.00000000deadbeef.json", services, kNobody);
        ofUser(own, kNobody, R"({"achievements": ["GalacticMerchant"], "scores": {"ArenaScore": 42600}})");
        const std::string held = services + "/progress.json.0123456789abcdef.1.new";
        ofUser(held, kNobody, R"({"achievements": ["GreatExplorer"], "scores": {}})");
        fs::last_write_time(held, fs::file_time_type::clock::now() - std::chrono::hours(48));
        // What the player won on another machine, which his synchronising tool kept beside his file.
        const std::string copy = fmt::format(
            "{}/progress.user{}.00000000deadbeef.sync-conflict-20261230-101010-ABCDEFG.json", services, kNobody);
        ofUser(copy, kNobody, R"({"achievements": ["FederationElite"], "scores": {}})");
        const std::string sharedCopy = services + "/progress (pilot's conflicted copy 2026-12-30).json";
        ofUser(sharedCopy, kNobody, R"({"achievements": ["PillarOfTheAlliance"], "scores": {}})");
        for (std::size_t each = 0; each <= limits::kMostEntries; ++each) {
            const std::string path = fmt::format("{}/{}", services, fmt::format(fmt::runtime(row.crowd), each + 1));
            ofUser(path, kOther, "");
            if (row.length) Lengthen(path, row.length);
        }
        const ChildRun run = RunInChild([&] {
            if (::setresgid(kNobody, kNobody, kNobody) != 0 || ::setresuid(kNobody, kNobody, kNobody) != 0) return 3;
            LocalGameServices services(parent.path() + "/services", "pilot");
            Settle(services);
            services.unlockAchievement("ExcellentFighter");
            Settle(services);
            const bool sees = services.isUnlocked("GalacticMerchant") && services.isUnlocked("GreatExplorer") &&
                              services.isUnlocked("FederationElite") && services.isUnlocked("PillarOfTheAlliance") &&
                              services.bestScore("ArenaScore") == 42600;
            return services.keepsProgress() && sees ? 0 : 4;
        });
        EXPECT_TRUE(run.succeeded()) << "it ended with " << run.status;
        const nlohmann::json stored = nlohmann::json::parse(files::read(own, limits::kConfig).content);
        EXPECT_EQ(stored.at("achievements"), nlohmann::json({"ExcellentFighter", "FederationElite", "GalacticMerchant",
                                                             "GreatExplorer", "PillarOfTheAlliance"}));
        std::size_t ownFiles = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(services)) {
            struct stat about {};
            ownFiles += ::lstat(entry.path().c_str(), &about) == 0 && about.st_uid == kNobody &&
                        entry.path().extension() == ".json" && entry.path() != copy && entry.path() != sharedCopy;
        }
        EXPECT_EQ(ownFiles, 1U) << "no file of a new name";
    }
}

TEST(LocalProgressOfUsers, ACrowdOfAnotherUsersEmptyDraftsCostsAStoreAFewOfThemAndAFewLines) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play as another user";
    constexpr uid_t kOther = 65533;
    constexpr std::size_t kCrowd = 200;
    // Where the player may move another's drafts: root in a folder where only a file's owner may, anyone in one that
    // all may write.
    const struct {
        uid_t player;
        fs::perms folder;
        mode_t umask;
    } rows[] = {{0, fs::perms(01777), 022},
                {0, fs::perms(01777), 077},
                {kNobody, fs::perms(0777), 022},
                {kNobody, fs::perms(0777), 077}};
    for (const auto& row : rows) {
        SCOPED_TRACE(
            fmt::format("uid {}, folder {:o}, umask {:03o}", row.player, static_cast<int>(row.folder), row.umask));
        const TempDataFolder parent;
        const std::string services = SharedServicesFolder(parent, row.folder);
        const std::string held = services + "/progress.json.0123456789abcdef.1.new";
        Written(held, R"({"achievements": ["GreatExplorer"], "scores": {}})");
        ASSERT_EQ(::lchown(held.c_str(), row.player, row.player), 0);
        fs::last_write_time(held, fs::file_time_type::clock::now() - std::chrono::hours(48));
        for (std::size_t each = 1; each <= kCrowd; ++each) {
            const std::string path = fmt::format("{}/progress.json.{:016x}.1.new", services, each);
            Written(path, "");
            ASSERT_EQ(::lchown(path.c_str(), kOther, kOther), 0);
        }
        const ChildRun run = RunInChild([&] {
            ::umask(row.umask);
            if (row.player != 0 && (::setresgid(row.player, row.player, row.player) != 0 ||
                                    ::setresuid(row.player, row.player, row.player) != 0)) {
                return 3;
            }
            LocalGameServices services(parent.path() + "/services", "pilot");
            Settle(services);
            services.unlockAchievement("ExcellentFighter");
            Settle(services);
            return services.keepsProgress() && services.isUnlocked("GreatExplorer") ? 0 : 4;
        });
        EXPECT_TRUE(run.succeeded()) << "it ended with " << run.status << "\n" << run.said;
        const nlohmann::json stored =
            nlohmann::json::parse(files::read(services + "/progress.json", limits::kConfig).content);
        EXPECT_EQ(stored.at("achievements"), nlohmann::json({"ExcellentFighter", "GreatExplorer"}));
        // Two stores, the start's and the win's, each of which reads a few of the crowd and keeps them aside.
        std::size_t crowdLeft = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(services)) {
            crowdLeft += entry.path().extension() == ".new" && Owner(entry.path().string()) == kOther;
        }
        EXPECT_GE(crowdLeft, kCrowd - 2 * files::kMostOthersDrafts);
        // A few lines a store for the crowd, the rest counted.
        EXPECT_LE(std::ranges::count(run.said, '\n'), 12) << run.said;
    }
}

}  // namespace

namespace {

/// Longer than any store takes while another holds its lock, which waits some milliseconds at most, with room for the
/// flushes of a store on a machine loaded by a parallel run under the sanitizers; far shorter than a wait for the
/// other's end, which a store once waited for 10 s.
constexpr auto kLongestStore = std::chrono::seconds(3);

/// A lock on the file's lock, as another user who may only read it can take one, or as another game takes its turn.
struct LockHeld {
    const char* name;
    int open;
    std::function<bool(int lock)> take;
};

// clang-format off
const LockHeld kLocksHeld[] = {
    {"a reader's shared lock",     O_RDONLY, [](int lock) { return ::flock(lock, LOCK_SH) == 0; }},
    {"a reader's exclusive lock",  O_RDONLY, [](int lock) { return ::flock(lock, LOCK_EX) == 0; }},
    {"a reader's read lock",       O_RDONLY, [](int lock) {
         struct flock range {.l_type = F_RDLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0, .l_pid = 0};
         return ::fcntl(lock, F_OFD_SETLK, &range) == 0;
     }},
    {"a writer's write lock",      O_RDWR,   [](int lock) {
         struct flock range {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0, .l_pid = 0};
         return ::fcntl(lock, F_OFD_SETLK, &range) == 0;
     }},
};
// clang-format on

}  // namespace

// Another user may hold the lock beside the file for as long as he likes: the game never waits long for it, and what is
// won is stored.
TEST_F(LocalProgress, AStoreNeverWaitsLongForALockThatAnotherHolds) {
    for (const LockHeld& held : kLocksHeld) {
        SCOPED_TRACE(held.name);
        Written(path, R"({"achievements": ["first"], "scores": {}})");
        const int lock = ::open((path + ".lock").c_str(), held.open | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(lock, 0);
        ASSERT_TRUE(held.take(lock));
        LocalGameServices services(folder.path(), "pilot");
        Settle(services);
        for (const char* won : {"second", "third"}) {
            const auto start = std::chrono::steady_clock::now();
            services.unlockAchievement(won);
            Settle(services);
            EXPECT_LT(std::chrono::steady_clock::now() - start, kLongestStore) << won;
        }
        ::close(lock);
        const LocalGameServices again(folder.path(), "pilot");
        Settle(again);
        for (const char* won : {"first", "second", "third"}) EXPECT_TRUE(again.isUnlocked(won)) << won;
    }
}

// Another game that is in the middle of its store holds its turn: this one does not wait for its end, and neither
// loses a win.
TEST_F(LocalProgress, AStoreDoesNotWaitForAnotherGamesTurn) {
    Written(path, R"({"achievements": ["first"], "scores": {"Arena": 12}})");
    const AnotherGame theirs(folder.path() + "-theirs", [&] {
        LocalGameServices services(folder.path(), "pilot");
        Settle(services);
        services.unlockAchievement("theirs");
        Settle(services);
        return services.keepsProgress();
    });
    ASSERT_TRUE(theirs.reachesItsMove());
    LocalGameServices ours(folder.path(), "pilot");
    Settle(ours);
    const auto start = std::chrono::steady_clock::now();
    ours.submitScores({{"Arena", 40}});
    Settle(ours);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kLongestStore);
    EXPECT_TRUE(theirs.finish());
    const LocalGameServices again(folder.path(), "pilot");
    Settle(again);
    for (const char* won : {"first", "theirs"}) EXPECT_TRUE(again.isUnlocked(won)) << won;
    EXPECT_EQ(again.bestScore("Arena"), 40);
}

// What another game held aside while it stored is taken in by whichever game stores next, however long ago it was
// held and whoever held it, and goes once the file holds it.
TEST_F(LocalProgress, EveryHeldDraftIsTakenInByTheNextStoreWhoeverHeldIt) {
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    const struct {
        const char* ending;
        const char* content;
        std::chrono::hours age;
    } held[] = {
        {".0123456789abcdef.1.new", R"({"achievements": ["another's"], "scores": {}})", std::chrono::hours(0)},
        {".0123456789abcdefp77.2.new", R"({"achievements": [], "scores": {"Arena": 40}})", std::chrono::hours(0)},
        {".fedcba9876543210.1.new", R"({"achievements": ["long ago"], "scores": {}})", std::chrono::hours(72)},
    };
    for (const auto& each : held) {
        Written(path + each.ending, each.content);
        fs::last_write_time(path + each.ending, fs::file_time_type::clock::now() - each.age);
    }
    // As the game's start tidies the folder, which may be one that other machines share.
    files::removeDrafts(folder.path(), {"progress.json"}, {"progress.json"});
    const LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    const LocalGameServices again(folder.path(), "pilot");
    Settle(again);
    for (const char* won : {"first", "another's", "long ago"}) EXPECT_TRUE(again.isUnlocked(won)) << won;
    EXPECT_EQ(again.bestScore("Arena"), 40);
    EXPECT_THAT(files::list(folder.path()), testing::ElementsAre("progress.json", "progress.json.lock"));
}

// A held draft that holds no progress is kept aside as a damaged file is, and one that the game may not read stays;
// each is named, and neither stops the store.
TEST_F(LocalProgress, AHeldDraftThatCannotBeTakenInIsKeptAndNamed) {
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    const std::string damaged = path + ".0123456789abcdef.1.new", hidden = path + ".0123456789abcdef.2.new";
    Written(damaged, R"({"achievements": ["cut sh)");
    Written(hidden, R"({"achievements": ["hidden"], "scores": {}})");
    fs::permissions(hidden, fs::perms::none);
    fs::permissions(folder.path(), fs::perms::all);
    testing::internal::CaptureStderr();
    const auto user = static_cast<uid_t>(::setfsuid(::geteuid() == 0 ? 65534 : ::geteuid()));
    // Its files come out as user 65534's while it plays as root, so that what it wrote is another user's file to it
    // too: it knows what it wins.
    LocalGameServices services(folder.path(), "pilot", {.achievements = {"first", "third"}});
    Settle(services);
    services.unlockAchievement("third");
    Settle(services);
    ::setfsuid(user);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(services.keepsProgress());
    EXPECT_EQ(Content(damaged + ".damaged"), R"({"achievements": ["cut sh)");
    EXPECT_TRUE(files::exists(hidden));
    EXPECT_THAT(said, testing::HasSubstr("skipped " + damaged + ": "));
    EXPECT_THAT(said, testing::HasSubstr("skipped " + hidden + ": "));
    // What nobody's game wrote is another user's to the superuser.
    const LocalGameServices again(folder.path(), "pilot", {.achievements = {"first", "third"}});
    Settle(again);
    for (const char* won : {"first", "third"}) EXPECT_TRUE(again.isUnlocked(won)) << won;
}

// A held draft that another game replaced after this one took it in holds what this one has not read: it stays, for the
// next store.
TEST_F(LocalProgress, AHeldDraftGoesOnlyWhileItIsWhatWasTakenIn) {
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    const std::string held = path + ".0123456789abcdef.1.new";
    Written(held, R"({"achievements": ["another's"], "scores": {}})");
    anotherMachine = [&] {
        Written(held + ".sync", R"({"achievements": ["another's", "later"], "scores": {}})");
        ASSERT_EQ(std::rename((held + ".sync").c_str(), held.c_str()), 0);
    };
    LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    services.unlockAchievement("third");
    Settle(services);
    anotherMachine = nullptr;
    const LocalGameServices again(folder.path(), "pilot");
    Settle(again);
    for (const char* won : {"first", "another's", "third", "later"}) EXPECT_TRUE(again.isUnlocked(won)) << won;
}

// A game killed at any step of a store, while another machine writes the file, leaves every win that the file held and
// what the other wrote on disk, where the next game to store takes them in.
TEST_F(LocalProgress, AStoreKilledAtAnyStepLosesNothingThatWasOnDisk) {
    for (int killedAt = 1; killedAt <= 6; ++killedAt) {
        SCOPED_TRACE("killed before move " + std::to_string(killedAt));
        for (const std::string& name : files::list(folder.path())) fs::remove(folder.path() + "/" + name);
        Written(path, R"({"achievements": ["first"], "scores": {}})");
        const ChildRun run = RunInChild([&] {
            // A game of another data folder, which marks its drafts as it will.
            files::setDataFolder(folder.path() + "-killed");
            LocalGameServices services(folder.path(), "pilot");
            Settle(services);
            int moves = 0;
            std::function<void()> everyMove = [&] {
                if (++moves == 1) {
                    Written(path + ".sync", R"({"achievements": ["first", "theirs"], "scores": {}})");
                    std::rename((path + ".sync").c_str(), path.c_str());
                }
                if (moves == killedAt) ::_exit(0);
                anotherMachine = everyMove;
            };
            anotherMachine = everyMove;
            services.unlockAchievement("third");
            Settle(services);
            return 1;
        });
        fs::remove_all(folder.path() + "-killed");
        if (run.exited(1)) break;
        ASSERT_TRUE(run.succeeded()) << run.said;
        LocalGameServices next(folder.path(), "pilot");
        Settle(next);
        next.unlockAchievement("next");
        Settle(next);
        const LocalGameServices again(folder.path(), "pilot");
        Settle(again);
        for (const char* won : {"first", "theirs", "next"}) EXPECT_TRUE(again.isUnlocked(won)) << won;
    }
}

// A game killed between holding its content aside and putting it in leaves it at a held draft beside the file that it
// writes, which the next game takes in: behind the player's link to a file beside it too, where that draft lies beside
// the file that the link leads to.
TEST_F(LocalProgress, AStoreKilledBetweenHoldingItsContentAsideAndPuttingItInLosesNothing) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "behind the player's link" : "at its name");
        for (const std::string& name : files::list(folder.path())) fs::remove(folder.path() + "/" + name);
        const std::string real = linked ? folder.path() + "/real.json" : path;
        Written(real, R"({"achievements": ["first"], "scores": {}})");
        if (linked) fs::create_symlink("real.json", path);
        const ChildRun run = RunInChild([&] {
            // A game of another data folder, which marks its drafts as it will.
            files::setDataFolder(folder.path() + "-killed");
            LocalGameServices services(folder.path(), "pilot");
            Settle(services);
            int moves = 0;
            std::function<void()> everyMove = [&] {
                // The first holds the content aside; the second would put it in.
                if (++moves == 2) ::_exit(0);
                anotherMachine = everyMove;
            };
            anotherMachine = everyMove;
            services.unlockAchievement("GalacticMerchant");
            Settle(services);
            return 1;
        });
        fs::remove_all(folder.path() + "-killed");
        ASSERT_TRUE(run.succeeded()) << run.said;
        ASSERT_EQ(files::draftsLeft(real).size(), 1U);
        LocalGameServices next(folder.path(), "pilot");
        Settle(next);
        EXPECT_TRUE(next.isUnlocked("GalacticMerchant"));
        next.unlockAchievement("ExcellentFighter");
        Settle(next);
        EXPECT_EQ(nlohmann::json::parse(Content(real)).at("achievements"),
                  nlohmann::json({"ExcellentFighter", "GalacticMerchant", "first"}));
        EXPECT_TRUE(files::draftsLeft(real).empty());
        EXPECT_EQ(fs::is_symlink(path), linked);
    }
}

// A folder that the users of a machine drop their files into may be written and entered, and never listed: what the
// game says it keeps there, the wins and the cloud save, it stores there and reads back.
TEST_F(LocalProgress, AFolderThatMayBeWrittenButNotListedStoresWinsAndTheCloudSave) {
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    fs::permissions(path, fs::perms(0666));
    fs::permissions(folder.path(), fs::perms(0333));
    // The superuser may list anything, so the folder is used as nobody.
    const bool root = ::geteuid() == 0;
    const auto user = static_cast<uid_t>(::setfsuid(root ? kNobody : ::geteuid()));
    testing::internal::CaptureStderr();
    std::optional<SavedGamesAnswer> created, written, opened;
    {
        // A file that every user may write gives only what the game knows.
        LocalGameServices services(folder.path(), "pilot", {.achievements = {"first", "third"}});
        Settle(services);
        ASSERT_TRUE(services.keepsProgress());
        Win(services);
        EXPECT_TRUE(services.keepsProgress());
        services.createOrOpenSavedGame("Vorthane0", [&](const SavedGamesAnswer& answer) { created = answer; });
        Settle(services);
        services.writeSavedGame({.uniqueName = "Vorthane0", .data = toBytes("a game")},
                                [&](const SavedGamesAnswer& answer) { written = answer; });
        Settle(services);
        services.openSavedGame({.uniqueName = "Vorthane0"}, [&](const SavedGamesAnswer& answer) { opened = answer; });
        Settle(services);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    ::setfsuid(user);
    fs::permissions(folder.path(), fs::perms(0755));

    EXPECT_THAT(said, testing::Not(testing::HasSubstr("cannot be written")));
    const nlohmann::json stored = nlohmann::json::parse(Content(path));
    EXPECT_EQ(stored.at("achievements"), nlohmann::json({"first", "third"}));
    EXPECT_EQ(stored.at("scores").at("Arena"), 5);
    ASSERT_TRUE(created && written && opened);
    EXPECT_TRUE(created->ok());
    EXPECT_TRUE(written->ok()) << written->error;
    ASSERT_TRUE(opened->ok() && !opened->games.empty() && opened->games.front().data);
    EXPECT_EQ(toContent(*opened->games.front().data), "a game");
}

// However many entries others put in the folder, as a synchronised folder of photos holds, the start and each store
// read its names once, and find the game's own files among them however they sort.
TEST_F(LocalProgress, TheStartAndEachStoreReadTheFolderOnceAndFindTheGamesFilesInAnyCrowd) {
    for (std::size_t each = 0; each <= limits::kMostEntries; ++each) {
        Written(fmt::format("{}/IMG_{:05}.jpg", folder.path(), each), "");
    }
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    Written(path + ".0123456789abcdef.1.new", R"({"achievements": ["GreatExplorer"], "scores": {}})");
    Written(folder.path() + "/progress.sync-conflict-20261230-101010-ABCDEFG.json",
            R"({"achievements": ["copied"], "scores": {}})");
    ASSERT_TRUE(files::write(folder.path() + "/Vorthane0.savedgame", "a game"));
    testing::internal::CaptureStderr();
    folderReadings = 0;
    LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    EXPECT_EQ(folderReadings, 1) << "the start";
    folderReadings = 0;
    walksFromRoot = 0;
    services.unlockAchievement("third");
    Settle(services);
    EXPECT_EQ(folderReadings, 1) << "a store";
    EXPECT_EQ(walksFromRoot, 1) << "a store walks the folder's path once, and works from the folder it opened";
    SavedGamesAnswer listed;
    services.listSavedGames([&](const SavedGamesAnswer& answer) { listed = answer; });
    Settle(services);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("offers only")));
    ASSERT_EQ(listed.games.size(), 1U);
    EXPECT_EQ(listed.games[0].uniqueName, "Vorthane0");
    const auto stored = nlohmann::json::parse(Content(path));
    EXPECT_EQ(stored.at("achievements"), nlohmann::json::parse(R"(["GreatExplorer", "copied", "first", "third"])"));
}

// Another user who may write the folder that holds the services folder may swap it for a link to his own at any step
// of a store: every step after the store opened the folder works on that folder, so his is never read or written,
// and the store goes on where it began.
TEST_F(LocalProgress, AServicesFolderSwappedAtAnyStepOfAStoreIsNeverLeftForAnother) {
    const std::string services = folder.path() + "/svc", moved = folder.path() + "/svc.moved";
    const std::string his = folder.path() + "/his";
    const struct {
        const char* name;
        std::function<void(LocalGameServices&)> store;
        int swapAt;  ///< before which of the store's moves
        const char* file;
    } rows[] = {
        {"a win, before its draft is held", [](LocalGameServices& game) { game.unlockAchievement("third"); }, 1,
         "progress.json"},
        {"a win, before it trades places", [](LocalGameServices& game) { game.unlockAchievement("third"); }, 2,
         "progress.json"},
        {"an upload, before its rename",
         [](LocalGameServices& game) {
             game.writeSavedGame({"Vorthane0", toBytes("the save"), true}, [](const SavedGamesAnswer&) {});
             Settle(game);
         },
         1, "Vorthane0.savedgame"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const std::string& each : {services, moved, his}) fs::remove_all(each);
        fs::create_directories(services);
        fs::create_directories(his);
        Written(services + "/progress.json", R"({"achievements": ["first"], "scores": {}})");
        Written(services + "/Vorthane0.savedgame", "the old save");
        for (const char* name : {"progress.json", "Vorthane0.savedgame"}) Written(his + "/" + name, "his");
        LocalGameServices game(services, "pilot");
        Settle(game);
        int moves = 0;
        std::function<void()> everyMove = [&] {
            if (++moves == row.swapAt) {
                fs::rename(services, moved);
                fs::create_directory_symlink(his, services);
                return;
            }
            anotherMachine = everyMove;
        };
        anotherMachine = everyMove;
        testing::internal::CaptureStderr();
        row.store(game);
        Settle(game);
        const std::string said = testing::internal::GetCapturedStderr();
        anotherMachine = nullptr;
        EXPECT_EQ(moves, row.swapAt) << said;
        for (const char* name : {"progress.json", "Vorthane0.savedgame"}) EXPECT_EQ(Content(his + "/" + name), "his");
        EXPECT_THAT(files::list(his), testing::ElementsAre("Vorthane0.savedgame", "progress.json"));
        const std::string stored = Content(moved + "/" + row.file);
        EXPECT_TRUE(stored.find("third") != std::string::npos || stored == "the save") << stored << said;
    }
}

// A store's folder swapped for another real folder, as a synchronising tool may do when it moves a folder aside and
// makes it anew, before a round writes its draft: each draft is written in the folder that the store opened, never in
// the new one, and the store ends there.
TEST_F(LocalProgress, AStoreWritesItsDraftsInTheFolderItOpenedThoughAnotherIsSwappedInBeforeThem) {
    const std::string services = folder.path() + "/svc", moved = folder.path() + "/svc.moved";
    const std::string file = services + "/progress.json";
    const auto swap = [&] {
        fs::rename(services, moved);
        fs::create_directory(services);
    };
    const struct {
        const char* name;
        bool betweenRounds;  ///< or before the first round's draft
    } rows[] = {{"before the first draft", false}, {"between two rounds", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const std::string& each : {services, moved}) fs::remove_all(each);
        fs::create_directories(services);
        Written(file, "old");
        // Another machine writes the file as the first round puts its draft in place, so that a second round takes in
        // what it wrote; and the folder is swapped.
        if (row.betweenRounds) {
            anotherMachine = [&] {
                anotherMachine = [&] {
                    Written(file, "theirs");
                    swap();
                };
            };
        }
        int merges = 0;
        testing::internal::CaptureStderr();
        const bool stored = files::writeMerged(file, [&](const files::FileToRead&) -> std::optional<std::string> {
            if (++merges == 1 && !row.betweenRounds) swap();
            return "round " + std::to_string(merges);
        });
        const std::string said = testing::internal::GetCapturedStderr();
        anotherMachine = nullptr;
        EXPECT_TRUE(stored) << said;
        EXPECT_EQ(Content(moved + "/progress.json"), row.betweenRounds ? "round 2" : "round 1") << said;
        EXPECT_THAT(files::list(services), testing::IsEmpty()) << said;
    }
}

// However many names another gives one file at held drafts' names, a store reads it once; and a store reads no more
// of the drafts left than the largest file of progress, while the rest wait for the next, which is said once.
TEST_F(LocalProgress, AStoreReadsHeldDraftsWithinItsShareAndOneFileOfManyNamesOnce) {
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    const std::string linked = folder.path() + "/linked";
    Written(linked, ManyAchievements("a", 900'000));
    for (int number = 1; number <= 200; ++number) {
        fs::create_hard_link(linked, fmt::format("{}.0123456789abcdef.{}.new", path, number));
    }
    fs::remove(linked);
    for (int number = 1; number <= 3; ++number) {
        Written(fmt::format("{}.fedcba9876543210.{}.new", path, number), ManyAchievements("b", 600'000));
    }
    files::LeftDrafts left;
    testing::internal::CaptureStderr();
    for (int store = 1; store <= 4; ++store) {
        SCOPED_TRACE("store " + std::to_string(store));
        int read = 0;
        files::StoreScope scope{.bytesLeft = limits::kConfig, .left = &left};
        EXPECT_TRUE(files::writeMerged(
            path,
            [&](const files::FileToRead& from) -> std::optional<std::string> {
                if (from.path != path) ++read;
                return R"({"achievements": [], "scores": {}})";
            },
            &scope));
        EXPECT_EQ(read, 1);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Times(said, "3 more drafts that stopped stores left beside progress.json are taken in at later stores"),
              1)
        << said;
    EXPECT_TRUE(files::draftsLeft(path).empty());
}

// The services folder swapped at its path for another once a store opened and read it, as by another user who may
// write the folder above it: every file that the store takes in, the file itself, a held draft and a conflict copy, is
// read from the folder that it opened, and nothing of the other is taken in or touched.
TEST_F(LocalProgress, AStoreTakesInOnlyWhatTheFolderItOpenedHoldsThoughAnotherIsSwappedInAtItsPath) {
    const std::string services = folder.path() + "/svc", moved = folder.path() + "/svc.moved";
    const std::array<std::pair<std::string, std::string>, 3> held = {{
        {"progress.json", "first"},
        {"progress.json.0123456789abcdef.1.new", "held"},
        {"progress.sync-conflict-20261230-101010-ABCDEFG.json", "copied"},
    }};
    const auto holding = [](const std::string& won) {
        return fmt::format(R"({{"achievements": ["{}"], "scores": {{}}}})", won);
    };
    fs::create_directories(services);
    LocalGameServices game(services, "pilot");
    Settle(game);
    for (const auto& [name, won] : held) Written(services + "/" + name, holding(won));
    atFolderReading = [&] {
        fs::rename(services, moved);
        fs::create_directory(services);
        for (const auto& [name, won] : held) Written(services + "/" + name, holding("planted " + won));
    };
    testing::internal::CaptureStderr();
    game.unlockAchievement("third");
    Settle(game);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(atFolderReading) << "the store read no folder";
    const auto stored = nlohmann::json::parse(Content(moved + "/progress.json"));
    EXPECT_EQ(stored.at("achievements"), nlohmann::json::parse(R"(["copied", "first", "held", "third"])")) << said;
    for (const auto& [name, won] : held) {
        EXPECT_FALSE(game.isUnlocked("planted " + won)) << name;
        EXPECT_EQ(Content(services + "/" + name), holding("planted " + won)) << name;
    }
}

// A damaged file that a store keeps aside, the file itself or a held draft, is moved in the folder that the store
// opened, though another folder with a damaged file at that name is swapped in at its path meanwhile: nothing of that
// one is moved.
TEST_F(LocalProgress, AStoreKeepsADamagedFileAsideInTheFolderItOpenedThoughAnotherIsSwappedInAtItsPath) {
    for (const std::string damaged : {"progress.json", "progress.json.0123456789abcdef.1.new"}) {
        SCOPED_TRACE(damaged);
        const std::string services = folder.path() + "/svc" + std::to_string(damaged.size());
        const std::string moved = services + ".moved";
        fs::create_directories(services);
        LocalGameServices game(services, "pilot");
        Settle(game);
        Written(services + "/" + damaged, "damaged");
        atFolderReading = [&] {
            fs::rename(services, moved);
            fs::create_directory(services);
            Written(services + "/" + damaged, "planted");
        };
        testing::internal::CaptureStderr();
        game.unlockAchievement("third");
        Settle(game);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_FALSE(atFolderReading) << "the store read no folder";
        EXPECT_EQ(Content(moved + "/" + damaged + ".damaged"), "damaged") << said;
        EXPECT_EQ(files::list(services), std::vector<std::string>{damaged}) << said;
        EXPECT_EQ(Content(services + "/" + damaged), "planted");
    }
}

// Whose a file beside the shared one is, and so how much of it is taken in, is told by the file that was read, though
// another file is swapped in at its name for the read alone, as by another user who may write the folder.
TEST_F(LocalProgress, AFileBesideTheSharedOneIsJudgedByTheFileThatWasRead) {
    const uid_t player = ::geteuid();
    const struct {
        const char* name;
        const char* file;
        uid_t ownerOfRead;  ///< the owner of the file read
        fs::perms modeOfRead;
        const char* said;
    } rows[] = {
        {"the player's conflict copy, read as one that others may write into",
         "progress.sync-conflict-20261230-101010-ABCDEFG.json", player, fs::perms(0666),
         "other users may write into it"},
        {"another user's own file, read as a third user's", "progress.user65534.json", kNobody - 1, fs::perms(0644),
         "neither user 65534 nor the user who plays owns it"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.ownerOfRead != player && player != 0) continue;  // only root can give a file to another user
        for (const std::string& each : files::list(folder.path())) fs::remove(folder.path() + "/" + each);
        LocalGameServices services(folder.path(), "pilot", {.achievements = {"planted", "third"}});
        Settle(services);
        const std::string file = folder.path() + "/" + row.file, swapped = folder.path() + "/swapped";
        Written(file, R"({"achievements": ["theirs"], "scores": {}})");
        ASSERT_EQ(::lchown(file.c_str(), row.ownerOfRead == player ? player : kNobody, static_cast<gid_t>(-1)), 0);
        Written(swapped, R"({"achievements": ["planted", "made up"], "scores": {}})");
        ASSERT_EQ(::lchown(swapped.c_str(), row.ownerOfRead, static_cast<gid_t>(-1)), 0);
        fs::permissions(swapped, row.modeOfRead);
        aroundOpen.name = row.file;
        aroundOpen.before = [&] {
            fs::rename(file, file + ".aside");
            fs::rename(swapped, file);
        };
        aroundOpen.after = [&] {
            fs::rename(file, swapped);
            fs::rename(file + ".aside", file);
        };
        testing::internal::CaptureStderr();
        services.unlockAchievement("third");
        Settle(services);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_FALSE(aroundOpen.before) << "the store opened no file at that name";
        EXPECT_FALSE(services.isUnlocked("made up")) << said;
        EXPECT_EQ(services.isUnlocked("planted"), row.ownerOfRead == player) << said;
        EXPECT_THAT(said, testing::HasSubstr(row.said));
        EXPECT_EQ(Content(path).find("made up"), std::string::npos);
    }
}

// The drafts left beside the file and the files beside the shared one share one budget a store: together a store
// reads no more of them than the largest file of progress, and what waits comes in at the next store.
TEST_F(LocalProgress, HeldDraftsAndTheFilesBesideTheSharedOneShareOneBudgetAStore) {
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    LocalGameServices services(folder.path(), "pilot");
    Settle(services);
    // Four files of about 300 kB, which hold the same names but for one each.
    const std::array<std::pair<std::string, std::string>, 4> waiting = {{
        {"progress.sync-conflict-20261230-101010-ONE.json", "one"},
        {"progress.sync-conflict-20261230-101010-TWO.json", "two"},
        {"progress.json.0123456789abcdef.1.new", "three"},
        {"progress.json.0123456789abcdef.2.new", "four"},
    }};
    for (const auto& [name, won] : waiting) {
        nlohmann::json content = nlohmann::json::parse(ManyAchievements("a", 300'000));
        content["achievements"].push_back(won);
        Written(folder.path() + "/" + name, content.dump());
    }
    const auto takenIn = [&] {
        return std::ranges::count_if(waiting, [&](const auto& each) { return services.isUnlocked(each.second); });
    };
    testing::internal::CaptureStderr();
    services.unlockAchievement("fifth");
    Settle(services);
    EXPECT_EQ(takenIn(), 3);
    services.unlockAchievement("sixth");
    Settle(services);
    EXPECT_EQ(takenIn(), 4);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Times(said, "1 more drafts that stopped stores left beside progress.json are taken in at later stores"),
              1)
        << said;
}
