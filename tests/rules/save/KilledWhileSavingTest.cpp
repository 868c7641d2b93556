// A game killed in the middle of saving: a child process writes a slot, the settings and the backups over and over,
// alternating between two versions of each, and is killed at random moments. Every file must then be one of the two,
// byte for byte, and load. VORTHANE_KILLS sets how many kills (a few by default).
#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "rules/save/BackupSave.h"
#include "support/PlayedGame.h"
#include "support/RulesTest.h"

namespace {

namespace files = engine::files;

class KilledWhileSaving : public RulesTest {
protected:
    /// Writes everything in one of its two versions: the game's balance and the settings' volume tell them apart.
    void WriteVersion(int version) const {
        const Ref<Save>& game = games[version];
        game->SaveGame(Save::kAutoSlots, false);
        Game::save_settings->_settings.sound_music = version == 0 ? 0.25 : 0.75;
        Game::save_settings->SaveSettings();
        BackupSave::SaveToFile(std::vector{game, games[2], game}, "player");
    }

    /// Drawn once: a new game draws identities of its own.
    const Ref<Save> games[3] = {PlayedGame(1), PlayedGame(2), PlayedGame(10)};

    static std::vector<std::string> Paths() {
        return {engine::ObjectStore("VT2_3").path(), engine::ObjectStore("VT2_settings4").path(),
                files::dataPath("Save1.SOL"), files::dataPath("Save2.SOL"), files::dataPath("Save3.SOL")};
    }

    /// Removes the drafts of the files that a killed writer left, which are its own: how many there were.
    static int RemovedDrafts(const std::vector<std::string>& paths) {
        int removed = 0;
        for (const std::string& path : paths) {
            const std::filesystem::path whole(path);
            for (const std::string& name : files::list(whole.parent_path().string())) {
                if (files::draftOf(name, whole.filename().string()) == files::DraftOf::None) continue;
                removed += std::filesystem::remove(whole.parent_path() / name) ? 1 : 0;
            }
        }
        return removed;
    }

    static std::vector<std::string> Contents() {
        std::vector<std::string> contents;
        for (const std::string& path : Paths()) contents.push_back(files::read(path, engine::limits::kSave).content);
        return contents;
    }
};

TEST_F(KilledWhileSaving, EveryFileIsItsOldOrItsNewSelf) {
    Save::liveShipRecord = ShipData::StartShip;
    WriteVersion(1);
    const std::vector<std::string> second = Contents();
    WriteVersion(0);
    const std::vector<std::string> first = Contents();
    const std::vector<std::string> paths = Paths();

    const char* kills = std::getenv("VORTHANE_KILLS");
    const int count = kills ? std::atoi(kills) : 20;
    std::mt19937 random(16);
    int midWrite = 0;  // Kills that left a draft behind, and so came while a file was being written.
    for (int kill = 0; kill < count; ++kill) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (int round = 1;; ++round) WriteVersion(round % 2);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(200, 30'000)(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, with " << status;

        midWrite += RemovedDrafts(paths) > 0;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const std::string content = files::read(paths[i], engine::limits::kSave).content;
            ASSERT_TRUE(content == first[i] || content == second[i]) << paths[i] << " after kill " << kill;
        }
        const std::uint32_t balance = Save::LoadGame(Save::kAutoSlots)->_cargo->balance;
        EXPECT_TRUE(balance == 1 || balance == 2) << balance;
        const double music = SettingsSave::LoadSettings()->_settings.sound_music;
        EXPECT_TRUE(music == 0.25 || music == 0.75) << music;
        const BackupSave::Files backups = BackupSave::LoadFiles("player");
        for (const auto& backup : backups.saves) ASSERT_TRUE(backup && backup->damage.empty());
    }
    std::cout << count << " kills, " << midWrite << " of them in the middle of writing a file\n";
}

}  // namespace
