#include "engine/platform/Later.h"
#include "engine/services/Config.h"
#include "engine/storage/Files.h"
#include "rules/common/lang.h"
#include "rules/save/BackupSave.h"
#include "rules/save/CloudSave.h"
#include "rules/save/SaveSlots.h"
#include "support/PlayedGame.h"
#include "support/RulesTest.h"

namespace files = engine::files;

class Backups : public RulesTest {
protected:
    Backups() {
        engine::runLater();
        Game::GameServicesWorker->TrySignIn();
        engine::runLater();
    }

    static void Export(std::string_view owner) {
        ASSERT_TRUE(BackupSave::SaveToFile(std::vector{PlayedGame(1), PlayedGame(2), PlayedGame(3)}, owner));
    }

    static void CutFile(const char* name, std::size_t size) {
        files::write(files::dataPath(name),
                     files::read(files::dataPath(name), engine::limits::kSave).content.substr(0, size));
    }

    GameServicesSession services;
};

TEST_F(Backups, ImportRestoresWhatWasExported) {
    PlayedGame(7)->SaveGame(4, false);
    EXPECT_EQ(SaveSlots().ExportBackups(), text("SaveBackupRes1") + dataFolder.path());
    PlayedGame(8)->SaveGame(4, false);

    SaveSlots slots;
    EXPECT_EQ(slots.ImportBackups(), text("LoadBackupRes1") + "3");
    EXPECT_EQ(slots.At(1)->_cargo->balance, 7U);
    EXPECT_EQ(Save::LoadGame(4)->_cargo->balance, 7U);
}

TEST_F(Backups, AFileIsItsShiftedOwnerAndTheStreamScrambled) {
    engine::loadConfig({.backupKey = "abcdefghijklmnopqrstuvwx", .backupIdShift = 1});
    const auto game = PlayedGame(1);
    BackupSave::SaveToFile(std::vector{game}, "ada");

    engine::ByteArray plain(
        encrypter::applyXor(engine::toBytes(files::read(files::dataPath("Save1.SOL"), engine::limits::kSave).content),
                            "abcdefghijklmnopqrstuvwx"));
    EXPECT_EQ(plain.readUTF(), "beb");
    EXPECT_EQ(plain.readBytes(plain.bytesAvailable()), Save::CreateByteSave(*game));
}

TEST_F(Backups, AnyOwnerIdComesBackFromTheShift) {
    // These shift to a half of a surrogate pair, past the top of the range, and out of a pair.
    for (const char* owner : {"\uD7FF", "\uFFFD", "\U0001F680 pilot"}) {
        Export(owner);
        EXPECT_TRUE(BackupSave::LoadFiles(owner).saves[0]) << owner;
    }
}

TEST_F(Backups, OnlyThePlayersOwnFilesCount) {
    Export("");
    EXPECT_FALSE(files::exists(files::dataPath("Save1.SOL")));
    Export("someone else");
    EXPECT_EQ(SaveSlots().ImportBackups(), text("LoadBackupRes4"));
    Export("the " + GameServicesSignIn::playerID + " again");
    EXPECT_EQ(SaveSlots().ImportBackups(), text("LoadBackupRes1") + "3");
}

TEST_F(Backups, ADamagedFileOnlyFillsAnUnusedSlot) {
    PlayedGame(99)->SaveGame(3, false);
    Export(GameServicesSignIn::playerID);
    for (const char* name : {"Save1.SOL", "Save2.SOL"}) CutFile(name, 500);

    EXPECT_EQ(SaveSlots().ImportBackups(), text("LoadBackupRes1") + "1" + text("LoadBackupRes2") + "2");
    EXPECT_EQ(Save::LoadGame(3)->_cargo->balance, 99U);
    EXPECT_EQ(Save::LoadGame(4)->_cargo->balance, 2U);
}

TEST_F(Backups, AFileTooShortToNameItsOwnerStopsTheImport) {
    Export(GameServicesSignIn::playerID);
    CutFile("Save3.SOL", 3);
    EXPECT_EQ(SaveSlots().ImportBackups(), text("LoadBackupError") + dataFolder.path());
    EXPECT_FALSE(Save::LoadGame(3)->IsUsed());
}

TEST_F(Backups, AFailedWriteIsNotCountedAsRestored) {
    Export(GameServicesSignIn::playerID);
    files::write(files::dataPath("saves"), "a file where the folder should be");
    SaveSlots slots;
    EXPECT_EQ(slots.ImportBackups(), text("LoadBackupRes3") + "3");
    EXPECT_FALSE(slots.At(0)->IsUsed());
}
