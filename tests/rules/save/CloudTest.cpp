#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/Later.h"
#include "engine/services/GameServices.h"
#include "engine/storage/Files.h"
#include "rules/common/lang.h"
#include "rules/save/Achievements.h"
#include "rules/save/CloudSave.h"
#include "rules/save/SaveSlots.h"
#include "support/AnotherUser.h"
#include "support/HostileFiles.h"
#include "support/OutOfFiles.h"
#include "support/PlayedGame.h"
#include "support/RulesTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

namespace fs = std::filesystem;

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct Neighbour {
    const char* kind;
    std::function<void(const std::string& path)> make;
};

/// What a player, a prank or a synchronising tool may leave beside the cloud save under a game's name.
const Neighbour kNeighbours[] = {
    {"a folder", [](const std::string& path) { engine::files::createFolder(path); }},
    {"a named pipe", MakePipe},
    {"a file longer than any save",
     [](const std::string& path) {
         engine::files::write(path, "x");
         Lengthen(path, engine::limits::kSave + 1);
     }},
    {"a game as long as a save may be",
     [](const std::string& path) {
         engine::files::write(path, "x");
         Lengthen(path, engine::limits::kSave);
     }},
    {"a link out of the data folder", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
    {"a link that leads round to itself",
     [](const std::string& path) { fs::create_symlink(fs::path(path).filename(), path); }},
};

}  // namespace

class Cloud : public RulesTest {
protected:
    Cloud() {
        subscriptions += bus.on(Events::CLOUDSAVE_ERROR, [this](const std::string& line) { told.push_back(line); });
        subscriptions += bus.on(Events::SAVE_LOADED, [this](const Ref<Save>& game) { loaded.push_back(game); });
        Restart();
    }

    void Restart() {
        services.reset();
        services.emplace();
        AwaitServices();
        AwaitAnswers();
    }

    /// Frames, each after the services' writer did what it was given, as many as the longest exchange takes: a
    /// damaged cloud save that a list does not name is listed, found by its name, read, and looked at twice to tell
    /// what an upload could do with it.
    static void AwaitAnswers() {
        for (int frame = 0; frame < 5; ++frame) {
            if (Game::GameService) Game::GameService->finishWriting();
            engine::runLater();
        }
    }

    static void Upload(const Ref<Save>& game) {
        EXPECT_TRUE(Game::CloudSaves->Save(game));
        AwaitAnswers();
    }

    static void Download() {
        Game::CloudSaves->Load();
        AwaitAnswers();
    }

    std::optional<GameServicesSession> services;
    std::vector<std::string> told;
    std::vector<Ref<Save>> loaded;
};

TEST_F(Cloud, AnUploadComesBackAfterARestartAndWritesNoSlot) {
    Download();
    Upload(PlayedGame(123));
    Restart();
    Game::CloudSaves->Load();
    Download();

    EXPECT_THAT(told, ElementsAre("CLOUD SAVE NOT FOUND", "CLOUD SAVE SUCCESS"));
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(loaded[0]->_cargo->balance, 123U);
    EXPECT_FALSE(engine::files::exists(engine::files::dataPath("saves")));
}

