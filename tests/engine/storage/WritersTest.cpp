// What every writer of the player's files owes the file it writes again and the folder it writes in. The new file is
// the old one in all but its content: it keeps its mode and its group where it was the player's, and once it has its
// name the folder is flushed too, so that a power cut after the game said it stored cannot bring the old file back. In
// a folder that other users may write, as a services folder shared between the users of one machine, a link that
// another user put at a file's name leads the game nowhere, also one swapped in between a writer's look and its write:
// it is neither read nor followed by a write or a move, and nothing outside the folder is made, replaced or given
// another mode through it.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Files.h"
#include "support/AnotherUser.h"
#include "support/ChildRun.h"
#include "support/TempDataFolder.h"

using namespace engine;
namespace fs = std::filesystem;
using testing::HasSubstr;

namespace writers_test {

/// What each flush of this process flushed, by path, while a test listens.
std::vector<std::string>* flushed = nullptr;
/// Done once, at the next flush of this process: a writer flushes its draft after it looked at the place and before
/// it renames the draft there, which is when another user may swap a link in.
std::function<void()> atFlush;

/// Done once, when this process next looks at `lookedAt` by `stat`: a read looks at the file that its walk found just
/// before it opens it.
std::string lookedAt;
std::function<void()> atLook;

}  // namespace writers_test

extern "C" int stat(const char* path, struct stat* about) {
    if (writers_test::atLook && path == writers_test::lookedAt) std::exchange(writers_test::atLook, nullptr)();
    static auto* const real = reinterpret_cast<int (*)(const char*, struct stat*)>(::dlsym(RTLD_NEXT, "stat"));
    return real(path, about);
}

extern "C" int fsync(int descriptor) {
    if (const std::function<void()> swap = std::exchange(writers_test::atFlush, nullptr)) swap();
    if (std::vector<std::string>* seen = writers_test::flushed) {
        seen->push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)).string());
    }
    static auto* const real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return real(descriptor);
}

