#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/services/GameServices.h"
#include "engine/storage/ByteArray.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "engine/text/TextField.h"
#include "playtest/LayoutCase.h"
#include "playtest/Playtest.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "support/AnotherUser.h"
#include "support/ChildRun.h"
#include "support/EachLanguage.h"
#include "support/TempDataFolder.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/SettingsMenu.h"

namespace {

/// Makes a slot hold a game of which one value is out of its range, so that it is read in part.
void StoreReadInPart(int slot) {
    const Ref<Save> spoiled = Save::LoadGame(slot);
    spoiled->_progress.timeSpentInGame = 60;
    spoiled->_cargo->balance = 123'456;
    spoiled->_progress.storyQuestID = 2'293'760;
    ASSERT_TRUE(spoiled->SaveGame(slot, false));
}

/// Keeps as many damaged copies of a slot's file as the saves folder takes, so that no copy of it can be kept.
void KeepEveryCopy(int slot) {
    const std::string path = engine::ObjectStore("VT2_" + std::to_string(slot)).path();
    for (int copy = 1; copy <= engine::files::kMostKeptCopies; ++copy) {
        ASSERT_TRUE(engine::files::write(path + ".damaged" + (copy == 1 ? "" : std::to_string(copy)), "older"));
    }
}

void StoreDamaged(int slot) {
    ASSERT_TRUE(engine::files::write(engine::ObjectStore("VT2_" + std::to_string(slot)).path(), "damaged"));
}

/// A folder stands where the slot's file would: the game may not read it, nor write over it.
void StoreUnreadable(int slot) {
    engine::files::createFolder(engine::ObjectStore("VT2_" + std::to_string(slot)).path());
}

void StoreWhole(int slot) {
    const Ref<Save> whole = Save::LoadGame(slot);
    whole->_progress.timeSpentInGame = 90;
    ASSERT_TRUE(whole->SaveGame(slot, false));
}

class SaveScreensTest : public testing::Test {
protected:
    static void Store(int slot, double playTime, std::uint32_t balance) {
        const Ref<Save> save = Save::LoadGame(slot);
        save->_progress.timeSpentInGame = playTime;
        save->_cargo->balance = balance;
        ASSERT_TRUE(save->SaveGame(slot, false));
    }

    /// Leaves time for a cross-fade or an answer of the game services after each tap.
    void Tap(std::initializer_list<const char*> labels) {
        for (const char* label : labels) {
            game.tap(label);
            game.wait(0.5);
        }
    }

    /// Some taps are played as nobody, who may not enter the folder that the build lies in.
    const ProgramCopies copies;
    Playtest game{{.assetsFolder = copies.assets()}};
};

TEST_F(SaveScreensTest, TheChosenRowStartsAndEndsTheTitleMenu) {
    Store(0, 100, 111);
    Store(1, 3725.7, 222);
    Tap({"MenuCreditsBTN", "MenuReturn", "MenuPlayBTN", "MenuLoadBTN"});
    EXPECT_TRUE(game.sees("NoSaveSlotSelAlert"));

    Tap({"OkButton", "slot4"});
    EXPECT_TRUE(game.sees("1:02:05"));
    Tap({"MenuLoadBTN"});
    EXPECT_EQ(Game::save->_cargo->balance, 222u);
    EXPECT_FALSE(MainMenu::_instance);
}

TEST_F(SaveScreensTest, OnlyAGameGoesToTheCloudAndTheQuestionSaysWhetherItReplacesOne) {
    Store(3, 60, 333);
    ASSERT_TRUE(engine::files::write(engine::ObjectStore("VT2_5").path(), "damaged"));
    Tap({"MenuPlayBTN"});
    const struct {
        const char* slot;
        const char* told;
    } refusals[] = {{"slot2", "CloudSaveEmptySlot"}, {"slot3", "CloudSaveDamagedSlot"}};
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.slot);
        Tap({refusal.slot, "MenuToCloudBTN"});
        EXPECT_TRUE(game.sees(refusal.told));
        EXPECT_FALSE(game.sees("YesAnswer"));
        Tap({"MissionCompletedGetAnswer"});
    }
    EXPECT_FALSE(game.sees("slot7"));

    Tap({"slot1", "MenuToCloudBTN"});
    EXPECT_TRUE(game.sees("CloudSaveUploadAlert"));
    EXPECT_FALSE(game.sees("CloudSaveReplaceAlert"));
    Tap({"YesAnswer"});
    EXPECT_TRUE(game.sees("CloudSaveDone"));
    Tap({"slot1", "MenuToCloudBTN"});
    EXPECT_TRUE(game.sees("CloudSaveReplaceAlert"));
    Tap({"NoAnswer"});

    Tap({"MenuReturn", "MenuPlayBTN", "MenuLoadCloudBTN", "slot7", "MenuLoadBTN"});
    EXPECT_EQ(Game::save->_cargo->balance, 333u);
}

