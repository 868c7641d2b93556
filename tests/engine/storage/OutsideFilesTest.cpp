// What is read from the data folder is looked at before it is read: only files, links only within the folder, and
// nothing longer than its kind allows. A JSON text must be whole, and a picture's header small enough to decode.
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <new>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/PixelBuffer.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/ObjectStore.h"
#include "support/ChildRun.h"
#include "support/DraftOfThisRun.h"
#include "support/HostileFiles.h"
#include "support/TempDataFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Each test gets a fresh data folder and the path of one file beside it. Tests put something at a
// name in the folder (a file, link, pipe, folder or draft), call the storage functions on it, and
// compare what they return, print and leave on disk. `outside` is built from `folder`, so `folder`
// must stay declared before it.
class OutsideFiles : public testing::Test {
public:
    TempDataFolder folder;
    /// A file of the test's beside the data folder, which no link from inside may reach.
    const std::string outside = folder.path() + "-outside";

    // Not every test makes the outside file; remove() of a path that does not exist only returns
    // false, so this needs no check.
    ~OutsideFiles() override { std::filesystem::remove(outside); }

    // The target goes into the link as given, so a relative one is resolved from the folder that
    // holds the link: "lang/real" at "it" means lang/real in the data folder. The target need not
    // exist. A failed ASSERT here ends only this helper, not the test that called it.
    static void Link(const std::string& target, const std::string& name) {
        ASSERT_EQ(::symlink(target.c_str(), files::dataPath(name).c_str()), 0);
    }
};

// The reason also decides what else is expected: with an empty one the content must be "text" and
// a descriptor must be given, with any other the content is empty and none is given.
struct GateCase {
    const char* name;
    /// Puts "it" in place in the data folder.
    std::function<void(OutsideFiles&)> arrange;
    /// Empty when it is read.
    const char* reason;
};

// Reasons are compared whole, so a change of wording in the storage code has to be made here too.
// A case that is to be read must leave "text" behind its name.
const GateCase kGateCases[] = {
    {"a file", [](OutsideFiles&) { files::write(files::dataPath("it"), "text"); }, ""},
    {"a link within the folder",
     [](OutsideFiles&) {
         // This file outlives its case, since the loop clears only "it", and removing a link
         // leaves its target alone.
         files::write(files::dataPath("lang/real"), "text");
         OutsideFiles::Link("lang/real", "it");
     },
     ""},
    {"a named pipe", [](OutsideFiles&) { MakePipe(files::dataPath("it")); }, "it is a named pipe, not a file"},
    {"a folder", [](OutsideFiles&) { files::createFolder(files::dataPath("it")); }, "it is a folder, not a file"},
    {"a link to a device", [](OutsideFiles&) { OutsideFiles::Link("/dev/zero", "it"); },
     "it is a link that leads out of the data folder"},
    {"a link to a file outside",
     [](OutsideFiles& test) {
         // Were the link followed, this text would turn up in the content, which must be empty for
         // a refused file.
         std::ofstream(test.outside) << "root:secret";
         OutsideFiles::Link(test.outside, "it");
     },
     "it is a link that leads out of the data folder"},
    {"a link that leads round to itself", [](OutsideFiles&) { OutsideFiles::Link("it", "it"); },
     "Too many levels of symbolic links"},
    {"a gigabyte, sparse",
     [](OutsideFiles&) {
         files::write(files::dataPath("it"), "text");
         // The length is 2^30 bytes, and a megabyte here is 2^20, hence the 1024.0 MB of the
         // reason. The file begins with "text", so a read that stopped early instead of refusing
         // would show in the content.
         Lengthen(files::dataPath("it"), 1ULL << 30);
     },
     "it is 1024.0 MB long, and no such file of the game's is more than 16 MB"},
};