namespace writers_test {

struct Writer {
    const char* name;
    std::function<bool(const std::string& path)> call;
    bool writes = true;  ///< false for one that only moves the file aside
};

const Writer kWriters[] = {
    {"write", [](const std::string& path) { return files::write(path, "new"); }},
    {"writeMerged",
     [](const std::string& path) {
         return files::writeMerged(path, [](const files::FileToRead&) { return std::optional<std::string>("new"); });
     }},
    {"keepDamaged", [](const std::string& path) { return files::keepDamaged(path); }, false},
};

std::string Content(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct Kept {
    const char* name;
    mode_t umask;
    mode_t mode;
    std::optional<gid_t> group;  ///< given to the file; none: it keeps the one that the player's new files get
    mode_t written;              ///< the mode of the file written in its place
};

// The owner's rights are the file's; group and others get no more than the umask gives a new file.
// clang-format off
const Kept kKept[] = {
    {"private",                             022, 0600, std::nullopt, 0600},
    {"open to its group, beyond the umask", 022, 0664, std::nullopt, 0644},
    {"open to all, beyond a private umask", 077, 0666, std::nullopt, 0600},
    {"of another group",                    022, 0640, kNobody,      0640},
    {"closed to its owner's writes",        022, 0444, std::nullopt, 0444},
};
// clang-format on

gid_t GroupOf(const std::string& path) {
    struct stat about {};
    return ::stat(path.c_str(), &about) == 0 ? about.st_gid : static_cast<gid_t>(-1);
}

class Writers : public testing::Test {
public:
    TempDataFolder folder;
    const std::string path = files::dataPath("saves/VT2_3.store");
};

TEST_F(Writers, KeepTheModeAndTheGroupOfTheFileTheyReplaceOrThatWasKeptAside) {
    for (const bool keptAside : {false, true}) {
        for (const Kept& each : kKept) {
            for (const Writer& writer : kWriters) {
                if (!writer.writes) continue;
                SCOPED_TRACE(std::string(each.name) + ", " + writer.name + (keptAside ? ", kept aside" : ""));
                ASSERT_TRUE(files::write(path, "old"));
                ASSERT_EQ(::chmod(path.c_str(), each.mode), 0);
                if (each.group && ::chown(path.c_str(), -1, *each.group) != 0) GTEST_SKIP() << "only root may";
                const gid_t group = GroupOf(path);
                if (keptAside) {
                    testing::internal::CaptureStderr();
                    ASSERT_TRUE(files::keepDamaged(path));
                    testing::internal::GetCapturedStderr();
                }
                const mode_t before = ::umask(each.umask);
                const bool written = writer.call(path);
                ::umask(before);
                ASSERT_TRUE(written);
                struct stat about {};
                ASSERT_EQ(::stat(path.c_str(), &about), 0);
                EXPECT_EQ(about.st_mode & 07777, each.written);
                EXPECT_EQ(about.st_gid, group);
                EXPECT_EQ(Content(path), "new");
                fs::remove(path + ".damaged");
            }
        }
    }
}

// Another user may put a file open to all at the name first, in a folder that every user may write, or leave a
// damaged one that is kept aside: the player's file takes neither its mode nor its group, which would let him write it.
TEST_F(Writers, ReplaceAnotherUsersFileAsIfItWereNew) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user's";
    const std::string saves = fs::path(path).parent_path().string();
    for (const mode_t folderMode : {01777, 0777}) {
        for (const mode_t umask : {022, 077}) {
            for (const bool keptAside : {false, true}) {
                for (const Writer& writer : kWriters) {
                    if (!writer.writes) continue;
                    SCOPED_TRACE(fmt::format("a folder of mode {:o}, umask {:03o}, {}{}", folderMode, umask,
                                             writer.name, keptAside ? ", kept aside" : ""));
                    ASSERT_TRUE(files::write(path, "theirs"));
                    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
                    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
                    ASSERT_EQ(::chmod(saves.c_str(), folderMode), 0);
                    if (keptAside) {
                        testing::internal::CaptureStderr();
                        ASSERT_TRUE(files::keepDamaged(path));
                        testing::internal::GetCapturedStderr();
                    }
                    const mode_t before = ::umask(umask);
                    const bool written = writer.call(path);
                    ::umask(before);
                    ASSERT_TRUE(written);
                    struct stat about {};
                    ASSERT_EQ(::stat(path.c_str(), &about), 0);
                    EXPECT_EQ(about.st_mode & 07777, 0666 & ~umask);
                    EXPECT_EQ(about.st_uid, ::geteuid());
                    EXPECT_EQ(about.st_gid, ::getegid());
                    EXPECT_EQ(Content(path), "new");
                    fs::remove(path + ".damaged");
                }
            }
        }
    }
}

TEST_F(Writers, GiveANewFileTheModeThatTheUmaskGives) {
    const mode_t before = ::umask(027);
    const bool written = files::write(path, "new");
    ::umask(before);
    ASSERT_TRUE(written);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
}

TEST_F(Writers, FlushTheFolderOnceTheFileHasItsNewName) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        ASSERT_TRUE(files::write(path, "old"));
        std::vector<std::string> seen;
        flushed = &seen;
        const bool done = writer.call(path);
        flushed = nullptr;
        ASSERT_TRUE(done);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), files::dataPath("saves"));
        fs::remove(path + ".damaged");
    }
}

/// What a read and a writer say of a link of another user's in a folder that others may write.
const std::string kRefusedLinkReason = "it is a link that another user made in a folder that others may write";

/// A folder that others may write, as the test leaves it.
struct SharedFolder {
    const char* name;
    mode_t mode;
    uid_t owner;
};

const SharedFolder kFolders[] = {
    {"a folder that every user may write", 0777, 0},
    {"a folder that every user may write, each his own files only", 01777, 0},
    {"another user's folder", 0755, kNobody},
};