// The superuser may enter any folder, so the question is asked as nobody, whose folder mode is that of the others.
TEST_F(SaveScreensTest, TheUploadQuestionFindsTheCloudSaveByItsNameAndSaysWhenItCannotTell) {
    namespace fs = std::filesystem;
    const struct {
        const char* arranged;
        bool stored;
        fs::perms mode;
        const char* asked;
    } rows[] = {
        {"a cloud save in a folder that may be written but not listed", true, fs::perms(0333), "CloudSaveReplaceAlert"},
        {"no cloud save in such a folder", false, fs::perms(0333), "CloudSaveUploadAlert"},
    };
    Store(3, 60, 333);
    fs::permissions(engine::files::dataFolder(), fs::perms(0755));
    const std::string folder = engine::files::dataPath("services");
    Tap({"MenuPlayBTN"});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arranged);
        fs::remove_all(folder);
        fs::create_directory(folder);
        if (row.stored) {
            ASSERT_TRUE(engine::files::write(folder + "/Vorthane0.savedgame", "a cloud save"));
        }
        fs::permissions(folder, row.mode);
        {
            const ActingAs nobody(kNobody);
            Tap({"slot1", "MenuToCloudBTN"});
        }
        fs::permissions(folder, fs::perms(0755));
        for (const char* question : {"CloudSaveReplaceAlert", "CloudSaveUploadAlert", "CloudSaveMayReplaceAlert"}) {
            EXPECT_EQ(game.sees(question), question == std::string_view(row.asked)) << question;
        }
        Tap({"NoAnswer"});
    }
}

// Where the Yes could not upload, whichever save were chosen, the player hears why at once, as for a damaged slot. The
// superuser may write anywhere, so the folders are looked at as nobody.
TEST_F(SaveScreensTest, AnUploadThatCannotBeDoneIsRefusedAtOnceAndSaysWhy) {
    namespace fs = std::filesystem;
    const std::string folder = engine::files::dataPath("services");
    const std::string stored = folder + "/Vorthane0.savedgame";
    const struct {
        const char* arranged;
        std::function<void()> arrange;
        bool asNobody;
        const char* told;
        bool onlyAsRoot = true;  ///< only root can make a link of another user's, or look at his own folder as nobody
    } rows[] = {
        {"a services folder that may not be entered", [&] { fs::permissions(folder, fs::perms(0666)); }, true,
         "CloudSaveFolderClosed", false},
        {"another user's link at the cloud save, in a folder that all may write",
         [&] {
             fs::permissions(folder, fs::perms(0777));
             fs::create_symlink(engine::files::dataPath("mine.savedgame"), stored);
             ASSERT_EQ(::lchown(stored.c_str(), kNobody, kNobody), 0);
         },
         false, "CloudSaveLinkRefused"},
        {"another user's cloud save, in a folder whose sticky bit lets only its owner replace it",
         [&] {
             ASSERT_TRUE(engine::files::write(stored, "another user's game"));
             ASSERT_EQ(::chown(stored.c_str(), kNobody - 1, kNobody - 1), 0);
             ASSERT_EQ(::chown(folder.c_str(), kNobody - 1, kNobody - 1), 0);
             fs::permissions(folder, fs::perms(01777));
         },
         true, "CloudSaveNotOwn"},
        {"a folder at the cloud save's name", [&] { fs::create_directory(stored); }, false, "CloudSaveNotOpened",
         false},
        {"a data folder that may not be written, with the services folder in it",
         [&] { fs::permissions(folder, fs::perms(0755)); }, true, "CloudSaveFolderClosed"},
        {"a data folder that may not be written, with the services folder not made yet", [&] { fs::remove(folder); },
         true, "CloudSaveFolderClosed"},
    };
    Store(3, 60, 333);
    fs::permissions(engine::files::dataFolder(), fs::perms(0755));
    Tap({"MenuPlayBTN"});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arranged);
        if (row.onlyAsRoot && ::geteuid() != 0) continue;
        fs::remove_all(folder);
        fs::create_directory(folder);
        row.arrange();
        {
            // The services look on their own thread.
            const ActingAs player(row.asNobody ? kNobody : ::geteuid());
            Tap({"slot1", "MenuToCloudBTN"});
        }
        if (fs::exists(folder)) fs::permissions(folder, fs::perms(0755));
        EXPECT_TRUE(game.sees(row.told));
        EXPECT_FALSE(game.sees("YesAnswer"));
        Tap({"MissionCompletedGetAnswer"});
    }
}

// An upload keeps a damaged cloud save aside before it writes over it: where every name for a copy is taken, it could
// not be done, and is refused at once with that reason. A whole cloud save needs no copy, and is asked about.
TEST_F(SaveScreensTest, AnUploadOverADamagedCloudSaveWithNoNameLeftForACopyIsRefusedAtOnce) {
    namespace files = engine::files;
    const std::string stored = files::dataPath("services/Vorthane0.savedgame");
    const struct {
        const char* arranged;
        const char* cloud;  ///< what the cloud save holds; nothing for the game uploaded first
        int copies;
        const char* told;
    } rows[] = {
        {"damaged, with every name for a copy taken", "not a game", files::kMostKeptCopies, "CloudSaveCopiesFull"},
        {"damaged, with a name left for a copy", "not a game", files::kMostKeptCopies - 1, "CloudSaveReplaceAlert"},
        {"whole, with every name for a copy taken", nullptr, files::kMostKeptCopies, "CloudSaveReplaceAlert"},
    };
    Store(3, 60, 333);
    Tap({"MenuPlayBTN", "slot1", "MenuToCloudBTN", "YesAnswer"});
    ASSERT_TRUE(game.sees("CloudSaveDone"));
    const std::string whole = files::read(stored, engine::limits::kSave).content;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arranged);
        std::filesystem::remove_all(files::dataPath("services"));
        files::createFolder(files::dataPath("services"));
        const std::string cloud = row.cloud ? row.cloud : whole;
        ASSERT_TRUE(files::write(stored, cloud));
        for (int copy = 1; copy <= row.copies; ++copy) {
            ASSERT_TRUE(files::write(stored + ".damaged" + (copy == 1 ? "" : std::to_string(copy)), "older"));
        }
        Tap({"slot1", "MenuToCloudBTN"});
        const bool refused = row.told == std::string_view("CloudSaveCopiesFull");
        EXPECT_TRUE(game.sees(row.told));
        EXPECT_EQ(game.sees("YesAnswer"), !refused);
        Tap({refused ? "MissionCompletedGetAnswer" : "NoAnswer"});
        EXPECT_EQ(files::read(stored, engine::limits::kSave).content, cloud);
    }
}