// Another user may fill a shared services folder with more games than a list names: the cloud save is found by its
// name wherever it sorts, the player hears that the list stopped short, and a load that finds no cloud save says so.
TEST_F(Cloud, ALoadFindsTheCloudSaveByItsNameInAnyCrowdAndSaysWhenThereIsNone) {
    const std::string folder = engine::files::dataPath("services");
    const struct {
        const char* arranged;
        bool cloudSave;
        const char* crowd;  ///< the first letter of another user's games' names; none for no crowd
        std::vector<std::string> told;
    } rows[] = {
        {"no cloud save", false, nullptr, {"CLOUD SAVE NOT FOUND"}},
        {"a cloud save behind a crowd", true, "A", {"CLOUD SAVE LIST CUT SHORT: 2 left out"}},
        {"a cloud save before a crowd", true, "Z", {"CLOUD SAVE LIST CUT SHORT: 2 left out"}},
        {"a crowd and no cloud save", false, "A", {"CLOUD SAVE LIST CUT SHORT: 1 left out", "CLOUD SAVE NOT FOUND"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arranged);
        fs::remove_all(folder);
        if (row.cloudSave) Upload(PlayedGame(123));
        engine::files::createFolder(folder);
        for (std::size_t each = 0; row.crowd && each <= engine::limits::kMostEntries; ++each) {
            std::ofstream(fmt::format("{}/{}{:04}.savedgame", folder, row.crowd, each)).put('x');
        }
        told.clear();
        loaded.clear();
        testing::internal::CaptureStderr();
        Download();
        (void)testing::internal::GetCapturedStderr();

        EXPECT_EQ(told, row.told);
        for (const std::string& outcome : told) EXPECT_NE(CloudSave::Explain(outcome), outcome) << "said in words";
        ASSERT_EQ(loaded.size(), row.cloudSave ? 1U : 0U);
        if (row.cloudSave) {
            EXPECT_EQ(loaded[0]->_cargo->balance, 123U);
        }
    }
}

TEST_F(Cloud, WhateverStandsBesideTheCloudSaveIsNeitherReadNorInItsWay) {
    Upload(PlayedGame(123));
    const std::string neighbour = engine::files::dataPath("services/Other.savedgame");
    for (const Neighbour& row : kNeighbours) {
        SCOPED_TRACE(row.kind);
        row.make(neighbour);
        told.clear();
        loaded.clear();
        testing::internal::CaptureStderr();
        Download();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr(neighbour)));
        EXPECT_THAT(told, IsEmpty());
        std::vector<std::uint32_t> balances;
        for (const Ref<Save>& game : loaded) balances.push_back(game->_cargo->balance);
        EXPECT_THAT(balances, ElementsAre(123U));
        fs::remove_all(neighbour);
    }
}

TEST_F(Cloud, ADamagedCloudSaveIsRefusedWhole) {
    const std::string stored = engine::files::dataPath("services/Vorthane0.savedgame");
    const auto lateStep = PlayedGame(1);
    lateStep->_progress.storyQuestID = 1'215'653'736;
    Upload(lateStep);
    Download();
    Upload(PlayedGame(2));
    const std::string whole = engine::files::read(stored, engine::limits::kSave).content;
    engine::files::write(stored, whole.substr(0, whole.size() / 2));
    Download();

    EXPECT_THAT(told, ElementsAre("CLOUD SAVE SUCCESS", "CLOUD SAVE OPEN ERROR", "CLOUD SAVE SUCCESS",
                                  "CLOUD SAVE OPEN ERROR"));
    EXPECT_TRUE(loaded.empty());
}

TEST_F(Cloud, ADamagedCloudSaveIsKeptAsideByTheNextUploadUnlessEveryNameForACopyIsTaken) {
    namespace files = engine::files;
    const std::string stored = files::dataPath("services/Vorthane0.savedgame");
    const auto junk = [&] { ASSERT_TRUE(files::write(stored, "not a game")); };
    const auto tooLong = [&] {
        ASSERT_TRUE(files::write(stored, "x"));
        Lengthen(stored, 17 * engine::limits::kMegabyte);
    };
    const std::vector<std::string> kept{"CLOUD SAVE OPEN ERROR", "CLOUD SAVE SUCCESS"};
    const std::vector<std::string> refused{"CLOUD SAVE OPEN ERROR: 79: every name for a copy of it is taken",
                                           "CLOUD SAVE ERROR: 79"};
    const struct {
        const char* damage;
        std::function<void()> make;
        int copies;
        const std::vector<std::string>& told;  ///< By a download, then an upload.
    } rows[] = {
        {"not a game", junk, 0, kept},
        {"longer than any game", tooLong, 0, kept},
        {"not a game, nine copies kept", junk, files::kMostKeptCopies, refused},
        {"longer than any game, nine copies kept", tooLong, files::kMostKeptCopies, refused},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.damage);
        fs::remove_all(files::dataPath("services"));
        row.make();
        const std::uintmax_t damagedLength = fs::file_size(stored);
        for (int copy = 1; copy <= row.copies; ++copy) {
            ASSERT_TRUE(files::write(stored + ".damaged" + (copy == 1 ? "" : std::to_string(copy)), "older"));
        }
        told.clear();
        Download();
        Upload(PlayedGame(7));

        EXPECT_EQ(told, row.told);
        EXPECT_TRUE(loaded.empty());
        const bool keptAside = row.copies == 0;
        EXPECT_EQ(fs::file_size(keptAside ? stored + ".damaged" : stored), damagedLength);
        EXPECT_EQ(Save::ReadsWhole(engine::toBytes(files::read(stored, engine::limits::kSave).content)), keptAside);
    }
}

