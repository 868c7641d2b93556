// The links of the data folder, as read, write and move find them alike: a folder that the player replaced by a link is
// theirs, and is read and written through; a link in place of a file that leads out, or to no file, is left as it is.
// A damaged file is kept beside its older copies, never over them.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/storage/Files.h"
#include "support/HostileFiles.h"
#include "support/TempDataFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string Content(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// What stands at a path, without following a link there.
fs::file_type KindAt(const std::string& path) {
    return fs::symlink_status(path).type();
}

class LinkedFolders : public testing::Test {
public:
    TempDataFolder folder;
    /// Where the player keeps a folder of the game's, such as a synchronised one.
    const std::string elsewhere = folder.path() + "-elsewhere";

    LinkedFolders() { fs::create_directories(elsewhere); }
    ~LinkedFolders() override { fs::remove_all(elsewhere); }

    /// Moves nothing: the folder of that name is made elsewhere and linked back.
    void LinkFolder(const std::string& name) const {
        fs::create_directories(elsewhere + "/" + name);
        fs::create_directory_symlink(elsewhere + "/" + name, files::dataPath(name));
    }
};

struct LinkCase {
    const char* name;
    /// Puts "saves/it" or "textures/it" in place. The text "text" stands at `where` afterwards unless it is refused.
    std::function<void(LinkedFolders&)> arrange;
    const char* path;
    /// What a read of it finds, relative to `elsewhere`; empty when it is refused.
    const char* where;
    const char* reason;
};

const LinkCase kLinkCases[] = {
    {"a file in a linked saves folder",
     [](LinkedFolders& test) {
         test.LinkFolder("saves");
         std::ofstream(test.elsewhere + "/saves/it") << "text";
     },
     "saves/it", "/saves/it", ""},
    {"a file in a linked textures folder",
     [](LinkedFolders& test) {
         test.LinkFolder("textures");
         std::ofstream(test.elsewhere + "/textures/it") << "text";
     },
     "textures/it", "/textures/it", ""},
    {"a link to a file beside it in a linked folder",
     [](LinkedFolders& test) {
         test.LinkFolder("saves");
         std::ofstream(test.elsewhere + "/saves/real") << "text";
         fs::create_symlink("real", test.elsewhere + "/saves/it");
     },
     "saves/it", "/saves/real", ""},
    {"a link in a linked folder to a file out of it",
     [](LinkedFolders& test) {
         test.LinkFolder("saves");
         std::ofstream(test.elsewhere + "/secret") << "someone else's";
         fs::create_symlink(test.elsewhere + "/secret", test.elsewhere + "/saves/it");
     },
     "saves/it", "", "it is a link that leads out of the data folder"},
    {"a link to a named pipe beside it",
     [](LinkedFolders&) {
         files::createFolder(files::dataPath("saves"));
         MakePipe(files::dataPath("saves/pipe"));
         fs::create_symlink("pipe", files::dataPath("saves/it"));
     },
     "saves/it", "", "it is a named pipe, not a file"},
    {"a link to a device",
     [](LinkedFolders&) {
         files::createFolder(files::dataPath("saves"));
         fs::create_symlink("/dev/null", files::dataPath("saves/it"));
     },
     "saves/it", "", "it is a link that leads out of the data folder"},
};

TEST_F(LinkedFolders, AreReadWrittenAndMovedByOneRule) {
    for (const LinkCase& each : kLinkCases) {
        SCOPED_TRACE(each.name);
        for (const char* name : {"saves", "textures"}) fs::remove_all(files::dataPath(name));
        fs::remove_all(elsewhere);
        fs::create_directories(elsewhere);
        each.arrange(*this);
        const std::string path = files::dataPath(each.path);
        const fs::file_type before = KindAt(path);

        const files::ReadResult read = files::read(path, limits::kSave);
        EXPECT_EQ(read.reason, each.reason);
        if (*each.where) {
            EXPECT_EQ(read.content, "text");
            EXPECT_TRUE(files::write(path, "new"));
            EXPECT_EQ(Content(elsewhere + each.where), "new");
            EXPECT_EQ(KindAt(path), before) << "the player's link stays";
            continue;
        }
        EXPECT_EQ(read.status, files::ReadStatus::Refused);
        const std::vector<std::string> listed = files::list(fs::path(path).parent_path());
        EXPECT_FALSE(files::write(path, "new"));
        EXPECT_FALSE(files::keepDamaged(path));
        EXPECT_EQ(files::list(fs::path(path).parent_path()), listed);
        EXPECT_EQ(KindAt(path), before);
        if (fs::exists(elsewhere + "/secret")) {
            EXPECT_EQ(Content(elsewhere + "/secret"), "someone else's");
        }
    }
}

TEST_F(LinkedFolders, ADamagedFileIsKeptBesideItsOlderCopiesAndNeverOverThem) {
    LinkFolder("saves");
    const std::string path = files::dataPath("saves/VT2_3.store");
    for (int copy = 1; copy <= files::kMostKeptCopies; ++copy) {
        ASSERT_TRUE(files::write(path, "damaged " + std::to_string(copy)));
        EXPECT_TRUE(files::keepDamaged(path));
        EXPECT_FALSE(fs::exists(path));
    }
    ASSERT_TRUE(files::write(path, "one too many"));
    EXPECT_FALSE(files::keepDamaged(path));
    EXPECT_EQ(Content(path), "one too many");
    EXPECT_EQ(Content(path + ".damaged"), "damaged 1");
    EXPECT_EQ(Content(path + ".damaged2"), "damaged 2");
    EXPECT_EQ(Content(path + ".damaged9"), "damaged 9");
    EXPECT_TRUE(fs::is_regular_file(elsewhere + "/saves/VT2_3.store.damaged9"));
}

/// Root reads every file, so the player's own case runs as nobody, in a child.
TEST_F(LinkedFolders, AFileThatMayNotBeReadIsNotWrittenOver) {
    const std::string path = files::dataPath("settings.store");
    std::ofstream(path) << "the player's";
    fs::permissions(folder.path(), fs::perms::all);
    ::chown(path.c_str(), 65534, 65534);
    fs::permissions(path, fs::perms::none);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        const bool denied = files::read(path, limits::kSave).status == files::ReadStatus::Denied;
        ::_exit(denied && !files::write(path, "defaults") && !files::keepDamaged(path) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Content(path), "the player's");
    EXPECT_THAT(files::list(folder.path()), testing::ElementsAre("settings.store"));
}

}  // namespace