TEST_F(SaveScreensTest, EachCloudFailureIsToldInWords) {
    namespace files = engine::files;
    struct Row {
        const char* arranged;
        std::function<void(const std::string& stored)> arrange;
        std::initializer_list<const char*> taps;
        const char* told;
        const char* sent;
        bool onlyAsRoot = false;  ///< only root can make a link of another user's
    };
    const auto damaged = [](const std::string& stored) { ASSERT_TRUE(files::write(stored, "junk")); };
    const auto folder = [](const std::string& stored) { files::createFolder(stored); };
    const auto damagedWithEveryCopyKept = [&](const std::string& stored) {
        damaged(stored);
        for (const char* copy : {"", "2", "3", "4", "5", "6", "7", "8", "9"}) {
            ASSERT_TRUE(files::write(stored + ".damaged" + copy, "an older damage"));
        }
    };
    const std::initializer_list<const char*> download{"MenuLoadCloudBTN"};
    const Row rows[] = {
        {"none, loaded", [](const std::string&) {}, download, "CloudLoadNotFound", "CLOUD SAVE NOT FOUND"},
        {"damaged, with every copy kept, loaded", damagedWithEveryCopyKept, download, "CloudLoadDamagedNoRoom",
         "CLOUD SAVE OPEN ERROR"},
        {"a folder, loaded", folder, download, "CloudLoadNotRead", "CLOUD SAVE ERROR: 47"},
        {"damaged, loaded", damaged, download, "CloudLoadDamaged", "CLOUD SAVE OPEN ERROR"},
        {"another user's link, loaded",
         [](const std::string& stored) {
             ASSERT_TRUE(files::write(files::dataPath("mine.savedgame"), "a file of the player's"));
             files::createFolder(std::filesystem::path(stored).parent_path().string());
             std::filesystem::permissions(std::filesystem::path(stored).parent_path(), std::filesystem::perms(0777));
             std::filesystem::create_symlink(files::dataPath("mine.savedgame"), stored);
             ASSERT_EQ(::lchown(stored.c_str(), 65534, 65534), 0);
         },
         download, "CloudLoadLinkRefused", "CLOUD SAVE ERROR: 82", true},
        {"a file in place of the folder, loaded",
         [](const std::string& stored) {
             ASSERT_TRUE(files::write(std::filesystem::path(stored).parent_path().string(), "not a folder"));
         },
         download, "CloudLoadNotListed", "CLOUD SAVE ERROR: 45"},
        // Last, since the data folder then stays the other game's: a second claim finds its lock held. The upload
        // is refused before any question.
        {"another game on the data folder, uploaded to",
         [](const std::string&) { ASSERT_EQ(files::claimDataFolder().use, files::FolderUse::InUse); },
         {"slot1", "MenuToCloudBTN"},
         "CloudSaveInUse",
         "CLOUD SAVE ERROR: 80"},
    };
    Store(3, 60, 333);
    Tap({"MenuPlayBTN"});
    const std::string stored = files::dataPath("services/Vorthane0.savedgame");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arranged);
        if (row.onlyAsRoot && ::geteuid() != 0) continue;
        std::filesystem::remove_all(files::dataPath("services"));
        row.arrange(stored);
        Tap(row.taps);
        EXPECT_TRUE(game.sees(row.told));
        EXPECT_FALSE(game.sees(row.sent));
        // Nor does the cloud row show the save that a failed upload would have put there.
        EXPECT_FALSE(game.sees("slot7"));
        game.wait(3);
    }
}

// Another user may fill a services folder that all share with more games than a list names, which sort before the
// cloud save: it is loaded all the same, and the player hears that the list stopped short.
TEST_F(SaveScreensTest, TheCloudSaveIsLoadedPastACrowdOfAnotherUsersGames) {
    namespace fs = std::filesystem;
    Store(3, 60, 333);
    Tap({"MenuPlayBTN", "slot1", "MenuToCloudBTN", "YesAnswer", "MenuReturn"});
    ASSERT_TRUE(game.sees("CloudSaveDone"));
    const std::string folder = engine::files::dataPath("services");
    for (std::size_t each = 0; each <= engine::limits::kMostEntries; ++each) {
        std::ofstream(folder + "/A" + std::to_string(each) + ".savedgame").put('x');
    }
    game.wait(3);
    Tap({"MenuPlayBTN", "MenuLoadCloudBTN"});
    EXPECT_TRUE(game.sees("CloudLoadListedShort"));
    Tap({"slot7", "MenuLoadBTN"});
    EXPECT_EQ(Game::save->_cargo->balance, 333U);
}