namespace {

/// While set, every flush waits `kSlowFlush` first, on whichever thread makes it, as on a slow disk.
std::atomic<bool> slowFlushes = false;
constexpr auto kSlowFlush = std::chrono::milliseconds(300);

}  // namespace

// The game flushes through here, so that a test can make its flushes slow.
extern "C" int fsync(int descriptor) {
    static auto* const real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (slowFlushes) std::this_thread::sleep_for(kSlowFlush);
    return real(descriptor);
}

// An upload keeps a damaged cloud save aside on the services' writer, in order with its write: however slow the disk,
// no frame waits for the move and its flush.
TEST_F(Cloud, KeepingADamagedCloudSaveAsideHoldsNoFrame) {
    using Clock = std::chrono::steady_clock;
    const std::string stored = engine::files::dataPath("services/Vorthane0.savedgame");
    ASSERT_TRUE(engine::files::write(stored, "not a game"));
    slowFlushes = true;
    ASSERT_TRUE(Game::CloudSaves->Save(PlayedGame(7)));
    Clock::duration longest{};
    for (int frame = 0; frame < 4; ++frame) {
        Game::GameService->finishWriting();
        const Clock::time_point begun = Clock::now();
        engine::runLater();
        longest = std::max(longest, Clock::now() - begun);
    }
    slowFlushes = false;

    EXPECT_LT(longest, kSlowFlush / 2);
    EXPECT_THAT(told, ElementsAre("CLOUD SAVE SUCCESS"));
    EXPECT_EQ(FileBytes(stored + ".damaged"), "not a game");
    EXPECT_TRUE(Save::ReadsWhole(engine::toBytes(FileBytes(stored))));
}

