#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/platform/Later.h"
#include "engine/services/GameServices.h"
#include "engine/storage/Files.h"
#include "rules/common/lang.h"
#include "rules/save/Achievements.h"
#include "rules/save/CloudSave.h"
#include "rules/save/SaveSlots.h"
#include "support/HostileFiles.h"
#include "support/PlayedGame.h"
#include "support/RulesTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

namespace fs = std::filesystem;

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
        AwaitAnswers();
    }

    static void AwaitAnswers() {
        for (int frame = 0; frame < 3; ++frame) engine::runLater();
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

    EXPECT_THAT(told, ElementsAre("CLOUD SAVE SUCCESS"));
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(loaded[0]->_cargo->balance, 123U);
    EXPECT_FALSE(engine::files::exists(engine::files::dataPath("saves")));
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
    engine::files::createFolder(stored + ".new");
    Upload(PlayedGame(2));
    engine::files::createFolder(stored);
    Upload(PlayedGame(3));
    Download();

    EXPECT_THAT(told, ElementsAre("SAVE COPY ERROR", StartsWith("CLOUD SAVE ERROR: 67 "),
                                  StartsWith("CLOUD SAVE ERROR: 78 "), StartsWith("CLOUD SAVE ERROR: 47: ")));
    const std::string said = testing::internal::GetCapturedStderr();
    for (const std::string& outcome : told) EXPECT_THAT(said, HasSubstr("skipped the cloud save: " + outcome));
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