namespace {

/// While set, a flush of a file in `heldFolder` waits until it is let go, as a slow disk holds the services' writer.
/// The folder is set before the flag, and read after it.
std::string heldFolder;
std::atomic<bool> flushesHeld = false;
std::mutex flushGate;
std::condition_variable flushesGo;

void LetFlushesGo() {
    {
        const std::lock_guard held(flushGate);
        flushesHeld = false;
    }
    flushesGo.notify_all();
}

}  // namespace

// The game flushes through here, so that a test can hold the flushes of one folder.
extern "C" int fsync(int descriptor) {
    static auto* const real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (flushesHeld) {
        std::error_code error;
        const std::string flushed =
            std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
        if (flushed.starts_with(heldFolder + "/")) {
            std::unique_lock held(flushGate);
            flushesGo.wait(held, [] { return !flushesHeld; });
        }
    }
    return real(descriptor);
}

// The game services take in what a stopped store left before they are ready, which on a slow disk takes a while: what
// the player asks of the cloud meanwhile is done once they are, with the question that fits, and the cloud row shows
// in the same visit.
TEST(SaveScreensWhileTheServicesStart, WhatIsAskedOfTheCloudIsDoneOnceTheyAreReady) {
    namespace fs = std::filesystem;
    std::string data = (fs::temp_directory_path() / "vorthane-slow-services-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(data.data()));
    const std::string services = data + "/services";
    fs::create_directories(services);
    ASSERT_TRUE(engine::files::write(services + "/progress.json.0123456789abcdef.1.new",
                                     R"({"achievements": ["SeeYouAgain"], "scores": {}})"));
    heldFolder = services;
    flushesHeld = true;
    {
        // However the test ends, the services' end waits for their writer, which waits for the flush.
        const struct Letting {
            ~Letting() { LetFlushesGo(); }
        } letting;
        Playtest game({.dataDir = data, .settledServices = false});
        const auto tap = [&](std::initializer_list<const char*> labels) {
            for (const char* label : labels) {
                game.tap(label);
                game.wait(0.5);
            }
        };
        const Ref<Save> cloud = makeRef<Save>();
        cloud->_progress.timeSpentInGame = 60;
        cloud->_cargo->balance = 444;
        const std::optional<engine::Bytes> stream = Save::CreateByteSave(*cloud);
        ASSERT_TRUE(stream);
        // Written past the game, whose own writes of the folder wait for the flush.
        std::ofstream(services + "/Vorthane0.savedgame", std::ios::binary) << engine::toContent(*stream);
        StoreWhole(3);

        // A second tap while the first waits asks nothing more.
        tap({"MenuPlayBTN", "MenuLoadCloudBTN", "slot1", "MenuToCloudBTN", "MenuToCloudBTN"});
        ASSERT_FALSE(Game::GameServiceReady);
        EXPECT_FALSE(game.sees("slot7"));
        // No question yet: that no cloud save is there cannot be told before the services read the folder.
        EXPECT_FALSE(game.sees("CloudSaveUploadAlert") || game.sees("CloudSaveReplaceAlert"));

        LetFlushesGo();
        const auto asked = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return game.sees("CloudSaveReplaceAlert") && game.sees("slot7");
        };
        ASSERT_TRUE(game.waitUntil(asked, 20));
        tap({"YesAnswer"});
        const auto uploaded = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return game.sees("CloudSaveDone");
        };
        EXPECT_TRUE(game.waitUntil(uploaded, 20));
        EXPECT_FALSE(game.sees("CloudSaveReplaceAlert") || game.sees("CloudSaveUploadAlert"));
    }
    fs::remove_all(data);
}

// What an upload would meet comes later where the services are slow: by then the player may have chosen another row
// or started a game, and a question that came then, for the row he left or into the game, would be one he no longer
// asked; where he asked again of another row, it is of that row. One game to a process, so each way of moving on is a
// check of its own.
struct MovingOn {
    std::vector<const char*> taps;       ///< after "Save to cloud" on the first manual row, while the services are held
    std::optional<std::uint32_t> asked;  ///< the balance of the game that the question uploads; none for no question
};

class LateUploadAnswer : public testing::TestWithParam<MovingOn> {};