TEST_F(OutsideFiles, AreReadOnlyWhenTheyAreFilesWithinTheFolderAndTheirLimit) {
    // Each case goes through read(), whyNoFile() and openForReading(), which must agree on what
    // stands at the name.
    for (const GateCase& each : kGateCases) {
        SCOPED_TRACE(each.name);
        // The case before may have left a folder, a pipe or a link here, and symlink() fails on a
        // name that is taken. remove_all() takes away any of them, and a link without its target.
        std::filesystem::remove_all(files::dataPath("it"));
        each.arrange(*this);
        // A plain open of a pipe that nobody writes to waits for a writer, and /dev/zero never
        // ends, so such cases must be turned down before their bytes are asked for. The second
        // allowed also covers the sparse gigabyte.
        const auto start = std::chrono::steady_clock::now();
        const files::ReadResult read = files::read(files::dataPath("it"), limits::kSave);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(read.reason, each.reason);
        EXPECT_EQ(read.content, *each.reason ? "" : "text");
        // What it is, told without opening it, as the read tells it; its length is no matter of what it is.
        if (read.status != files::ReadStatus::Failed) {
            // No value means that nothing speaks against the file, which value_or() turns into the
            // empty reason that a good read gives.
            EXPECT_EQ(files::whyNoFile(files::dataPath("it")).value_or(""), read.reason);
        }
        std::string reason;
        // The descriptor belongs to the caller, so it is closed below whenever one is given; a
        // negative number stands for a refusal.
        const int opened = files::openForReading(files::dataPath("it"), limits::kSave, reason);
        EXPECT_EQ(opened >= 0, !*each.reason);
        if (opened >= 0) ::close(opened);
    }
}

TEST_F(OutsideFiles, DraftsOfTheSavesAreRemovedAndNothingElse) {
    // A draft is named after its file with an ending of ".new". The first is a plain file and
    // goes; the second is a link and stays, though its file is named in the call as well. Nothing
    // was written at `outside`, so the link leads nowhere, and list() must name it all the same.
    files::write(files::dataPath("saves/VT2_1.store.new"), "half a save");
    files::write(files::dataPath("saves/VT2_1.store"), "the save before");
    Link(outside, "saves/VT2_2.store.new");
    files::removeDrafts(files::dataPath("saves"), {"VT2_1.store", "VT2_2.store"});
    EXPECT_THAT(files::list(files::dataPath("saves")), ElementsAre("VT2_1.store", "VT2_2.store.new"));
}

// In the data folder that the game holds, every writer's drafts of the cloud save are writes that were stopped; those
// of the progress may hold what is not yet in the file, and wait for its next store to take them in.
TEST_F(OutsideFiles, DraftsOfSharedFilesGoUnlessTheyWaitToBeTakenIn) {
    const std::string cloud = files::dataPath("services/Vorthane0.savedgame");
    const std::string progress = files::dataPath("services/progress.json");
    // Both stand for drafts that other runs left, one for each of the two files, beside the drafts
    // under this run's own names.
    const std::string another = cloud + ".0123456789abcdefp77.new", held = progress + ".0123456789abcdef.1.new";
    files::createFolder(files::dataPath("services"));
    for (const std::string& draft : {DraftOfThisRun(cloud), another, DraftOfThisRun(progress), held}) {
        std::ofstream(draft) << "a draft";
    }
    // The second list names the files whose drafts may go, the third those among them whose drafts
    // have to wait. The cloud save is only in the second, so both its drafts go, whichever run
    // made them.
    files::removeDrafts(files::dataPath("services"), {"Vorthane0.savedgame", "progress.json"}, {"progress.json"});
    EXPECT_FALSE(files::exists(DraftOfThisRun(cloud)));
    EXPECT_FALSE(files::exists(another));
    EXPECT_TRUE(files::exists(DraftOfThisRun(progress)));
    // Two drafts of the progress are still on disk, but this run's own is not counted among those
    // left: only the other run's is listed.
    EXPECT_THAT(files::draftsLeft(progress), ElementsAre(held));
}