class InASharedFolder : public testing::Test {
public:
    TempDataFolder folder;
    const std::string shared = folder.path() + "-shared";
    /// A file of the player's, which no other user may read.
    const std::string key = folder.path() + "/key";
    const std::string path = shared + "/progress.json";

    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only root can make a link of another user's";
    }
    ~InASharedFolder() override { fs::remove_all(shared); }

    /// The folder made anew, with a link at `path` to the player's key that `maker` made.
    void Arrange(const SharedFolder& as, uid_t maker) const {
        fs::remove_all(shared);
        fs::remove_all(key);
        fs::create_directory(shared);
        std::ofstream(key) << "the player's key";
        fs::permissions(key, fs::perms(0600));
        fs::create_symlink(key, path);
        ASSERT_EQ(::lchown(path.c_str(), maker, maker), 0);
        ASSERT_EQ(::chown(shared.c_str(), as.owner, as.owner), 0);
        ASSERT_EQ(::chmod(shared.c_str(), as.mode), 0);
    }

    /// Runs `check` for each writer, or each that writes, in each kind of shared folder, made anew with another
    /// user's link at `path`.
    void ForEachWriterInEachFolder(bool onlyWrites, const std::function<void(const Writer&)>& check) const {
        for (const SharedFolder& each : kFolders) {
            for (const Writer& writer : kWriters) {
                if (onlyWrites && !writer.writes) continue;
                SCOPED_TRACE(std::string(each.name) + ", " + writer.name);
                Arrange(each, kNobody);
                check(writer);
            }
        }
    }

    /// Checks that a read and the writer both refuse what stands at the path for the link rule's reason, the writer
    /// with a line on stderr. What the writer said.
    static std::string ExpectRefused(const std::string& at, const Writer& writer) {
        const files::ReadResult read = files::read(at, limits::kConfig);
        EXPECT_EQ(read.status, files::ReadStatus::Refused);
        EXPECT_EQ(read.reason, kRefusedLinkReason);
        EXPECT_EQ(files::whyNoFile(at), read.reason);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writer.call(at));
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr("skipped " + at + ": it is not "));
        return said;
    }
};

TEST_F(InASharedFolder, WritersAndReadsFollowNoLinkThatAnotherUserMade) {
    ForEachWriterInEachFolder(false, [&](const Writer& writer) {
        EXPECT_THAT(ExpectRefused(path, writer), HasSubstr(kRefusedLinkReason));

        EXPECT_EQ(Content(key), "the player's key");
        EXPECT_EQ(fs::status(key).permissions(), fs::perms(0600));
        EXPECT_FALSE(fs::exists(key + ".lock"));
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(fs::read_symlink(path), key);
    });
}

TEST_F(InASharedFolder, WritersFollowNoLinkThatAnotherUserSwapsInBetweenTheirLookAndTheirWrite) {
    ForEachWriterInEachFolder(true, [&](const Writer& writer) {
        fs::remove(path);
        std::ofstream(path) << "old";
        atFlush = [this] {
            fs::remove(path);
            fs::create_symlink(key, path);
            EXPECT_EQ(::lchown(path.c_str(), kNobody, kNobody), 0);
        };
        testing::internal::CaptureStderr();
        const bool written = writer.call(path);
        testing::internal::GetCapturedStderr();
        ASSERT_FALSE(atFlush) << "the writer flushed no draft";

        EXPECT_EQ(Content(key), "the player's key");
        EXPECT_EQ(fs::status(key).permissions(), fs::perms(0600));
        EXPECT_FALSE(fs::exists(key + ".lock"));
        // What the writer wrote replaced the link, or was not put in place where the link came first.
        EXPECT_EQ(written, !fs::is_symlink(path));
        if (written) {
            EXPECT_EQ(Content(path), "new");
        }
    });
}

TEST_F(InASharedFolder, AReadRefusesALinkSwappedInJustBeforeItOpensForTheRulesReason) {
    for (const SharedFolder& each : kFolders) {
        SCOPED_TRACE(each.name);
        Arrange(each, kNobody);
        fs::remove(path);
        std::ofstream(path) << "old";
        lookedAt = path;
        atLook = [this] {
            fs::remove(path);
            fs::create_symlink(key, path);
            EXPECT_EQ(::lchown(path.c_str(), kNobody, kNobody), 0);
        };
        const files::ReadResult read = files::read(path, limits::kConfig);
        ASSERT_FALSE(atLook) << "the read looked at no file";
        EXPECT_EQ(read.status, files::ReadStatus::Refused);
        EXPECT_EQ(read.reason, kRefusedLinkReason);
        EXPECT_TRUE(read.content.empty());
    }
}

