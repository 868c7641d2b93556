// Achievements and best scores kept in a folder that another machine may share.
#include "engine/services/LocalGameServices.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/Later.h"
#include "engine/storage/ByteArray.h"
#include "engine/storage/FileLimits.h"
#include "engine/storage/Files.h"
#include "support/HostileFiles.h"
#include "support/TempDataFolder.h"

using namespace engine;
namespace fs = std::filesystem;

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
        std::optional<SavedGamesAnswer> listed;
        services.listSavedGames([&](const SavedGamesAnswer& answer) { listed = answer; });
        runLater();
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

namespace {

class LocalProgress : public testing::Test {
protected:
    std::string Content(const std::string& path) const { return files::read(path, limits::kConfig).content; }
    /// Wins an achievement and a score, each of which stores the progress.
    void Win(LocalGameServices& services) const {
        services.unlockAchievement("third");
        services.submitScores({{"Arena", 5}});
    }

    const TempDataFolder folder;
    const std::string path = folder.path() + "/progress.json";
};

void Written(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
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
        Win(services);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is kept as " + kept));
        EXPECT_TRUE(services.keepsProgress());

        ASSERT_TRUE(fs::is_regular_file(kept));
        EXPECT_EQ(fs::file_size(kept), size);
        EXPECT_EQ(size < limits::kConfig ? Content(kept) : "", before);
        const LocalGameServices again(folder.path(), "pilot");
        EXPECT_TRUE(again.isUnlocked("third"));
        EXPECT_EQ(again.bestScore("Arena"), 5);
    }
}

TEST_F(LocalProgress, ADamagedFileWithNoNameLeftForACopyStaysAndWinsAreSaidNotToBeKept) {
    for (int copy = 1; copy <= files::kMostKeptCopies; ++copy) {
        Written(path + ".damaged" + (copy == 1 ? "" : std::to_string(copy)), "an older damage");
    }
    Written(path, "[]");
    LocalGameServices services(folder.path(), "pilot");
    EXPECT_FALSE(services.keepsProgress()) << "said before anything is won";
    Win(services);
    EXPECT_FALSE(services.keepsProgress());
    EXPECT_EQ(Content(path), "[]");
}

struct LeftAlone {
    const char* name;
    std::function<void(const std::string& path, const std::string& elsewhere)> make;
};

// The game may not read a file of root's as another user either; the file gate's own tests cover that one.
// clang-format off
const LeftAlone kLeftAlone[] = {
    {"a folder",         [](const std::string& path, const std::string&) { fs::create_directory(path); }},
    {"a pipe",           [](const std::string& path, const std::string&) { MakePipe(path); }},
    {"a link out",       [](const std::string& path, const std::string& elsewhere) { fs::create_symlink(elsewhere, path); }},
};
// clang-format on

TEST_F(LocalProgress, AFileThatMayNotBeReadIsLeftAsItIsAndWinsAreSaidNotToBeKept) {
    const TempDataFolder outside;
    const std::string elsewhere = outside.path() + "/someone's.json";
    files::setDataFolder(folder.path());
    for (const LeftAlone& row : kLeftAlone) {
        SCOPED_TRACE(row.name);
        fs::remove_all(path);
        Written(elsewhere, R"({"achievements": ["theirs"], "scores": {}})");
        row.make(path, elsewhere);
        const fs::file_type kind = fs::symlink_status(path).type();

        LocalGameServices services(folder.path(), "pilot");
        EXPECT_FALSE(services.keepsProgress());
        Win(services);
        EXPECT_FALSE(services.keepsProgress());
        EXPECT_TRUE(services.isUnlocked("third"));

        EXPECT_EQ(fs::symlink_status(path).type(), kind);
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".damaged")));
        EXPECT_EQ(Content(elsewhere), R"({"achievements": ["theirs"], "scores": {}})");
    }
}

TEST_F(LocalProgress, AScoreThatPlayCannotReachIsNamedAndLeftOut) {
    Written(path, R"({"achievements": ["first"], "scores": {"Systems": -2147483648, "Arena": 2147483647,
                      "Planets": 12, "Unknown": -1, "Huge": 18446744073709551615, "Stars": 1e300,
                      "Far": -1e300, "Wide": 9.3e18}})");
    testing::internal::CaptureStderr();
    const LocalGameServices services(folder.path(), "pilot",
                                     {{"Systems", 1000}, {"Arena", 1'843'200}, {"Stars", 1000}, {"Far", 1000}});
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
        anotherMachine = [&] {
            other.write(path, R"({"achievements": ["first", "theirs"], "scores": {"Arena": 40}})");
        };
        Win(services);
        EXPECT_EQ(anotherMachine, nullptr);

        const LocalGameServices again(folder.path(), "pilot");
        EXPECT_TRUE(again.isUnlocked("first") && again.isUnlocked("third") && again.isUnlocked("theirs"));
        EXPECT_EQ(again.bestScore("Arena"), 40);
        EXPECT_TRUE(services.isUnlocked("theirs"));
        EXPECT_THAT(files::list(folder.path()), testing::ElementsAre("progress.json", "progress.json.lock"));
    }
}