TEST_P(LateUploadAnswer, AsksOnlyOfTheRowLastAskedOfWhereItIsStillChosen) {
    namespace fs = std::filesystem;
    std::string data = (fs::temp_directory_path() / "vorthane-slow-services-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(data.data()));
    const std::string services = data + "/services";
    fs::create_directories(services);
    ASSERT_TRUE(engine::files::write(services + "/progress.json.0123456789abcdef.1.new",
                                     R"({"achievements": ["SeeYouAgain"], "scores": {}})"));
    heldFolder = services;
    flushesHeld = true;
    {
        const struct Letting {
            ~Letting() { LetFlushesGo(); }
        } letting;
        Playtest game({.dataDir = data, .settledServices = false});
        // The first manual row and the first auto-save row, told apart by their balance.
        for (const auto& [slot, balance] : {std::pair{3, 333u}, std::pair{0, 555u}}) {
            const Ref<Save> whole = Save::LoadGame(slot);
            whole->_progress.timeSpentInGame = 90;
            whole->_cargo->balance = balance;
            ASSERT_TRUE(whole->SaveGame(slot, false));
        }
        std::vector<const char*> taps{"MenuPlayBTN", "slot1", "MenuToCloudBTN"};
        taps.insert(taps.end(), GetParam().taps.begin(), GetParam().taps.end());
        for (const char* label : taps) {
            game.tap(label);
            game.wait(0.5);
        }
        ASSERT_FALSE(Game::GameServiceReady);
        LetFlushesGo();
        const auto ready = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return Game::GameServiceReady;
        };
        ASSERT_TRUE(game.waitUntil(ready, 20));
        // Each look that the question waits on is done on the services' writer and answered on a later frame: the
        // frames wait for the writer, as a settled run's do, however slow the machine.
        for (int frame = 0; frame < 30; ++frame) {
            Game::GameService->finishWriting();
            game.wait(0.1);
        }
        const bool asked = game.sees("CloudSaveUploadAlert") || game.sees("CloudSaveReplaceAlert") ||
                           game.sees("CloudSaveMayReplaceAlert");
        EXPECT_EQ(asked, GetParam().asked.has_value());
        if (asked) {
            game.tap("YesAnswer");
            const auto uploaded = [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return game.sees("CloudSaveDone");
            };
            ASSERT_TRUE(game.waitUntil(uploaded, 20));
            std::stringstream cloud;
            cloud << std::ifstream(services + "/Vorthane0.savedgame", std::ios::binary).rdbuf();
            EXPECT_EQ(Save::GetSaveFromBytes(engine::toBytes(cloud.str())).save->_cargo->balance, GetParam().asked)
                << "the cloud holds another game than the one asked of";
        }
    }
    fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(SaveScreensWhileTheServicesStart, LateUploadAnswer,
                         testing::Values(MovingOn{{"slot4"}, {}}, MovingOn{{"MenuLoadBTN"}, {}},
                                         MovingOn{{"slot4", "MenuToCloudBTN"}, 555}));

namespace {

/// While set, what the main thread looks at in `watchedFolder` is kept in `mainThreadLooks`. The folder is set before
/// the flag, and the list is read after it.
std::string watchedFolder;
std::atomic<bool> looksWatched = false;
std::vector<std::string> mainThreadLooks;

/// Where a call on `path` from the folder open as `folder` looks, as far as the names tell.
std::string LookedAt(int folder, const char* path) {
    if (path == nullptr) return {};
    if (path[0] == '/') return path;
    std::error_code error;
    const std::string from = folder == AT_FDCWD ? "/proc/self/cwd" : "/proc/self/fd/" + std::to_string(folder);
    const std::string base = std::filesystem::read_symlink(from, error).string();
    return *path == '\0' || std::string_view(path) == "." ? base : base + "/" + path;
}

void NoteLook(std::string_view call, int folder, const char* path) {
    if (!looksWatched || ::gettid() != ::getpid()) return;
    const std::string looked = LookedAt(folder, path);
    if (looked == watchedFolder || looked.starts_with(watchedFolder + "/")) {
        mainThreadLooks.push_back(std::string(call) + " " + looked);
    }
}

template <typename Call>
Call* RealCall(const char* name) {
    return reinterpret_cast<Call*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// The game and the library's folder calls look at files through these, so that a test can see which thread looks.
extern "C" int faccessat(int folder, const char* path, int mode, int flags) noexcept {
    static auto* const real = RealCall<int(int, const char*, int, int)>("faccessat");
    NoteLook("faccessat", folder, path);
    return real(folder, path, mode, flags);
}

extern "C" int fstatat(int folder, const char* path, struct stat* about, int flags) noexcept {
    static auto* const real = RealCall<int(int, const char*, struct stat*, int)>("fstatat");
    NoteLook("fstatat", folder, path);
    return real(folder, path, about, flags);
}

extern "C" int lstat(const char* path, struct stat* about) noexcept {
    static auto* const real = RealCall<int(const char*, struct stat*)>("lstat");
    NoteLook("lstat", AT_FDCWD, path);
    return real(path, about);
}

extern "C" int stat(const char* path, struct stat* about) noexcept {
    static auto* const real = RealCall<int(const char*, struct stat*)>("stat");
    NoteLook("stat", AT_FDCWD, path);
    return real(path, about);
}

// NOLINTNEXTLINE(cert-dcl50-cpp): it stands in for the C library's, which takes its mode so.
extern "C" int openat(int folder, const char* path, int flags, ...) {
    static auto* const real = RealCall<int(int, const char*, int, ...)>("openat");
    va_list given;
    va_start(given, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(given, mode_t) : 0;
    va_end(given);
    NoteLook("openat", folder, path);
    return real(folder, path, flags, mode);
}

// A services folder may lie on another machine, where each look takes a while, or never ends: what the player asks of
// the cloud is looked into on the services' writer, and answered on a later frame, so that no tap holds the game.
TEST_F(SaveScreensTest, NoTapOfTheCloudMakesTheMainThreadLookAtTheServicesFolder) {
    namespace files = engine::files;
    const std::string folder = files::dataPath("services");
    const std::string stored = folder + "/Vorthane0.savedgame";
    const auto damaged = [&] { ASSERT_TRUE(files::write(stored, "not a game")); };
    const struct {
        const char* arranged;
        std::function<void()> arrange;
        const char* tapped;
        const char* told;
        const char* answer = "MissionCompletedGetAnswer";  ///< what ends it, where the player must answer
    } rows[] = {
        {"no cloud save", [] {}, "MenuToCloudBTN", "CloudSaveUploadAlert", "NoAnswer"},
        {"a folder at the cloud save's name", [&] { files::createFolder(stored); }, "MenuToCloudBTN",
         "CloudSaveNotOpened"},
        {"a damaged cloud save with every name for a copy taken",
         [&] {
             damaged();
             for (int copy = 1; copy <= files::kMostKeptCopies; ++copy) {
                 ASSERT_TRUE(files::write(stored + ".damaged" + (copy == 1 ? "" : std::to_string(copy)), "older"));
             }
         },
         "MenuToCloudBTN", "CloudSaveCopiesFull"},
        {"a damaged cloud save, loaded", damaged, "MenuLoadCloudBTN", "CloudLoadDamaged", nullptr},
    };
    Store(3, 60, 333);
    Tap({"MenuPlayBTN", "slot1"});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arranged);
        std::filesystem::remove_all(folder);
        files::createFolder(folder);
        row.arrange();
        mainThreadLooks.clear();
        watchedFolder = std::filesystem::canonical(folder).string();
        looksWatched = true;
        Tap({row.tapped});
        looksWatched = false;
        EXPECT_TRUE(game.sees(row.told));
        EXPECT_THAT(mainThreadLooks, testing::IsEmpty());
        if (row.answer) Tap({row.answer});
        game.wait(3);
    }
}

// Where another game uses the data folder, the title tells what the services still keep in a folder outside it once
// they have looked there on their writer: the start waits for no look at a folder that may be slow to answer.
TEST(TitleOfAGameOnAFolderInUse, TellsWhatTheServicesKeepWithoutTheMainThreadLookingAtTheirFolder) {
    const TempDataFolder parent;
    const std::string dataDir = parent.path() + "/data", shared = parent.path() + "/shared";
    std::filesystem::create_directories(dataDir);
    std::filesystem::create_directories(shared);
    std::ofstream(dataDir + "/config.json")
        << nlohmann::json{{"timeServers", nlohmann::json::array()}, {"servicesFolder", shared}};
    const ChildRun run = RunInChild([&] {
        // The child holds the lock itself, as another game would.
        engine::files::setDataFolder(dataDir);
        if (engine::files::claimDataFolder().use != engine::files::FolderUse::Own) return 4;
        watchedFolder = std::filesystem::canonical(shared).string();
        looksWatched = true;
        Playtest game({.dataDir = dataDir});
        const bool told = game.waitUntil([&] { return game.sees("DataFolderInUseServicesKept"); }, 1);
        looksWatched = false;
        for (const std::string& look : mainThreadLooks) std::cerr << "looked: " << look << "\n";
        return told ? 0 : 3;
    });
    EXPECT_TRUE(run.succeeded()) << "it ended with " << run.status << "\n" << run.said;
    EXPECT_THAT(run.said, testing::Not(testing::HasSubstr("looked: ")));
}

TEST_F(SaveScreensTest, TheChoiceFollowsAnImport) {
    Store(3, 60, 333);
    Tap({"MenuPlayBTN", "SaveBackupBTN", "MenuReturn"});
    Store(3, 90, 444);
    Tap({"MenuPlayBTN", "slot1", "LoadBackupBTN", "YesAnswer", "MenuLoadBTN"});
    EXPECT_EQ(Game::save->_cargo->balance, 333u);
}

TEST_F(SaveScreensTest, AManualSaveTellsTheTruthAndLoadsInTheSameVisit) {
    game.newGame(false);
    SettingsMenu::_instance->Open(SettingsMenu::SCREEN_MANUAL_SAVES_ID);
    Tap({"slot2", "ManualSaveBTN"});
    ShipInfo::player->Temperature = 120;
    Tap({"YesAnswer"});
    EXPECT_TRUE(game.sees("ManualSaveFailed"));

    ShipInfo::player->Temperature = 45;
    Game::save->_cargo->balance = 555;
    Tap({"ManualSaveBTN", "YesAnswer"});
    EXPECT_TRUE(game.sees("ManualSaveDone"));

    Game::save->_cargo->balance = 1;
    Tap({"MenuLoadBTN", "YesAnswer"});
    EXPECT_EQ(Game::save->_cargo->balance, 555u);
    EXPECT_TRUE(Game::save->_player.canSave);
    EXPECT_FALSE(SettingsMenu::_instance->visible);
    EXPECT_EQ(SettingsMenu::_instance->navigator().activeId(), SettingsMenu::SCREEN_SETTINGS_ID);
}

TEST_F(SaveScreensTest, ADamagedSlotSaysSoOnBothScreensAndIsNotLoaded) {
    Store(3, 60, 123'456);
    const std::string path = engine::ObjectStore("VT2_3").path();
    std::string file = engine::files::read(path, engine::limits::kSave).content;
    file.replace(file.find("BYTES"), 5, "BYTEQ");
    ASSERT_TRUE(engine::files::write(path, file));

    Tap({"MenuPlayBTN", "slot1"});
    EXPECT_TRUE(game.sees("SaveDamaged"));
    Tap({"MenuLoadBTN"});
    EXPECT_TRUE(game.sees("SaveDamagedAlert"));
    EXPECT_TRUE(MainMenu::_instance);

    Tap({"OkButton", "MenuReturn"});
    game.newGame(false);
    Game::save->_cargo->balance = 1;
    SettingsMenu::_instance->Open(SettingsMenu::SCREEN_MANUAL_SAVES_ID);
    Tap({"slot1"});
    EXPECT_TRUE(game.sees("SaveDamaged"));
    Tap({"MenuLoadBTN"});
    EXPECT_TRUE(game.sees("SaveDamagedAlert"));
    EXPECT_FALSE(game.sees("LoadAlertQ"));
    EXPECT_EQ(Game::save->_cargo->balance, 1U);
}

TEST_F(SaveScreensTest, ADamagedSlotWhoseCopiesTakeEveryNameSaysItIsNotSavedOver) {
    const std::string path = engine::ObjectStore("VT2_0").path();
    ASSERT_TRUE(engine::files::write(path, "damaged"));
    for (int copy = 1; copy <= engine::files::kMostKeptCopies; ++copy) {
        ASSERT_TRUE(engine::files::write(path + ".damaged" + (copy == 1 ? "" : std::to_string(copy)), "older"));
    }
    Tap({"MenuPlayBTN"});
    EXPECT_TRUE(game.sees("SaveDamagedNoRoomRow2"));
    EXPECT_FALSE(game.sees("SaveDamagedRow2"));
    Tap({"slot4", "MenuLoadBTN"});
    EXPECT_TRUE(game.sees("SaveDamagedNoRoomInfo"));
    EXPECT_FALSE(game.sees("SaveDamagedAlert"));
}

TEST_F(SaveScreensTest, AFolderAtASlotsNameIsNamedWhereTheSlotIsRefused) {
    StoreUnreadable(3);
    Tap({"MenuPlayBTN", "slot1", "MenuLoadBTN"});
    EXPECT_TRUE(game.sees("SaveUnreadableFolderInfo"));
    EXPECT_FALSE(game.sees("SaveUnreadableInfo"));

    Tap({"OkButton", "MenuReturn"});
    game.newGame(false);
    SettingsMenu::_instance->Open(SettingsMenu::SCREEN_MANUAL_SAVES_ID);
    Tap({"slot1", "ManualSaveBTN"});
    EXPECT_TRUE(game.sees("SaveUnreadableFolderInfo"));
}

TEST_F(SaveScreensTest, ASlotReadInPartSaysSoOnBothScreensAndWhenItLoads) {
    StoreReadInPart(3);

    Tap({"MenuPlayBTN"});
    EXPECT_TRUE(game.sees("SavePartlyReadRow"));
    EXPECT_FALSE(game.sees("SavePartlyReadNoRoomH"));
    Tap({"slot1", "MenuLoadBTN"});
    EXPECT_TRUE(game.sees("StartPartlyReadQ"));
    Tap({"NoAnswer"});
    EXPECT_TRUE(MainMenu::_instance);
    Tap({"MenuLoadBTN", "YesAnswer"});
    ASSERT_FALSE(MainMenu::_instance);
    EXPECT_EQ(Game::save->_cargo->balance, 123'456U);

    // With every name for a copy of it taken, the row says that it is not saved over, and its buttons say why.
    KeepEveryCopy(3);
    const std::string path = engine::ObjectStore("VT2_3").path();
    const std::string stored = engine::files::read(path, engine::limits::kSave).content;
    Game::save->_cargo->balance = 1;
    SettingsMenu::_instance->Open(SettingsMenu::SCREEN_MANUAL_SAVES_ID);
    EXPECT_TRUE(game.sees("SavePartlyReadNoRoomH"));
    Tap({"slot1", "ManualSaveBTN"});
    EXPECT_TRUE(game.sees("SavePartlyReadNoRoomInfo"));
    EXPECT_FALSE(game.sees("ManualSaveReplaceAlert"));
    Tap({"OkButton"});
    EXPECT_EQ(engine::files::read(path, engine::limits::kSave).content, stored);
    Tap({"MenuLoadBTN"});
    EXPECT_TRUE(game.sees("LoadPartlyReadNoRoomQ"));
    Tap({"YesAnswer"});
    EXPECT_EQ(Game::save->_cargo->balance, 123'456U);

    // A whole save asks as before.
    SettingsMenu::_instance->Open(SettingsMenu::SCREEN_MANUAL_SAVES_ID);
    Tap({"slot4", "MenuLoadBTN"});
    EXPECT_TRUE(game.sees("LoadAlertQ"));
}

TEST_F(SaveScreensTest, AnEmptySlotStartsWithTheShipOfANewGame) {
    const auto expectNewShip = [] {
        EXPECT_EQ(ShipInfo::player->Fuel(), ShipInfo::player->FuelMax());
        EXPECT_EQ(ShipInfo::player->Shield(), ShipInfo::player->ShieldMax);
        EXPECT_GT(ShipInfo::player->ShieldMax, 1);
    };
    Tap({"MenuPlayBTN", "slot1", "MenuLoadBTN"});
    game.wait(1);
    ASSERT_FALSE(MainMenu::_instance);
    expectNewShip();

    ShipInfo::player->SetFuel(1);
    SettingsMenu::_instance->Open(SettingsMenu::SCREEN_MANUAL_SAVES_ID);
    Tap({"slot2", "MenuLoadBTN", "YesAnswer"});
    game.wait(1);
    expectNewShip();
}

// Every row of the title's save screen keeps the height of a game's row, so that the two columns stay level, whatever
// the screen and the language and whatever its slot holds. Each of its lines keeps to one line within the row, in
// letters that may shrink but stay readable, and says what it says of that slot.
class SaveRows : public testing::TestWithParam<LayoutCase> {
protected:
    SaveRows() : game(GetParam().options()) {}

    Sighting Named(std::string_view name) {
        for (const Sighting& seen : game.sightings()) {
            if (seen.isName && seen.label == name) return seen;
        }
        ADD_FAILURE() << name << " is not shown";
        return {};
    }

    Playtest game;
};

TEST_P(SaveRows, KeepOneHeightAndOneSizeOfLettersWithAGameReadInPartAmongThem) {
    // Letters smaller than this are no longer read at a glance on the smallest screen.
    constexpr double kSmallestLetters = 6;
    // The auto-saves' rows go by play time, so the game that reads whole, the longest played, comes first.
    // clang-format off
    const struct {
        int slot;
        void (*store)(int slot);
        bool everyCopyKept;
        const char* row;
        std::vector<const char*> says;
    } slots[] = {
        {0, StoreWhole,      false, "slot4", {"TimeInGame"}},
        {1, StoreReadInPart, false, "slot5", {"SavePartlyReadRow", "TimeInGame"}},
        {2, StoreDamaged,    false, "slot6", {"SaveDamaged", "SaveDamagedRow1", "SaveDamagedRow2"}},
        {3, StoreReadInPart, true,  "slot1", {"SavePartlyReadNoRoomH", "TimeInGame"}},
        {4, StoreDamaged,    true,  "slot2", {"SaveDamaged", "SaveDamagedNoRoomRow1", "SaveDamagedNoRoomRow2"}},
        {5, StoreUnreadable, false, "slot3", {"SaveUnreadable", "SaveUnreadableFolderRow1", "SaveUnreadableFolderRow2"}},
    };
    // clang-format on
    for (const auto& held : slots) {
        held.store(held.slot);
        if (held.everyCopyKept) KeepEveryCopy(held.slot);
    }
    game.tap("MenuPlayBTN");
    game.wait(0.5);

    const engine::Rect whole = Named("slot4").bounds;
    EXPECT_EQ(Named("LoadBackupBTN").bounds.y, Named("SaveBackupBTN").bounds.y) << "the columns' last buttons";
    // The letters of each line, from the top, as the first row sets them.
    std::vector<double> sizes;
    for (const auto& held : slots) {
        SCOPED_TRACE(held.row);
        const Sighting shown = Named(held.row);
        ASSERT_TRUE(shown.object);
        const engine::Rect& row = shown.bounds;
        EXPECT_EQ(row.height, whole.height);
        std::vector<std::string> lines;
        std::vector<Sighting> fields;
        for (const Sighting& seen : game.sightings()) {
            if (dynamic_cast<const engine::TextField*>(seen.object) && !seen.isName &&
                seen.object->isWithin(*shown.object)) {
                fields.push_back(seen);
            }
        }
        std::ranges::sort(fields, {}, [](const Sighting& seen) { return seen.bounds.y; });
        for (std::size_t line = 0; line < fields.size(); ++line) {
            const Sighting& seen = fields[line];
            const auto* field = dynamic_cast<const engine::TextField*>(seen.object);
            // A line stands at one size in every row, and none is larger than its row's first.
            const double size = field->format().size;
            if (sizes.size() == line) sizes.push_back(size);
            EXPECT_EQ(size, sizes[line]) << "line " << line + 1 << ": " << seen.label;
            EXPECT_LE(size, dynamic_cast<const engine::TextField*>(fields[0].object)->format().size)
                << "line " << line + 1 << ": " << seen.label;
            lines.push_back(seen.label);
            const engine::Rect letters = LettersOf(seen, *field);
            EXPECT_LE(letters.right(), row.right()) << seen.label;
            EXPECT_GE(letters.y, row.y) << seen.label;
            EXPECT_LE(letters.bottom(), row.bottom()) << seen.label;
            EXPECT_GE(field->format().size, kSmallestLetters) << seen.label;
        }
        EXPECT_EQ(lines.size(), 3U) << "a date line and two lines of details";
        for (const char* key : held.says) {
            EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) { return contains(line, text(key)); }))
                << key;
        }
    }

    // A first upload adds the cloud row to the manual saves' column, and the buttons below stay level.
    for (const char* label : {"slot4", "MenuToCloudBTN", "YesAnswer"}) {
        game.tap(label);
        game.wait(0.5);
    }
    EXPECT_EQ(Named("slot7").bounds.height, whole.height);
    EXPECT_EQ(Named("LoadBackupBTN").bounds.y, Named("SaveBackupBTN").bounds.y) << "after the first upload";
}

std::vector<LayoutCase> EveryScreenInEveryLanguage() {
    constexpr std::pair<int, int> kScreens[] = {{800, 480}, {960, 720}, {1280, 720}, {1280, 1024}, {1920, 1080}};
    std::vector<LayoutCase> layouts;
    for (const auto& [width, height] : kScreens) {
        for (const char* lang : kShippedLanguages) layouts.push_back({width, height, lang});
    }
    return layouts;
}

INSTANTIATE_TEST_SUITE_P(Screens, SaveRows, testing::ValuesIn(EveryScreenInEveryLanguage()), LayoutName);

}  // namespace