/// A folder of the player's that no other user may enter, with a file in it.
struct Private {
    std::string folder;
    std::string file = folder + "/progress.json";

    explicit Private(std::string at) : folder(std::move(at)) {
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms(0700));
        std::ofstream(file) << "the player's own";
        fs::permissions(file, fs::perms(0600));
    }

    /// What it holds: its names, and what its file says.
    std::string Held() const {
        std::string held;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            held += entry.path().filename().string() + " ";
        }
        return held + Content(file);
    }
};

TEST_F(InASharedFolder, NothingFollowsALinkOfAnothersOnTheWayToTheFile) {
    const Private victim(folder.path() + "/private");
    const std::string before = victim.Held();
    const std::string through = shared + "/svc/progress.json";
    ForEachWriterInEachFolder(false, [&](const Writer& writer) {
        fs::create_symlink(victim.folder, shared + "/svc");
        ASSERT_EQ(::lchown((shared + "/svc").c_str(), kNobody, kNobody), 0);

        ExpectRefused(through, writer);
        EXPECT_EQ(victim.Held(), before);
    });
    // Nor does the tidying of drafts that a stopped write left, which goes by age alone in a folder outside the data
    // folder.
    const std::string draft = victim.folder + "/progress.json.new";
    std::ofstream(draft) << "a draft of the player's";
    fs::last_write_time(draft, fs::file_time_type::clock::now() - std::chrono::hours(48));
    testing::internal::CaptureStderr();
    files::removeDrafts(shared + "/svc", {"progress.json"});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("skipped " + shared + "/svc: its drafts are left"));
    EXPECT_TRUE(fs::exists(draft));
}

TEST_F(InASharedFolder, NothingFollowsALinkOfAnothersSwappedInOnTheWayBetweenTheLookAndTheWrite) {
    const Private victim(folder.path() + "/private");
    const std::string before = victim.Held();
    const std::string svc = shared + "/svc";
    const std::string through = svc + "/progress.json";
    ForEachWriterInEachFolder(true, [&](const Writer& writer) {
        fs::create_directory(svc);
        ASSERT_EQ(::chown(svc.c_str(), kNobody, kNobody), 0);
        std::ofstream(through) << "old";
        atFlush = [&] {
            fs::rename(svc, svc + "-moved");
            fs::create_symlink(victim.folder, svc);
            EXPECT_EQ(::lchown(svc.c_str(), kNobody, kNobody), 0);
        };
        testing::internal::CaptureStderr();
        writer.call(through);
        testing::internal::GetCapturedStderr();
        ASSERT_FALSE(atFlush) << "the writer flushed no draft";
        EXPECT_EQ(victim.Held(), before);
        EXPECT_FALSE(fs::exists(victim.folder + "/progress.json.lock"));
    });
}

// Where the system cannot open a path with no link on the whole way in one call, the game opens it name by name; a
// folder further up that another user swaps for a link is refused as the last name is.
TEST_F(InASharedFolder, NothingFollowsALinkOfAnothersSwappedInForAFolderFurtherUpTheWay) {
    const std::string above = folder.path() + "/above";
    fs::create_directory(above);
    const Private victim(above + "/inner");
    const std::string before = victim.Held();
    const std::string svc = shared + "/svc";
    const std::string through = svc + "/inner/progress.json";
    const auto arrange = [&] {
        fs::create_directories(svc + "/inner");
        ASSERT_EQ(::chown(svc.c_str(), kNobody, kNobody), 0);
        std::ofstream(through) << "old";
    };
    const auto swap = [&] {
        fs::rename(svc, svc + "-moved");
        fs::create_symlink(above, svc);
        EXPECT_EQ(::lchown(svc.c_str(), kNobody, kNobody), 0);
    };
    for (const SharedFolder& each : kFolders) {
        SCOPED_TRACE(std::string(each.name) + ", read");
        Arrange(each, kNobody);
        arrange();
        // A read looks at the file that its walk found just before it opens it.
        lookedAt = through;
        atLook = swap;
        const files::ReadResult read = files::read(through, limits::kConfig);
        ASSERT_FALSE(atLook) << "the read looked at no file";
        EXPECT_EQ(read.status, files::ReadStatus::Refused);
        EXPECT_EQ(read.reason, kRefusedLinkReason);
        EXPECT_TRUE(read.content.empty());
    }
    // A writer looks at the file's folder once its walk found it, and then opens it to write the draft.
    ForEachWriterInEachFolder(true, [&](const Writer& writer) {
        arrange();
        lookedAt = svc + "/inner";
        atLook = swap;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writer.call(through));
        testing::internal::GetCapturedStderr();
        ASSERT_FALSE(atLook) << "the writer looked at no folder";
        EXPECT_EQ(victim.Held(), before);
    });
}

