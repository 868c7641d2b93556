// Achievements and best scores kept in a folder that another machine may share.
#include "engine/services/LocalGameServices.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/Later.h"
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
                      "Planets": 12, "Unknown": -1, "Huge": 18446744073709551615}})");
    testing::internal::CaptureStderr();
    const LocalGameServices services(folder.path(), "pilot", {{"Systems", 1000}, {"Arena", 1'843'200}});
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(services.isUnlocked("first"));
    EXPECT_EQ(services.bestScore("Planets"), 12);
    for (const char* board : {"Systems", "Arena", "Unknown", "Huge"})
        EXPECT_EQ(services.bestScore(board), std::nullopt);
    EXPECT_THAT(said,
                testing::HasSubstr(path + ": its Arena score of 2147483647 is left out: play scores 0 to 1843200"));
    EXPECT_THAT(said,
                testing::HasSubstr(path + ": its Systems score of -2147483648 is left out: play scores 0 to 1000"));
    EXPECT_THAT(said, testing::HasSubstr(path + ": a score of -1 is left out"));
    EXPECT_THAT(said, testing::HasSubstr(path + ": a score of 18446744073709551615 is left out"));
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
        EXPECT_THAT(files::list(folder.path()), testing::ElementsAre("progress.json"));
    }
}

// What another machine writes while the game writes is never lost, whatever the game makes of it and whenever the
// game is killed: at each move it lies at the file's name or at the draft's.
TEST_F(LocalProgress, WhatAnotherMachineWroteMeanwhileStaysOnDiskAtEveryStep) {
    const auto theirsOnDisk = [&] { return Content(path) == "theirs" || Content(path + ".new") == "theirs"; };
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
        EXPECT_THAT(files::list(folder.path()), testing::ElementsAre("progress.json"));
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

}  // namespace