// Two installations left with the same machine name and the same home, as two copies of one system image are, write
// a shared folder under drafts of their own.
TEST_F(OutsideFiles, TwoMachinesOfOneNameAndOneHomeDraftUnderNamesOfTheirOwn) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a process another machine's id needs root";
    if (!files::exists("/etc/machine-id")) GTEST_SKIP() << "this system gives its installation no id";
    const std::string progress = files::dataPath("services/progress.json");
    const std::string another = files::dataPath("another-machine-id");
    std::ofstream(another) << "0123456789abcdef0123456789abcdef\n";
    // The child takes a mount namespace of its own and makes its mounts private before it binds
    // the other id over /etc/machine-id. Without the private step the bind could spread back to
    // the namespace it came from and change the id for the whole system.
    const ChildRun run = RunInChild([&] {
        // The machine's id is changed for this child alone.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(another.c_str(), "/etc/machine-id", nullptr, MS_BIND, nullptr) != 0) {
            // A code of its own lets the parent tell a system that forbids the mounts, where the
            // test is skipped, from a child that failed.
            return 8;
        }
        // The name goes back to the parent through stderr, with no line end, so that it can be
        // compared as it is.
        std::cerr << DraftOfThisRun(progress);
        return 0;
    });
    if (run.exited(8)) GTEST_SKIP() << "this system lets no process see another machine's id";
    ASSERT_TRUE(run.succeeded()) << run.said;
    // Both names must still begin with the path of the file they are drafts of; only what follows
    // it may tell the machines apart.
    EXPECT_THAT(run.said, StartsWith(progress + "."));
    EXPECT_NE(run.said, DraftOfThisRun(progress));
}

TEST_F(OutsideFiles, DraftsInAFolderThatOtherMachinesMayShareGoOnlyOnceADayOld) {
    namespace fs = std::filesystem;
    using std::chrono::hours;
    // As a synchronised folder is, named in the configuration or linked in.
    const std::string shared = folder.path() + "-shared";
    // This folder lies beside the data folder, and its subfolder is also reached through a link in
    // the data folder. So the cases cover a folder of the game's own, a foreign one by its path,
    // and a foreign one under a name that looks like the game's.
    fs::create_directories(shared + "/linked");
    files::createFolder(files::dataPath("services"));
    Link(shared + "/linked", "linked");
    const struct {
        std::string folder;
        hours untouched;
        bool kept;
    } cases[] = {
        {files::dataPath("services"), hours(0), false},
        {shared, hours(0), true},
        {shared, hours(20), true},
        {shared, hours(48), false},
        {files::dataPath("linked"), hours(0), true},
        {files::dataPath("linked"), hours(48), false},
    };
    // The index is part of the file name, so cases that use the same folder have drafts of their
    // own: 1.store.new, 2.store.new and 3.store.new all lie in `shared`.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string draft = cases[i].folder + "/" + std::to_string(i) + ".store.new";
        std::ofstream(draft) << "a write in flight, or forsaken";
        // The stream is a temporary, closed at the end of its statement. The age has to be set
        // after that, or the write would make the draft new again.
        fs::last_write_time(draft, fs::file_time_type::clock::now() - cases[i].untouched);
    }
    // Making, removing and checking are separate passes, so a call that took away another case's
    // draft as well would show in the last pass.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        files::removeDrafts(cases[i].folder, {std::to_string(i) + ".store"});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].folder + " " + std::to_string(cases[i].untouched.count()) + " h");
        EXPECT_EQ(files::exists(cases[i].folder + "/" + std::to_string(i) + ".store.new"), cases[i].kept);
    }
    // The fixture knows nothing of this folder, so the test removes it itself.
    fs::remove_all(shared);
}