TEST_F(InASharedFolder, ALinkOfThePlayersOwnOnTheWayIsFollowed) {
    const std::string real = folder.path() + "/real";
    for (const SharedFolder& each : kFolders) {
        SCOPED_TRACE(each.name);
        Arrange(each, kNobody);
        fs::remove_all(real);
        fs::create_directory(real);
        fs::create_symlink(real, shared + "/svc");
        EXPECT_TRUE(files::writeMerged(shared + "/svc/progress.json",
                                       [](const files::FileToRead&) { return std::optional<std::string>("new"); }));
        EXPECT_EQ(Content(real + "/progress.json"), "new");
        EXPECT_EQ(files::read(shared + "/svc/progress.json", limits::kConfig).content, "new");
    }
}

/// A link in a folder of root's, as the player who is not root finds it.
struct RootsLink {
    const char* name;
    mode_t folderMode;
    uid_t maker;
    bool followed;
};

const RootsLink kRootsLinks[] = {
    {"root's link in a folder that only root may write", 0755, 0, true},
    {"root's link in a folder that every user may write", 01777, 0, true},
    {"a third user's link in a folder of root's that only root may write", 0755, 1234, true},
    {"a third user's link in a folder of root's that every user may write", 01777, 1234, false},
    {"a third user's link in a folder of root's that every user may write, no sticky bit", 0777, 1234, false},
};

TEST_F(InASharedFolder, APlayerWhoIsNotRootFollowsRootsLinksAsHisOwn) {
    std::string made = "/tmp/vorthane-roots-XXXXXX";
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    const std::string top = made;
    fs::permissions(top, fs::perms(0755));
    std::ofstream(top + "/real") << "root's";
    fs::permissions(top + "/real", fs::perms(0644));
    for (const RootsLink& each : kRootsLinks) {
        SCOPED_TRACE(each.name);
        const std::string inner = top + "/folder", link = inner + "/id";
        fs::remove_all(inner);
        fs::create_directory(inner);
        fs::create_symlink("../real", link);
        ASSERT_EQ(::lchown(link.c_str(), each.maker, each.maker), 0);
        ASSERT_EQ(::chmod(inner.c_str(), each.folderMode), 0);
        const ChildRun run = RunInChild([&] {
            if (::setresgid(kNobody, kNobody, kNobody) != 0 || ::setresuid(kNobody, kNobody, kNobody) != 0) return 3;
            const files::ReadResult read = files::read(link, limits::kConfig);
            if (read.status == files::ReadStatus::Ok && read.content == "root's") return 0;
            return read.reason == files::kLinkOfAnother ? 1 : 2;
        });
        EXPECT_TRUE(run.exited(each.followed ? 0 : 1)) << run.said;
    }
    fs::remove_all(top);
}

TEST_F(InASharedFolder, ALinkOfThePlayersOwnIsWrittenThrough) {
    for (const SharedFolder& each : kFolders) {
        SCOPED_TRACE(each.name);
        Arrange(each, 0);
        EXPECT_EQ(files::read(path, limits::kConfig).content, "the player's key");
        EXPECT_TRUE(files::write(path, "new"));
        EXPECT_EQ(Content(key), "new");
        EXPECT_TRUE(fs::is_symlink(path));
    }
}

}  // namespace writers_test
