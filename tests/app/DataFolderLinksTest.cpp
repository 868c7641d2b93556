// The player's folder as players arrange it: saves or texture pages kept in a folder elsewhere and linked back, a slot
// that leads out of the folder, a slot damaged twice over, and settings that the game may not read. Each game runs in a
// child process of its own; the player's files are byte-identical wherever the game left them alone.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "playtest/Playtest.h"
#include "rules/common/Game.h"
#include "rules/save/Save.h"
#include "rules/save/SaveSlots.h"
#include "rules/save/SettingsSave.h"
#include "support/AnotherUser.h"
#include "support/ChildRun.h"
#include "support/TempDataFolder.h"

namespace links_test {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Every file below a folder, links followed, with its bytes.
std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> found;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::follow_directory_symlink, error), end;
         !error && entry != end; entry.increment(error)) {
        if (fs::is_regular_file(entry->path())) found[entry->path().lexically_relative(folder)] = Bytes(entry->path());
    }
    return found;
}

/// A game that saves into the first manual slot, with credits to tell it by.
int PlayAndSave(const std::string& dataDir) {
    Playtest game({.dataDir = dataDir});
    game.newGame(true);
    game.set("balance", "111");
    return Game::save->SaveGame(Save::kAutoSlots) && Game::save->SaveGame() ? 0 : 3;
}

/// A later game: the first manual row holds the game saved before, and a save there is written.
int LoadAndSaveAgain(const std::string& dataDir) {
    Playtest game({.dataDir = dataDir});
    SaveSlots slots;
    if (slots.At(0)->_damaged || slots.At(0)->_cargo->balance != 111) return 3;
    game.newGame(true);
    game.set("balance", "222");
    if (!slots.SaveLiveGame(0)) return 4;
    return slots.At(0)->_cargo->balance == 222 ? 0 : 5;
}

/// A game whose first manual row cannot be read: it is shown as such, not as damaged, and a save there is refused.
int FindTheSlotUnreadable(const std::string& dataDir) {
    Playtest game({.dataDir = dataDir});
    game.newGame(true);
    SaveSlots slots;
    if (!slots.At(0)->_unreadable) return 3;
    return slots.SaveLiveGame(0) ? 4 : 0;
}

/// Starts the game twice with texture packs on, which writes the pages at the first start and reads them at the next.
/// What the starts say is said again, for the test to read.
int StartTwice(const std::string& dataDir) {
    for (int start = 0; start < 2; ++start) {
        const ChildRun run = RunInChild([&] {
            Playtest game({.dataDir = dataDir});
            game.newGame(true);
            return 0;
        });
        std::cerr << run.said;
        if (!run.succeeded()) return 3;
    }
    return 0;
}

class DataFolderLinks : public testing::Test {
public:
    TempDataFolder folder;
    /// Where the player keeps a folder of the game's, such as a synchronised one.
    const std::string elsewhere = folder.path() + "-elsewhere";

    ~DataFolderLinks() override { fs::remove_all(elsewhere); }

    /// The folder of that name, with what it holds, moved elsewhere and linked back.
    void MoveAndLink(const std::string& name) const {
        fs::create_directories(elsewhere);
        fs::create_directories(engine::files::dataPath(name));
        fs::rename(engine::files::dataPath(name), elsewhere + "/" + name);
        fs::create_directory_symlink(elsewhere + "/" + name, engine::files::dataPath(name));
    }
};

struct LinkRow {
    const char* name;
    /// Makes the folder as the player left it; may run games.
    std::function<void(DataFolderLinks&)> arrange;
    std::function<int(const std::string& dataDir)> play;
    /// Lines that the run must say, each naming its file, with DATA for the data folder. With none, it names no file
    /// of the folder.
    std::vector<std::string> said;
    /// Files relative to the data folder, links followed, that must be byte-identical after the run.
    std::vector<std::string> untouched;
    /// Files that the run must have written through the folder's links, relative to where they lead.
    std::vector<std::string> written;
};

const std::string kLeaves = "it is a link that leads out of the data folder";