/// Writes in a child process, which a write that waits for ever cannot take the test down with it, after `leave` has
/// put something at the child's draft name: true when the write succeeded within five seconds.
bool WritesInTime(const std::string& path, std::string_view content,
                  const std::function<void(const std::string& draft)>& leave) {
    // The draft's name is worked out in the child, because it is the child's write that has to
    // come upon what `leave` put there.
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        // No exception may climb out of the child into the test runner, which would then go on in
        // two processes. _exit() also skips the destructors, so the child does not remove the
        // folder that the parent still uses.
        try {
            leave(DraftOfThisRun(path));
            ::_exit(files::write(path, content) ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The alarm's signal ends a child that hangs, so it has not exited by itself and counts as a
    // failure, as do code 1 for a refused write, 2 for an exception, and any code that `leave`
    // exits with.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(OutsideFiles, WhatIsLeftAtADraftsNameNeitherStallsAWriteNorLeadsItOut) {
    const std::string slot = files::dataPath("saves/VT2_3.store");
    files::createFolder(files::dataPath("saves"));
    // Opening a pipe to write waits for a reader, so a write that opened whatever stood at its
    // draft's name would hang here until the alarm.
    EXPECT_TRUE(WritesInTime(slot, "the save", [](const std::string& draft) { MakePipe(draft); }));
    EXPECT_EQ(files::read(slot, limits::kSave).content, "the save");

    std::ofstream(outside) << "someone else's";
    // This runs in the child, where a failed expectation would not reach the parent, so a link
    // that cannot be made is told by the exit code.
    EXPECT_TRUE(WritesInTime(slot, "the next save", [&](const std::string& draft) {
        if (::symlink(outside.c_str(), draft.c_str()) != 0) ::_exit(3);
    }));
    EXPECT_EQ(files::read(slot, limits::kSave).content, "the next save");
    // symlink_status() does not follow links, so this shows that the slot itself is a plain file
    // and that the link was not moved into its place.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(slot)));
    std::ifstream kept(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "someone else's");

    // What the game cannot remove is named, and the save goes to a draft of another name.
    const std::string draft = DraftOfThisRun(slot);
    // This write runs in the test's own process, so the name from DraftOfThisRun() here is the one
    // that it tries first.
    files::createFolder(draft);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(files::write(slot, "a save beside a folder"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(draft + ": it is left as it is, since it is a folder, not a file"));
    EXPECT_EQ(files::read(slot, limits::kSave).content, "a save beside a folder");
    EXPECT_TRUE(files::isFolder(draft));
}

TEST_F(OutsideFiles, ARunOfZeroBytesEndsAStoreInsteadOfFillingIt) {
    ObjectStore store("test");
    store.put("text", std::string("kept"));
    ASSERT_TRUE(store.flush());
    // The tail of zeros comes after a store that was flushed whole. Opening it must still succeed,
    // since value() throws when there is nothing, and must give the one key and no entries made of
    // zeros.
    Lengthen(store.path(), 8 * limits::kMegabyte);
    const ObjectStore read = ObjectStore::open("test").value();
    EXPECT_THAT(read.keys(), ElementsAre("text"));
}

struct JsonCase {
    const char* name;
    std::string_view text;
    const char* reason;
};

// One bracket more than is allowed: with a limit of 64, the 65th opening bracket is byte 65, where
// the refusal points. Both strings must be defined before the table, whose views refer to them.
const std::string kDeep = std::string(kDeepestJson + 1, '[') + std::string(kDeepestJson + 1, ']');
// The string inside holds six brackets and an escaped quote. Counting them would give a depth of
// 70, and taking the escaped quote for the end of the string would make the real one open another.
const std::string kNotDeep = std::string(kDeepestJson, '[') + "\"[[[{{{\\\"\"" + std::string(kDeepestJson, ']');

// Bytes are counted from 1: in {"a": 1} junk the value takes 8 bytes and the space is the 9th, so
// the junk is at 10. A text cut short is reported at its last byte. The text with a NUL gives its
// length, 8 + 1 + 4 = 13, because a view of a plain literal would end at the NUL.
const JsonCase kJsonCases[] = {
    {"a whole text", " {\"a\": [1, 2]}\n\t ", ""},
    {"as deep as may be, with brackets in a string", kNotDeep, ""},
    {"junk after it", "{\"a\": 1} junk", "more than white space follows its value, at byte 10"},
    {"a NUL and junk after it", std::string_view("{\"a\": 1}\0junk", 13), "it holds a NUL byte, at byte 9"},
    {"two values", "{} {}", "more than white space follows its value, at byte 4"},
    {"no JSON, never quoted", "root:secret:19000", "it is no JSON text: the error is at byte 1"},
    {"empty", "", "it is empty"},
    {"only white space", " \n\t\r ", "it is empty"},
    {"cut short in an object", "{\"a\": 1", "it is cut short: it ends inside its value, at byte 7"},
    {"cut short in a list", "{\"a\": [1, ", "it is cut short: it ends inside its value, at byte 10"},
    {"cut short in a string", "[\"abc", "it is cut short: it ends inside its value, at byte 5"},
    {"cut short in an escape", "[\"\\u12", "it is cut short: it ends inside its value, at byte 6"},
    {"too deep", kDeep, "it nests deeper than 64 levels, at byte 65"},
    {"a number too large, never quoted", "{\"timeTimeoutSeconds\": 1e400}", "it holds a number too large to read"},
    {"a negative number too large", "[-1e400]", "it holds a number too large to read"},
};

TEST(OutsideJson, IsTakenOnlyWholeAndEachRefusalGivesItsOwnReason) {
    for (const JsonCase& each : kJsonCases) {
        SCOPED_TRACE(each.name);
        nlohmann::json parsed;
        std::string reason;
        // The result and the reason must tell the same: true exactly when the reason stays empty.
        EXPECT_EQ(parseJson(each.text, parsed, reason), !*each.reason);
        EXPECT_EQ(reason, each.reason);
    }
}

struct TakeCase {
    const char* name;
    std::string content;
    /// What takes the value apart, as a reader of the game's does.
    std::function<void(nlohmann::json&)> take;
    /// The line on stderr, after the path; empty when it is taken.
    const char* said;
};

TEST_F(OutsideFiles, EveryFailureOfAJsonFileIsNamedWithTheFileAndTheDefaultsAreKept) {
    // at() throws when the entry is missing and get() when it is no number, so one reader serves
    // both of these cases.
    const auto readsAll = [](nlohmann::json& value) { (void)value.at("a").get<double>(); };
    // Some contents are refused before `take` is called, while the rest parse well and fail inside
    // it. The throwing cases cover memory, range and length errors, a thrown int that is no
    // std::exception, and a reader's own message, which is passed on as it is. The last case is
    // one byte over the limit.
    const TakeCase cases[] = {
        {"a whole file", R"({"a": 1})", readsAll, ""},
        {"a number too large", R"({"a": 1e400})", readsAll, "it holds a number too large to read"},
        {"cut short", R"({"a": )", readsAll, "it is cut short: it ends inside its value, at byte 6"},
        {"empty", "", readsAll, "it is empty"},
        {"a wrong type", R"({"a": "one"})", readsAll, "a value is of the wrong type"},
        {"an entry missing", R"({"b": 1})", readsAll, "an entry that it needs is missing"},
        {"a library that runs out of memory", R"({"a": 1})", [](nlohmann::json&) { throw std::bad_alloc(); },
         "there is not memory enough to read it"},
        {"a list read past its end", R"({"a": 1})", [](nlohmann::json&) { (void)std::vector<int>(3).at(5); },
         "it refers to something that it does not hold"},
        {"a length beyond any", R"({"a": 1})", [](nlohmann::json&) { std::string().reserve(SIZE_MAX); },
         "it asks for more room than can be given"},
        {"a library's exception of its own kind", R"({"a": 1})",
         [](nlohmann::json&) { throw 7; },  // NOLINT(hicpp-exception-baseclass)
         "it cannot be read"},
        {"a reader's own refusal", R"({"a": 1})",
         [](nlohmann::json&) { throw std::runtime_error("\"a\" names no star"); }, "\"a\" names no star"},
        {"a pipe", "", readsAll, "it is a named pipe, not a file"},
        {"too large", std::string(limits::kConfig + 1, ' '), readsAll, "it is 1.0 MB long"},
    };
    const std::string path = files::dataPath("config.json");
    for (const TakeCase& each : cases) {
        SCOPED_TRACE(each.name);
        std::filesystem::remove(path);
        // A case holds only content, so the pipe is known by the line that it expects.
        if (std::string_view(each.said).starts_with("it is a named pipe")) {
            MakePipe(path);
        } else {
            ASSERT_TRUE(files::write(path, each.content));
        }
        bool took = false;
        testing::internal::CaptureStderr();
        const files::ReadStatus status = takeJsonFile(path, limits::kConfig, [&](nlohmann::json& value) {
            each.take(value);
            // Reached only when `take` has returned, so a reader that throws midway leaves it
            // false.
            took = true;
        });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(took, !*each.said);
        EXPECT_EQ(status == files::ReadStatus::Ok, !*each.said);
        if (*each.said) {
            EXPECT_THAT(said, testing::StartsWith("vorthane: skipped " + path + ": " + each.said));
            // One line for each file, whatever the text of the exception held.
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
    // A file that is not there has a status of its own and prints nothing, unlike one that is
    // there and cannot be used.
    std::filesystem::remove(path);
    testing::internal::CaptureStderr();
    EXPECT_EQ(takeJsonFile(path, limits::kConfig, readsAll), files::ReadStatus::Missing);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

struct PictureCase {
    const char* name;
    std::string bytes;
    const char* reason;
};

/// Its Huffman table given again after the first scan, and then a byte that belongs to no segment, which a decoder
/// passes over.
std::string StrayByteBetweenScans(std::string jpeg) {
    // Everything from the first table up to the first scan is copied, the stray byte is added, and
    // both go in before the second scan. The JPEG must have a table ahead of its first scan, and
    // at least two scans. A count that gave up at the stray byte would find one scan instead of
    // 2000.
    const std::size_t table = jpeg.find("\xFF\xC4");
    const std::size_t firstScan = jpeg.find("\xFF\xDA");
    return jpeg.insert(jpeg.find("\xFF\xDA", firstScan + 2), jpeg.substr(table, firstScan - table) + "\x5A");
}

TEST_F(OutsideFiles, APictureIsDecodedOnlyWhenItsHeaderGivesASizeThatTheGameMakes) {
    // A JPEG's frame header: 16-bit height and width after the precision.
    const std::string hugeJpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x0B\x08\xEA\x60\xEA\x60\x01\x01\x11\x00",
                               21);
    // 16000 x 16000 keeps to the side limit but has 256 million pixels, and 16384 x 2048 is just
    // at the side limit with about 33.5 million. The JPEGs of many scans are 8192 x 1024, a size
    // that is decoded below, so only their scans can be what is refused.
    const PictureCase cases[] = {
        {"a 1-bit PNG of 60000 x 60000", OneBitPng(60000),
         "it is 60000 x 60000 pixels, more than any picture of the game's (at most 16384 on a side and 8 million "
         "pixels)"},
        {"a PNG of 16000 x 16000", OneBitPng(16000),
         "it is 16000 x 16000 pixels, more than any picture of the game's (at most 16384 on a side and 8 million "
         "pixels)"},
        {"a JPEG of 60000 x 60000", hugeJpeg,
         "it is 60000 x 60000 pixels, more than any picture of the game's (at most 16384 on a side and 8 million "
         "pixels)"},
        {"a texture page of 16384 x 2048", OneBitPng(16384, 2048),
         "it is 16384 x 2048 pixels, more than any picture of the game's (at most 16384 on a side and 8 million "
         "pixels)"},
        {"a progressive JPEG of 2,000 scans", ManyScanJpeg(8192, 1024, 2000),
         "it is a JPEG of 2000 scans, more than any picture of the game's (at most 100)"},
        {"the same with a stray byte between its scans", StrayByteBetweenScans(ManyScanJpeg(8192, 1024, 2000)),
         "it is a JPEG of 2000 scans, more than any picture of the game's (at most 100)"},
        {"text", "not a picture", "it is neither a PNG nor a JPEG picture"},
    };
    for (const PictureCase& each : cases) {
        SCOPED_TRACE(each.name);
        // The name ends in .png for the JPEGs too, so the kind has to be told from the bytes.
        files::write(files::dataPath("picture.png"), each.bytes);
        std::string reason;
        EXPECT_FALSE(PixelBuffer::load(files::dataPath("picture.png"), &reason));
        EXPECT_EQ(reason, each.reason);
    }
    // As many scans as an encoder writes, each a few bytes: decoded.
    files::write(files::dataPath("picture.png"), ManyScanJpeg(8192, 1024, 10));
    // 8192 x 1024 is 8,388,608 pixels, which the limit given as 8 million lets through.
    const auto scanned = PixelBuffer::load(files::dataPath("picture.png"));
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->width(), 8192);
    PixelBuffer(3, 2, 0xFF102030).savePng(files::dataPath("picture.png"));
    const auto small = PixelBuffer::load(files::dataPath("picture.png"));
    ASSERT_TRUE(small);
    // Counted from 0, this is the last pixel of the 3 x 2 picture; its colour must come through
    // saving and loading unchanged.
    EXPECT_EQ(small->pixel(2, 1), 0xFF102030);
}

}  // namespace
