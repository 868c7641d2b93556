// Drafts in folders that other games write too: each writer's are its own, and each is tidied by the same rules.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <string>

#include "engine/storage/FileLimits.h"
#include "engine/storage/Files.h"
#include "support/ChildRun.h"
#include "support/DraftOfThisRun.h"
#include "support/TempDataFolder.h"

using namespace engine;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

std::string ContentOf(const std::string& path) {
    return files::read(path, limits::kSave).content;
}

void Planted(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

/// Sets a file's modification time to any second that the system takes, beyond what the standard clocks reach.
bool Touched(const std::string& path, std::time_t seconds) {
    const timespec times[2] = {{.tv_sec = seconds, .tv_nsec = 0}, {.tv_sec = seconds, .tv_nsec = 0}};
    struct stat about {};
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 && ::stat(path.c_str(), &about) == 0 &&
           about.st_mtime == seconds;
}

}  // namespace

// Two games cloned from one image, with the data folder at the same path on both, or two runs on one folder: each
// run's drafts are its own.
TEST(Drafts, EachRunWritesUnderADraftNameOfItsOwn) {
    const TempDataFolder folder;
    const std::string progress = folder.path() + "/services/progress.json";
    const std::string ours = DraftOfThisRun(progress);
    const ChildRun run = RunInChild([&] {
        std::cerr << DraftOfThisRun(progress);
        return 0;
    });
    ASSERT_TRUE(run.succeeded()) << run.said;
    EXPECT_THAT(run.said, testing::StartsWith(progress + "."));
    EXPECT_THAT(run.said, testing::EndsWith(".new"));
    EXPECT_NE(run.said, ours);
}

// A save in a folder that two machines' games share, as a saves folder linked to a synchronised one: what another
// game writes at the same moment is its own draft, and stays as it is.
TEST(Drafts, AnotherWritersDraftInFlightStaysAsItIs) {
    const TempDataFolder folder;
    const std::string save = folder.path() + "/saves/VT2_0.store";
    fs::create_directories(folder.path() + "/saves");
    for (const char* theirs : {".new", ".0123456789abcdef.new", ".0123456789abcdefp77.new"}) {
        SCOPED_TRACE(theirs);
        Planted(save + theirs, "their save, half written");
        EXPECT_TRUE(files::write(save, "our save"));
        EXPECT_EQ(ContentOf(save), "our save");
        EXPECT_EQ(ContentOf(save + theirs), "their save, half written");
        fs::remove(save + theirs);
    }
    EXPECT_THAT(files::list(folder.path() + "/saves"), testing::ElementsAre("VT2_0.store"));
}

// What a stopped write left is tidied at the start: at once where the game holds the folder, and only once a day old
// where other machines may share it, whatever time the file system holds.
TEST(Drafts, LeftDraftsGoByWhereTheyAreAndHowOld) {
    const TempDataFolder folder;
    const std::string shared = folder.path() + "-shared";
    // The widest times only a file system that stores them can hold.
    const std::string wide = "/dev/shm/vorthane-drafts-" + std::to_string(::getpid());
    constexpr std::time_t kDay = 24 * 60 * 60;
    const std::time_t now = std::time(nullptr);
    fs::create_directories(folder.path() + "/saves");
    fs::create_directories(shared);
    const bool wideTimes = fs::create_directories(wide);
    const struct {
        std::string folder;
        const char* ending;  ///< after the target's name
        std::time_t touched;
        bool kept;
    } cases[] = {
        {folder.path() + "/saves", ".new", now, false},
        {folder.path() + "/saves", ".0123456789abcdef.new", now, false},
        {folder.path() + "/saves", ".0123456789abcdefp77.new", now, false},
        {shared, ".new", now, true},
        {shared, ".0123456789abcdef.new", now - kDay + 60, true},
        {shared, ".0123456789abcdef.new", now - 2 * kDay, false},
        {shared, ".0123456789012345.new", now - 2 * kDay, false},
        {shared, ".new", now - 2 * kDay, false},
        {wide, ".new", std::numeric_limits<std::time_t>::min(), false},
        {wide, ".0123456789abcdef.new", std::numeric_limits<std::time_t>::min() + 1, false},
        {wide, ".new", std::numeric_limits<std::time_t>::max(), true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].folder == wide && !wideTimes) continue;
        const std::string draft = cases[i].folder + "/" + std::to_string(i) + ".store" + cases[i].ending;
        Planted(draft, "a write in flight, or forsaken");
        ASSERT_TRUE(Touched(draft, cases[i].touched)) << draft;
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        files::removeDrafts(cases[i].folder, {std::to_string(i) + ".store"});
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].folder == wide && !wideTimes) continue;
        SCOPED_TRACE(cases[i].folder + " " + cases[i].ending + " " + std::to_string(cases[i].touched));
        EXPECT_EQ(files::exists(cases[i].folder + "/" + std::to_string(i) + ".store" + cases[i].ending), cases[i].kept);
    }
    fs::remove_all(shared);
    fs::remove_all(wide);
}

// Whatever stands at a name that the game writes and is no file is the player's or another's, as at a target's name:
// it is named and left, and the write goes on.
TEST(Drafts, AFolderAtANameThatTheGameWritesIsLeftWhereItIsAndNamed) {
    const TempDataFolder folder;
    const std::string save = folder.path() + "/saves/VT2_0.store";
    const std::string progress = folder.path() + "/services/progress.json";
    fs::create_directories(folder.path() + "/services");
    ASSERT_TRUE(files::write(progress, "theirs"));
    const auto merged = [&] {
        return files::writeMerged(progress, [](const files::FileToRead&) { return std::string("ours"); });
    };
    const struct {
        const char* name;
        std::function<std::string()> inTheWay;
        std::function<bool()> write;
    } cases[] = {
        {"the lock", [&] { return progress + ".lock"; }, merged},
        // As another user who saw the run's mark makes them: the writer takes a draft of another name.
        {"a save's draft", [&] { return DraftOfThisRun(save); }, [&] { return files::write(save, "ours"); }},
        {"a merged file's draft", [&] { return DraftOfThisRun(progress); }, merged},
        {"a damaged copy's name", [&] { return save + ".damaged"; },
         [&] { return files::write(save, "cut short") && files::keepDamaged(save); }},
        {"another's held draft", [&] { return progress + ".0123456789abcdef.1.new"; }, merged},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string inTheWay = each.inTheWay();
        fs::remove_all(inTheWay);
        ASSERT_TRUE(files::createFolder(inTheWay + "/inside"));
        testing::internal::CaptureStderr();
        EXPECT_TRUE(each.write());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(files::isFolder(inTheWay + "/inside"));
        EXPECT_THAT(said, HasSubstr("skipped " + inTheWay + ": "));
        fs::remove_all(inTheWay);
    }
    EXPECT_THAT(files::list(folder.path() + "/services"), testing::ElementsAre("progress.json", "progress.json.lock"));
}
