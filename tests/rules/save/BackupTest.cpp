/*
 * Exports the three save slots to backup files and imports them again, with files that are intact,
 * foreign, damaged or impossible to write. The backups Save1.SOL to Save3.SOL stand for the saves
 * 3 to 5 and for the indices 0 to 2 of SaveSlots. A played game carries its number as its balance,
 * which shows whose data ended up in a slot. The import accepts files by the signed-in player's
 * ID, so the fixture signs in before anything else.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/platform/Later.h"
#include "engine/services/Config.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "rules/common/lang.h"
#include "rules/save/BackupSave.h"
#include "rules/save/CloudSave.h"
#include "rules/save/SaveSlots.h"
#include "support/PlayedGame.h"
#include "support/RulesTest.h"

namespace files = engine::files;
using engine::ObjectStore;

class Backups : public RulesTest {
protected:
    Backups() {
        AwaitServices();
        Game::GameServicesWorker->TrySignIn();
        // Runs the work that was put off, so that the sign-in is complete before a test reads the
        // player's ID.
        engine::runLater();
    }

    // Writes games 1 to 3 under a given owner without touching the save slots. A failed ASSERT
    // ends just this helper, not the test that called it.
    static void Export(std::string_view owner) {
        ASSERT_TRUE(BackupSave::SaveToFile(std::vector{PlayedGame(1), PlayedGame(2), PlayedGame(3)}, owner).ok);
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
    // Overwrites the slot after the export, so that a balance of 7 can come only from the backup.
    PlayedGame(8)->SaveGame(4, false);

    SaveSlots slots;
    // Unused slots count too: one game was saved, but three files were written and read back.
    EXPECT_EQ(slots.ImportBackups(), text("LoadBackupRes1") + "3");
    EXPECT_EQ(slots.At(1)->_cargo->balance, 7U);
    EXPECT_EQ(Save::LoadGame(4)->_cargo->balance, 7U);
}

TEST_F(Backups, AFileIsItsShiftedOwnerAndTheStreamScrambled) {
    engine::loadConfig({.backupKey = "abcdefghijklmnopqrstuvwx", .backupIdShift = 1});
    const auto game = PlayedGame(1);
    BackupSave::SaveToFile(std::vector{game}, "ada");

    // The XOR undoes itself when applied again with the same key. What remains is the owner as a
    // length-prefixed text, each character moved up by 1 ("ada" gives "beb"), and then the save's
    // bytes up to the end.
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
    // Without an owner the export reports success but writes no file, and the import then has its
    // own message for finding none.
    Export("");
    EXPECT_FALSE(files::exists(files::dataPath("Save1.SOL")));
    EXPECT_EQ(SaveSlots().ImportBackups(), text("LoadBackupRes4"));
    Export("someone else");
    EXPECT_EQ(SaveSlots().ImportBackups(), text("LoadBackupRes3") + "3");
    EXPECT_FALSE(Save::LoadGame(3)->IsUsed());
    // The owner's text need not equal the player's ID; it is enough that it contains it.
    Export("the " + GameServicesSignIn::playerID + " again");
    EXPECT_EQ(SaveSlots().ImportBackups(), text("LoadBackupRes1") + "3");
}

/// Changes a backup file's plain bytes.
void Spoil(const char* name, const std::function<void(std::string&)>& change) {
    // The key comes from the current configuration, the same one the import reads, so the changed
    // file still unscrambles and only its content is off.
    const std::string& key = engine::config().backupKey;
    const std::string path = files::dataPath(name);
    std::string plain =
        engine::toContent(encrypter::applyXor(engine::toBytes(files::read(path, engine::limits::kSave).content), key));
    change(plain);
    files::write(path, engine::toContent(encrypter::applyXor(engine::toBytes(plain), key)));
}

/// The 16-bit length before the first text `of` is raised by `by`.
std::function<void(std::string&)> LongerText(std::string_view of, int by) {
    return [=](std::string& plain) {
        // The length is stored high byte first, so the byte right before the text is its low byte.
        // The text must occur in the file, and the sum must stay within one byte, as nothing is
        // carried. "New Horizon" goes from 11 to 51, so the reader takes in 40 bytes of what
        // follows.
        const std::size_t at = plain.find(of) - 1;
        plain[at] = static_cast<char>(plain[at] + by);
    };
}

TEST_F(Backups, AFileThatReadsAsNonsenseAnywhereIsRefusedWhole) {
    struct Damage {
        const char* name;
        std::function<void(std::string&)> change;
    };
    const Damage damages[] = {
        {"cut inside a section", [](std::string& plain) { plain.resize(500); }},
        {"a station's name longer by 40", LongerText("New Horizon", 40)},
        {"a pirate's name longer by 9", LongerText("Pirate", 9)},
        {"the system of a fine longer by 3", LongerText("Sol", 3)},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Slot 3 holds a game of its own, 99, to show that a refused file leaves the old save in
        // place. Slot 4 starts unused and must stay so, while the intact third file still reaches
        // slot 5.
        PlayedGame(99)->SaveGame(3, false);
        Export(GameServicesSignIn::playerID);
        Spoil("Save1.SOL", damage.change);
        Spoil("Save2.SOL", damage.change);

        EXPECT_EQ(SaveSlots().ImportBackups(), text("LoadBackupRes1") + "1" + text("LoadBackupRes2") + "2");
        EXPECT_EQ(Save::LoadGame(3)->_cargo->balance, 99U);
        EXPECT_FALSE(Save::LoadGame(4)->IsUsed());
        EXPECT_EQ(Save::LoadGame(5)->_cargo->balance, 3U);
        for (const int slot : {3, 4, 5}) ObjectStore("VT2_" + std::to_string(slot)).flush();
    }

    // Figures that the game never produces, in files that read to their end.
    const auto storyStep = PlayedGame(1), discovery = PlayedGame(2);
    storyStep->_progress.storyQuestID = 257;
    discovery->_progress.discoveryProgress = 1.16e224;
    // These files are well formed and read to their last byte, so it is the check of the figures
    // that has to refuse them.
    ASSERT_TRUE(
        BackupSave::SaveToFile(std::vector{storyStep, discovery, PlayedGame(3)}, GameServicesSignIn::playerID).ok);
    EXPECT_EQ(SaveSlots().ImportBackups(), text("LoadBackupRes1") + "1" + text("LoadBackupRes2") + "2");
    EXPECT_FALSE(Save::LoadGame(3)->IsUsed());
}

TEST_F(Backups, AFileWhoseOwnerIsDamagedIsNamedAndCountedAsNotRestored) {
    Export(GameServicesSignIn::playerID);
    // A damaged owner's name cannot be told from another player's.
    Spoil("Save2.SOL", [](std::string& plain) { plain[2] = static_cast<char>(plain[2] ^ 0x20); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveSlots().ImportBackups(), text("LoadBackupRes1") + "2" + text("LoadBackupRes2") + "1");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("Save2.SOL: it belongs to another player, or its owner's name is damaged\n"));
    EXPECT_EQ(Save::LoadGame(3)->_cargo->balance, 1U);
    EXPECT_FALSE(Save::LoadGame(4)->IsUsed());
}

TEST_F(Backups, AFileTooShortToNameItsOwnerStopsTheImport) {
    Export(GameServicesSignIn::playerID);
    // Three bytes hold the length and one letter of the owner. Unlike a foreign or damaged file,
    // which is passed over, this ends the whole import: the intact Save1.SOL is not restored
    // either.
    CutFile("Save3.SOL", 3);
    EXPECT_EQ(SaveSlots().ImportBackups(), text("LoadBackupError") + dataFolder.path());
    EXPECT_FALSE(Save::LoadGame(3)->IsUsed());
}

TEST_F(Backups, AFailedWriteIsNotCountedAsRestored) {
    Export(GameServicesSignIn::playerID);
    // The backups can be read, but no save can be written beneath a plain file. The slots in
    // memory must then stay unused too, not show games that are not on the disk.
    files::write(files::dataPath("saves"), "a file where the folder should be");
    SaveSlots slots;
    EXPECT_EQ(slots.ImportBackups(), text("LoadBackupRes3") + "3");
    EXPECT_FALSE(slots.At(0)->IsUsed());
}

TEST_F(Backups, AFailedExportNamesTheFileThatFailedWhatStandsInItsPlaceAndThoseWrittenBeforeIt) {
    struct Case {
        const char* blocked;
        /// What stands in its place: a folder, else a named pipe.
        bool folder;
        /// The end of the message.
        std::string written;
    };
    // The files are written in order, so those before the blocked one are complete and get named
    // in the message; with the first one blocked, that part is left out.
    const Case cases[] = {
        {"Save1.SOL", true, ""},
        {"Save2.SOL", false, " Already written: Save1.SOL"},
        {"Save3.SOL", true, " Already written: Save1.SOL, Save2.SOL"},
    };
    const std::string advice = ". Check that the folder can be written to and the disk is not full.";
    for (const int slot : {3, 4, 5}) PlayedGame(slot)->SaveGame(slot, false);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.blocked);
        // Clears what the last round left, be it a file, an empty folder or a pipe, so that only
        // this round's obstacle stands in the way.
        for (const char* name : {"Save1.SOL", "Save2.SOL", "Save3.SOL"}) std::filesystem::remove(files::dataPath(name));
        const std::string path = files::dataPath(each.blocked);
        ASSERT_TRUE(each.folder ? std::filesystem::create_directory(path) : ::mkfifo(path.c_str(), 0600) == 0);
        const std::string standing = each.folder
                                         ? ": a folder stands at that name, and the game leaves it as it is."
                                         : ": what stands at that name is no file, and the game leaves it as it is.";
        EXPECT_EQ(SaveSlots().ExportBackups(), "Could not write " + std::string(each.blocked) + " to " +
                                                   dataFolder.path() + standing + each.written);
    }

    // A data folder that cannot be made fails before any file.
    files::write(files::dataPath("a file"), "");
    // The path leads through a plain file, so the folder cannot be created. The message then names
    // no single backup and adds the advice.
    files::setDataFolder(dataFolder.path() + "/a file/data");
    EXPECT_EQ(SaveSlots().ExportBackups(), "Could not write the backups to " + files::dataFolder() + advice);

    // Chinese sets no blank after its full stop, and lists with its own mark.
    const auto shipped = [](const char* name) {
        return nlohmann::json::parse(
            files::read(RulesTest::AssetsFolder() + "/" + name + ".json", engine::limits::kDocument).content);
    };
    const nlohmann::json english = shipped("lang_en");
    const nlohmann::json chinese = shipped("lang_cn");
    // Returns to the folder where the last case's Save3.SOL still stands as a folder, so the same
    // failure now appears in Chinese.
    files::setDataFolder(dataFolder.path());
    Game::save_settings->_settings.lang = "cn";
    // Any name but "lang_cn" gets the English texts. The files are handed over as pointers, so
    // both documents are kept as locals that outlive the call.
    lang::Init([&](const std::string& name) {
        return name == "lang_cn" ? lang::File{&chinese, "lang_cn.json"} : lang::File{&english, "lang_en.json"};
    });
    EXPECT_EQ(SaveSlots().ExportBackups(), "无法把 Save3.SOL 写入：" + dataFolder.path() +
                                               "。该名称处是一个文件夹，游戏不会改动它。已写入：Save1.SOL、Save2.SOL");
}