// A store that put its own in place, and then could not put in what another machine wrote meanwhile, stored what was
// won: it says so, and what the other wrote waits for the next store.
TEST_F(LocalProgress, AStoreThatPutItsOwnInPlaceKeepsWinsThoughItsNextRoundFails) {
    Written(path, R"({"achievements": ["first"], "scores": {}})");
    LocalGameServices services(folder.path(), "pilot");
    anotherMachine = [&] {
        Written(path + ".sync", R"({"achievements": ["first", "theirs"], "scores": {}})");
        ASSERT_EQ(std::rename((path + ".sync").c_str(), path.c_str()), 0);
        // What it wrote is moved aside at the next move, and the move after that fails.
        anotherMachine = [] { anotherMachine = [] { failNextExchange = EIO; }; };
    };
    testing::internal::CaptureStderr();
    services.unlockAchievement("third");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(failNextExchange, 0) << "the second round never came";
    EXPECT_TRUE(services.keepsProgress());
    // stderr says what waits, not that the file could not be written.
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("cannot be written")));
    EXPECT_THAT(said, testing::HasSubstr("waits at " + path + "."));

    const LocalGameServices again(folder.path(), "pilot");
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
        const bool written = files::writeMerged(path, [&](const std::string& from) -> std::optional<std::string> {
            if (Content(from) != "theirs") return "ours, and what was won";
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
    LocalGameServices elsewhere(folder.path(), "pilot");
    elsewhere.unlockAchievement("theirs");
    services.unlockAchievement("third");
    const LocalGameServices again(folder.path(), "pilot");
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
        std::optional<AnotherGame> theirs;
        anotherMachine = [&] {
            theirs.emplace(folder.path() + "-theirs", [&] {
                LocalGameServices services(folder.path(), "pilot");
                services.unlockAchievement("theirs");
                services.submitScores({{"Arena", 40}});
                return services.keepsProgress();
            });
            theirs->reachesItsMove();
        };
        ours.unlockAchievement("third");
        EXPECT_TRUE(ours.keepsProgress());
        ASSERT_TRUE(theirs);
        EXPECT_TRUE(theirs->finish());
        noExchange = false;

        const LocalGameServices again(folder.path(), "pilot");
        for (const char* won : {"first", "third", "theirs"}) EXPECT_TRUE(again.isUnlocked(won)) << won;
        EXPECT_EQ(again.bestScore("Arena"), 40);
        EXPECT_THAT(files::list(folder.path()), testing::ElementsAre("progress.json", "progress.json.lock"));
    }
}

TEST_F(LocalProgress, TwoUploadsAtOncePutEachWholeSaveInPlaceAndSaySo) {
    const std::string cloud = folder.path() + "/Vorthane0.savedgame";
    LocalGameServices ours(folder.path(), "pilot");
    std::optional<AnotherGame> theirs;
    anotherMachine = [&] {
        theirs.emplace(folder.path() + "-theirs", [&] {
            LocalGameServices services(folder.path(), "pilot");
            bool written = false;
            services.writeSavedGame({"Vorthane0", toBytes("their save"), true},
                                    [&](const SavedGamesAnswer& answer) { written = answer.ok(); });
            runLater();
            return written;
        });
        ASSERT_TRUE(theirs->reachesItsMove());
    };
    std::optional<bool> written;
    ours.writeSavedGame({"Vorthane0", toBytes("our save"), true},
                        [&](const SavedGamesAnswer& answer) { written = answer.ok(); });
    runLater();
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
        anotherMachine = [&] {
            Written(path + ".sync", R"({"achievements": ["first", "theirs"], "scores": {"Arena": 40}})");
            std::rename((path + ".sync").c_str(), path.c_str());
            anotherMachine = [] { ::_exit(0); };
        };
        services.unlockAchievement("third");
        ::_exit(1);
    }
    int status = 1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "stopped at its second move";

    const LocalGameServices next(folder.path(), "pilot");
    EXPECT_TRUE(next.isUnlocked("theirs"));
    const LocalGameServices after(folder.path(), "pilot");
    for (const char* won : {"first", "third", "theirs"}) EXPECT_TRUE(after.isUnlocked(won)) << won;
    EXPECT_EQ(after.bestScore("Arena"), 40);
    EXPECT_TRUE(files::draftsLeft(path).empty());
}

TEST_F(LocalProgress, AScoreThatTheGameCannotUseStaysInTheFileAsItStoodAndIsNamedOnce) {
    Written(path, R"({"achievements": [], "scores": {"Systems": 5.0, "Planets": "12", "Half": 2.5,
                      "Arena": 2147483647, "Unknown": 3}})");
    testing::internal::CaptureStderr();
    LocalGameServices services(folder.path(), "pilot", {{"Arena", 1'843'200}});
    Win(services);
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
    constexpr uid_t kNobody = 65534;
    Written(path, "[]");
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(path,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    if (::geteuid() != 0) fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
    testing::internal::CaptureStderr();
    const auto user = static_cast<uid_t>(::setfsuid(::geteuid() == 0 ? kNobody : ::geteuid()));
    const LocalGameServices services(folder.path(), "pilot");
    ::setfsuid(user);
    const std::string said = testing::internal::GetCapturedStderr();
    fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);

    EXPECT_FALSE(services.keepsProgress());
    EXPECT_THAT(said, testing::HasSubstr("cannot be kept aside (its folder may not be written: Permission denied)"));
}

}  // namespace