const LinkRow kRows[] = {
    {"saves kept elsewhere and linked back",
     [](DataFolderLinks& test) {
         ASSERT_TRUE(RunInChild([&] { return PlayAndSave(test.folder.path()); }).succeeded());
         test.MoveAndLink("saves");
     },
     LoadAndSaveAgain,
     {},
     {},
     {"saves/VT2_3.store"}},
    {"texture pages kept elsewhere and linked back",
     [](DataFolderLinks& test) {
         const Ref<SettingsSave> settings = SettingsSave::LoadSettings();
         settings->_mods.isTexturesOn = true;
         ASSERT_TRUE(settings->SaveSettings());
         test.MoveAndLink("textures");
     },
     StartTwice,
     {},
     {},
     {"textures/txtr_main.png", "textures/txtr_main.xml"}},
    {"a slot that is a link out of the folder",
     [](DataFolderLinks& test) {
         fs::create_directories(test.elsewhere);
         std::ofstream(test.elsewhere + "/secret") << "someone else's";
         fs::create_directories(engine::files::dataPath("saves"));
         fs::create_symlink(test.elsewhere + "/secret", engine::files::dataPath("saves/VT2_3.store"));
     },
     FindTheSlotUnreadable,
     {"DATA/saves/VT2_3.store: " + kLeaves, "DATA/saves/VT2_3.store: the game may not read it"},
     {"saves/VT2_3.store"},
     {}},
    {"a damaged slot that already has a damaged copy",
     [](DataFolderLinks&) {
         engine::files::write(engine::files::dataPath("saves/VT2_3.store"), "the second damage");
         engine::files::write(engine::files::dataPath("saves/VT2_3.store.damaged"), "the first damage");
     },
     [](const std::string& dataDir) {
         Playtest game({.dataDir = dataDir});
         game.newGame(true);
         return Game::save->SaveGame(Save::kAutoSlots) ? 0 : 3;
     },
     {"DATA/saves/VT2_3.store: it was damaged, and is kept as DATA/saves/VT2_3.store.damaged2"},
     {"saves/VT2_3.store.damaged"},
     {}},
};

TEST_F(DataFolderLinks, AreReadAndWrittenThroughAndWhatIsRefusedIsLeftAlone) {
    for (const LinkRow& row : kRows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(elsewhere);
        for (const fs::path& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry);
        row.arrange(*this);
        const std::map<std::string, std::string> before = Files(folder.path());

        const ChildRun run = RunInChild([&] { return row.play(folder.path()); });
        EXPECT_TRUE(run.succeeded()) << "it ended with " << run.status << "\n" << run.said;
        EXPECT_THAT(run.said, Not(HasSubstr("fault")));
        for (const std::string& line : row.said) {
            EXPECT_THAT(run.said, HasSubstr(std::regex_replace(line, std::regex("DATA"), folder.path())));
        }
        if (row.said.empty()) {
            EXPECT_THAT(run.said, Not(HasSubstr(folder.path())));
        }

        const std::map<std::string, std::string> after = Files(folder.path());
        for (const std::string& file : row.untouched) {
            ASSERT_TRUE(before.contains(file)) << file;
            EXPECT_EQ(after.contains(file) ? after.at(file) : "(gone)", before.at(file)) << file;
        }
        for (const std::string& file : row.written) {
            EXPECT_TRUE(fs::is_regular_file(elsewhere + "/" + file)) << file;
            EXPECT_NE(before.contains(file) ? before.at(file) : "", Bytes(elsewhere + "/" + file)) << file;
        }
        for (const auto& [file, bytes] : after) {
            const bool kept = file.find(".damaged") != std::string::npos && !before.contains(file);
            EXPECT_EQ(kept, file == "saves/VT2_3.store.damaged2") << file;
        }
        if (fs::exists(elsewhere + "/secret")) {
            EXPECT_EQ(Bytes(elsewhere + "/secret"), "someone else's");
        }
    }
}

/// The real game, run by the playtest driver as a player other than root, who can write the folder but not read the
/// settings in it: it says so at the title, and closing the settings screen writes nothing over them.
TEST_F(DataFolderLinks, SettingsThatTheGameMayNotReadAreNeverWrittenOver) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can run the game as another player";
    const Ref<SettingsSave> settings = SettingsSave::LoadSettings();
    settings->_settings.sound_music = 0.25;
    settings->_settings3.SetBindValueByButtonName("BUTTON_A", "fire");
    ASSERT_TRUE(settings->SaveSettings());
    const std::string path = engine::ObjectStore("VT2_settings4").path();
    const std::string stored = Bytes(path);
    const std::string script = folder.path() + "/close-the-settings.play";
    std::ofstream(script) << "see \"SettingsUnreadableH\"\ntap \"OkButton\"\ntap \"MenuSettingsBTN\"\nwait 1\n"
                             "tap \"MenuReturn\"\nwait 1\n";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
        ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(::chown(folder.path().c_str(), kNobody, kNobody), 0);
    fs::permissions(path, fs::perms::none);

    const ProgramCopies copies({"vorthane-playtest"});
    const ChildRun run = RunAsUser(kNobody, {copies.path("vorthane-playtest"), "--data-dir", folder.path(), script});
    EXPECT_TRUE(run.succeeded()) << "it ended with " << run.status << "\n" << run.said;
    EXPECT_THAT(run.said, HasSubstr(path + ": Permission denied\n"));
    EXPECT_THAT(run.said, Not(HasSubstr("damaged")));
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(Bytes(path), stored);
    EXPECT_THAT(engine::files::list(engine::files::dataPath("saves")), testing::ElementsAre("VT2_settings4.store"));
}

}  // namespace links_test