namespace {

/// Holds the data folder's lock as a second game on it does, for as long as it lives.
class AnotherGameOnTheDataFolder {
public:
    AnotherGameOnTheDataFolder()
        : lock_(::open(engine::files::dataPath("vorthane.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {
        EXPECT_EQ(::flock(lock_, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(engine::files::claimDataFolder().use, engine::files::FolderUse::InUse);
    }
    /// The data folder is then this game's own, as it is once the other has ended.
    ~AnotherGameOnTheDataFolder() {
        ::close(lock_);
        engine::files::claimDataFolder();
    }
    AnotherGameOnTheDataFolder(const AnotherGameOnTheDataFolder&) = delete;
    AnotherGameOnTheDataFolder& operator=(const AnotherGameOnTheDataFolder&) = delete;

private:
    int lock_;
};

}  // namespace

TEST_F(Cloud, AnUploadWhileAnotherGameHoldsTheDataFolderSaysSoAndLeavesTheCloudSave) {
    namespace files = engine::files;
    const std::string stored = files::dataPath("services/Vorthane0.savedgame");
    const AnotherGameOnTheDataFolder other;
    // A damaged cloud save, which cannot be kept aside meanwhile either, is no reason of its own.
    for (const char* before : {"", "not a game"}) {
        SCOPED_TRACE(before);
        fs::remove_all(files::dataPath("services"));
        if (*before) {
            fs::create_directory(files::dataPath("services"));
            std::ofstream(stored) << before;
        }
        told.clear();
        Upload(PlayedGame(7));
        EXPECT_THAT(told, ElementsAre("CLOUD SAVE ERROR: 80: another game is running on the data folder"));
        EXPECT_EQ(files::read(stored, engine::limits::kSave).content, before);
        EXPECT_FALSE(files::exists(stored + ".damaged"));
    }
}

TEST_F(Cloud, AnUploadThatMeetsALinkOfAnotherUsersInASharedServicesFolderIsToldAsNotDone) {
    namespace files = engine::files;
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a link of another user's";
    const std::string stored = files::dataPath("services/Vorthane0.savedgame");
    // A file of the player's that reads as a cloud save.
    const std::string mine = files::dataPath("mine.savedgame");
    const auto plant = [&] {
        fs::create_symlink(mine, stored);
        ASSERT_EQ(::lchown(stored.c_str(), kNobody, kNobody), 0);
    };
    const struct {
        const char* when;
        int framesBefore;  ///< of the upload, before the link stands there
    } rows[] = {{"before the upload", 0}, {"between the open and the write", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.when);
        fs::remove_all(files::dataPath("services"));
        Upload(PlayedGame(1));
        fs::rename(stored, mine);
        fs::permissions(mine, fs::perms(0600));
        const std::string before = FileBytes(mine);
        fs::permissions(files::dataPath("services"), fs::perms(01777));
        told.clear();

        testing::internal::CaptureStderr();
        if (row.framesBefore == 0) plant();
        ASSERT_TRUE(Game::CloudSaves->Save(PlayedGame(2)));
        for (int frame = 0; frame < 3; ++frame) {
            // Once the services did what was asked so far, and before the game takes their answer.
            Game::GameService->finishWriting();
            if (frame + 1 == row.framesBefore) plant();
            engine::runLater();
        }
        const std::string said = testing::internal::GetCapturedStderr();

        ASSERT_EQ(told.size(), 1U);
        EXPECT_FALSE(CloudSave::Uploaded(told[0]));
        EXPECT_EQ(CloudSave::Explain(told[0]), text("CloudSaveLinkRefused"));
        EXPECT_THAT(said, HasSubstr("it is a link that another user made in a folder that others may write"));
        EXPECT_TRUE(FileBytes(mine) == before) << "the player's file is as it was";
        EXPECT_EQ(fs::status(mine).permissions(), fs::perms(0600));
        EXPECT_TRUE(fs::is_symlink(stored));
    }
}

TEST_F(Cloud, RefusalsAreSilent) {
    EXPECT_FALSE(Game::CloudSaves->Save(makeRef<Save>()));
    const auto damaged = PlayedGame(1);
    damaged->_damaged = true;
    EXPECT_FALSE(Game::CloudSaves->Save(damaged));
    EXPECT_TRUE(Game::CloudSaves->Save(PlayedGame(1)));
    EXPECT_FALSE(Game::CloudSaves->Save(PlayedGame(2)));

    services.emplace(nullptr);
    EXPECT_FALSE(Game::CloudSaves->Save(PlayedGame(3)));
    Game::CloudAchives->Unlock(Achievement::Courier);
    Download();
    EXPECT_TRUE(told.empty());
}

TEST_F(Cloud, EachFailureIsNamedAndEndsItsTransfer) {
    testing::internal::CaptureStderr();
    const auto tooLong = PlayedGame(1);
    tooLong->_extra.MapBookmarks.assign(70'000, 'x');
    Upload(tooLong);

    const std::string stored = engine::files::dataPath("services/Vorthane0.savedgame");
    {
        const auto played = PlayedGame(2);
        const OutOfFiles full;
        Upload(played);
    }
    engine::files::createFolder(stored);
    Upload(PlayedGame(3));
    Download();

    // Each outcome is sent as its step's text with the reason after it, and stderr says in words what happened, then
    // ": " and the reason; never the step's text.
    EXPECT_THAT(told, ElementsAre("SAVE COPY ERROR", StartsWith("CLOUD SAVE ERROR: 67 "),
                                  StartsWith("CLOUD SAVE ERROR: 78 "), StartsWith("CLOUD SAVE ERROR: 47: ")));
    ASSERT_EQ(told.size(), 4U);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said,
                HasSubstr("skipped the cloud save: nothing was uploaded, as the save could not be copied for it\n"));
    const std::pair<std::string_view, std::string_view> steps[] = {
        {"CLOUD SAVE ERROR: 67 ", "nothing was uploaded, as it could not be written: "},
        {"CLOUD SAVE ERROR: 78 ", "nothing was uploaded, as it could not be opened to be written: "},
        {"CLOUD SAVE ERROR: 47: ", "nothing was loaded, as it could not be read: "},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto& [sent, words] = steps[i];
        const std::string reason = told[i + 1].substr(sent.size());
        EXPECT_FALSE(reason.empty()) << sent;
        EXPECT_THAT(said, HasSubstr("skipped the cloud save: " + std::string(words) + reason + "\n"));
    }
    EXPECT_THAT(said, Not(HasSubstr("skipped the cloud save: CLOUD SAVE")));
    EXPECT_THAT(said, Not(HasSubstr("SAVE COPY ERROR")));
}

TEST_F(Cloud, ABackupAsksForASignInThatCompletesLater) {
    EXPECT_EQ(SaveSlots().ExportBackups(), text("SaveBackupSignInError"));
    AwaitAnswers();
    EXPECT_THAT(SaveSlots().ExportBackups(), StartsWith(text("SaveBackupRes1")));
}

TEST_F(Cloud, AchievementsAndBestScoresOutliveTheRun) {
    Save::MakeLive(PlayedGame(1));
    save()._extra.arenaLVL = 3;
    for (const std::uint32_t seconds : {1'800, 9'000}) {
        save()._extra.arenaLastBattleTimeSec = seconds;
        Game::CloudLeaderbords->SubmitScores();
    }
    save()._extra.restoredUnknownSave = true;
    save()._scan.Visited.emplace_back();
    Game::CloudLeaderbords->SubmitScores();
    Game::CloudAchives->Unlock(Achievement::Courier);

    Restart();
    EXPECT_EQ(Game::GameService->bestScore("ArenaScore"), 27'000);
    EXPECT_EQ(Game::GameService->bestScore("ExploredSystems"), 2);
    EXPECT_EQ(Game::GameService->bestScore("ExploredPlanets"), 4);
    EXPECT_TRUE(Game::GameService->isUnlocked("Courier"));
    EXPECT_FALSE(Game::GameService->isUnlocked("Collector"));
}

TEST_F(Cloud, AStoredScoreThatPlayCannotReachIsLeftOutWithALine) {
    const std::string progress = engine::files::dataPath("services/progress.json");
    engine::files::write(progress, R"({"achievements": [], "scores": {"ArenaScore": 2147483647,
        "ExploredSystems": -2147483648, "ExploredPlanets": 4294967297, "RatingBattles": -7}})");
    testing::internal::CaptureStderr();
    Restart();
    const std::string said = testing::internal::GetCapturedStderr();
    for (const char* board : {"ArenaScore", "ExploredSystems", "ExploredPlanets", "RatingBattles"}) {
        EXPECT_EQ(Game::GameService->bestScore(board), std::nullopt) << board;
    }
    EXPECT_THAT(said, testing::HasSubstr("skipped " + progress +
                                         ": its ArenaScore score of 2147483647 is left out: play scores 0 to 1843200"));
    EXPECT_THAT(said, testing::HasSubstr("skipped " + progress + ": its ExploredSystems score of -2147483648"));
    EXPECT_THAT(said, testing::HasSubstr("skipped " + progress + ": its ExploredPlanets score of 4294967297"));
    EXPECT_THAT(said, testing::HasSubstr("skipped " + progress + ": a score of -7 is left out"));

    // The most that 255 rating battles won and a last one won at once can score.
    engine::files::write(progress, R"({"achievements": [], "scores": {"ArenaScore": 1843200, "ExploredSystems": 9}})");
    Restart();
    EXPECT_EQ(Game::GameService->bestScore("ArenaScore"), 1'843'200);
    EXPECT_EQ(Game::GameService->bestScore("ExploredSystems"), 9);
}

// The game's services know its own achievements and boards: they alone are taken in from another user's file.
TEST_F(Cloud, FromAnotherUsersFileOnlyTheGamesOwnAchievementsAndBoardsAreTakenIn) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user's";
    const std::string theirs = engine::files::dataPath(fmt::format("services/progress.user{}.json", kNobody));
    engine::files::write(theirs, R"({"achievements": ["Courier", "Collector", "Made0000000"],
        "scores": {"ArenaScore": 7200, "ExploredSystems": 9, "ExploredPlanets": 4, "Made0000000": 3}})");
    ASSERT_EQ(::lchown(theirs.c_str(), kNobody, kNobody), 0);
    Restart();
    for (const char* won : {"Courier", "Collector"}) EXPECT_TRUE(Game::GameService->isUnlocked(won)) << won;
    EXPECT_FALSE(Game::GameService->isUnlocked("Made0000000"));
    EXPECT_EQ(Game::GameService->bestScore("ArenaScore"), 7200);
    EXPECT_EQ(Game::GameService->bestScore("ExploredSystems"), 9);
    EXPECT_EQ(Game::GameService->bestScore("ExploredPlanets"), 4);
    EXPECT_EQ(Game::GameService->bestScore("Made0000000"), std::nullopt);
}

// A folder that the users of a machine drop their files into may be written and entered, and never listed: the cloud
// save uploaded there is found by its name to be loaded. The superuser may list anything, so it is loaded as nobody.
TEST_F(Cloud, ACloudSaveInAFolderThatMayNotBeListedIsLoadedByItsName) {
    const std::string folder = engine::files::dataPath("services");
    Upload(PlayedGame(123));
    Upload(PlayedGame(456));
    fs::permissions(engine::files::dataFolder(), fs::perms(0755));
    fs::permissions(folder, fs::perms(0333));
    const auto user = static_cast<uid_t>(::setfsuid(::geteuid() == 0 ? kNobody : ::geteuid()));
    testing::internal::CaptureStderr();
    Download();
    (void)testing::internal::GetCapturedStderr();
    ::setfsuid(user);
    fs::permissions(folder, fs::perms(0755));

    EXPECT_THAT(told, ElementsAre("CLOUD SAVE SUCCESS", "CLOUD SAVE SUCCESS"));
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(loaded[0]->_cargo->balance, 456U);
}

// A damaged cloud save that the game may not move aside, as another user's in a folder whose sticky bit lets only its
// owner move it, or one in a folder that the game may not write, is not said to be kept by the next upload, which is
// refused before any question. The superuser may move anything, so it is loaded as nobody.
TEST_F(Cloud, ADamagedCloudSaveThatMayNotBeMovedIsToldSoAndNoUploadIsOffered) {
    constexpr uid_t kThirdUser = 65533;
    const std::string folder = engine::files::dataPath("services");
    const std::string stored = folder + "/Vorthane0.savedgame";
    const struct {
        const char* arranged;
        fs::perms folderMode;
        uid_t owner;  ///< of the folder and the cloud save
        const char* sent;
        const char* told;
        const char* upload;
    } rows[] = {
        {"another user's, in a folder whose sticky bit lets only its owner move it", fs::perms(01777), kThirdUser,
         "CLOUD SAVE OPEN ERROR: 83: it is another user's, in a folder where only its owner may move it",
         "CloudLoadDamagedNotOwn", "CloudSaveNotOwn"},
        {"in a folder that may not be written", fs::perms(0555), 0, "CLOUD SAVE OPEN ERROR: 84: the game may not write",
         "CloudLoadDamagedFolderClosed", "CloudSaveFolderClosed"},
    };
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play as another user";
    fs::permissions(engine::files::dataFolder(), fs::perms(0755));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arranged);
        fs::remove_all(folder);
        fs::create_directory(folder);
        ASSERT_TRUE(engine::files::write(stored, "not a game"));
        fs::permissions(stored, fs::perms(0644));
        ASSERT_EQ(::chown(stored.c_str(), row.owner, row.owner), 0);
        ASSERT_EQ(::chown(folder.c_str(), row.owner, row.owner), 0);
        fs::permissions(folder, row.folderMode);
        told.clear();
        std::optional<std::string> upload;
        {
            const ActingAs nobody(kNobody);
            testing::internal::CaptureStderr();
            Download();
            Game::CloudSaves->FindStored([&](const CloudSave::Stored& stored) { upload = stored.whyNoUpload; });
            AwaitAnswers();
            (void)testing::internal::GetCapturedStderr();
        }

        ASSERT_EQ(told.size(), 1U);
        EXPECT_THAT(told[0], StartsWith(row.sent));
        EXPECT_EQ(CloudSave::Explain(told[0]), text(row.told));
        EXPECT_EQ(upload, row.upload);
        EXPECT_TRUE(loaded.empty());
        EXPECT_EQ(FileBytes(stored), "not a game");
    }
    fs::permissions(folder, fs::perms(0755));
}
