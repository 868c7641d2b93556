// Files of the game that held nothing it could read, saved over twice: each time the damaged file is kept beside the
// copies before it, byte for byte, and the new one is written.
#include <gmock/gmock.h>

#include <functional>

#include "engine/platform/Later.h"
#include "engine/services/GameServices.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "rules/common/Game.h"
#include "rules/save/CloudSave.h"
#include "rules/save/SettingsSave.h"
#include "support/PlayedGame.h"
#include "support/RulesTest.h"

namespace {

namespace files = engine::files;

class KeptAside : public RulesTest {};

struct KeptRow {
    const char* name;
    std::function<std::string()> path;
    /// Reads the file as the game does, and saves over it.
    std::function<void()> saveOver;
};

void UploadToTheCloud() {
    GameServicesSession services;
    const auto answer = [] {
        for (int frame = 0; frame < 3; ++frame) {
            Game::GameService->finishWriting();
            engine::runLater();
        }
    };
    RulesTest::AwaitServices();
    ASSERT_TRUE(Game::CloudSaves->Save(PlayedGame(5)));
    answer();
}

const KeptRow kKeptRows[] = {
    {"the settings", [] { return engine::ObjectStore("VT2_settings4").path(); },
     [] {
         const Ref<SettingsSave> settings = SettingsSave::LoadSettings();
         EXPECT_TRUE(settings->SaveSettings());
     }},
    {"the cloud save", [] { return files::dataPath("services/Vorthane0.savedgame"); }, UploadToTheCloud},
};

TEST_F(KeptAside, ADamagedFileIsKeptBesideTheCopiesBeforeItWhenItIsSavedOver) {
    for (const KeptRow& row : kKeptRows) {
        SCOPED_TRACE(row.name);
        const std::string path = row.path();
        for (const char* damage : {"the first damage", "the second damage"}) {
            ASSERT_TRUE(files::write(path, damage));
            row.saveOver();
        }
        EXPECT_EQ(files::read(path + ".damaged", engine::limits::kSave).content, "the first damage");
        EXPECT_EQ(files::read(path + ".damaged2", engine::limits::kSave).content, "the second damage");
        EXPECT_THAT(files::read(path, engine::limits::kSave).content, testing::Not(testing::HasSubstr("damage")));
    }
}

}  // namespace
