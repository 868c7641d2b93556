// A folder holds more entries than the game offers: the first by name are offered, and the one line that says so names
// where those left out begin, since a player's own file may be among them.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/FileLimits.h"
#include "engine/storage/Files.h"
#include "support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

TEST(CrowdedFolder, OffersItsFirstEntriesByNameAndNamesTheFirstItLeavesOut) {
    constexpr std::size_t kMost = limits::kMostEntries;
    const struct {
        const char* name;
        std::size_t junk;
        /// The last line said, or none.
        std::string line;
    } cases[] = {
        {"full, with the player's file last", kMost - 1, ""},
        {"one over: the player's file is what is lost", kMost,
         fmt::format("it holds {} entries, and a folder offers only its first {} by name: the last, lang_de.json, is "
                     "left out\n",
                     kMost + 1, kMost)},
        {"past the room kept while it is listed", 3 * kMost,
         fmt::format("it holds {} entries, and a folder offers only its first {} by name: the {} from a{:05}.json on "
                     "are left out\n",
                     3 * kMost + 1, kMost, 2 * kMost + 1, kMost)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const TempDataFolder data;
        const fs::path folder = fs::path(data.path()) / "lang";
        fs::create_directories(folder);
        // Listed in no order of their names.
        for (std::size_t i = row.junk; i-- > 0;) std::ofstream(folder / fmt::format("a{:05}.json", i)) << "";
        std::ofstream(folder / "lang_de.json") << "";

        testing::internal::CaptureStderr();
        const std::vector<std::string> names = files::list(folder.string());
        const std::string said = testing::internal::GetCapturedStderr();

        const bool whole = row.line.empty();
        ASSERT_EQ(names.size(), whole ? row.junk + 1 : kMost);
        EXPECT_EQ(names.front(), "a00000.json");
        EXPECT_EQ(names.back(), whole ? "lang_de.json" : fmt::format("a{:05}.json", kMost - 1));
        EXPECT_TRUE(std::ranges::is_sorted(names));
        EXPECT_EQ(said, whole ? "" : "vorthane: skipped " + folder.string() + ": " + row.line);
    }
}

// The names that a reading looks for are picked out as the folder is read: no crowd of others hides them, and only
// they count toward the bound, which a reading that reaches it says.
TEST(CrowdedFolder, GivesThePickedNamesInAnyCrowdAndSaysWhereTheyReachTheBound) {
    constexpr std::size_t kMost = limits::kMostEntries;
    const TempDataFolder data;
    const std::string folder = data.path() + "/photos";
    fs::create_directories(folder);
    for (std::size_t i = 0; i <= kMost; ++i) std::ofstream(fmt::format("{}/IMG_{:05}.jpg", folder, i)) << "";
    for (const char* name : {"z1.game", "z2.game"}) std::ofstream(folder + "/" + name) << "";
    const auto games = [](std::string_view name) { return name.ends_with(".game"); };
    const auto photos = [](std::string_view name) { return name.starts_with("IMG_"); };

    testing::internal::CaptureStderr();
    const files::Listing found = files::readFolder(folder, games);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(found.names, testing::ElementsAre("z1.game", "z2.game"));
    EXPECT_EQ(found.leftOut, 0U);

    testing::internal::CaptureStderr();
    const files::Listing crowded = files::readFolder(folder, photos);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              fmt::format("vorthane: skipped {}: it holds {} entries of the game's, and a folder offers only its "
                          "first {} by name: the last, IMG_{:05}.jpg, is left out\n",
                          folder, kMost + 1, kMost, kMost));
    EXPECT_EQ(crowded.names.size(), kMost);
    EXPECT_EQ(crowded.leftOut, 1U);
}

// A pick that looks at an entry which is gone by then, as a draft that another game removed meanwhile, leaves the
// reading whole: only a failure of the reading makes a folder unreadable.
TEST(CrowdedFolder, APickThatFailsToLookAtAnEntryLeavesTheReadingWhole) {
    const TempDataFolder data;
    const std::string folder = data.path() + "/shared";
    fs::create_directories(folder);
    for (const char* name : {"a.game", "b.game", "c.game"}) std::ofstream(folder + "/" + name) << "";
    const auto gone = [](std::string_view) {
        errno = ENOENT;
        return false;
    };
    const auto games = [](std::string_view name) { return name.ends_with(".game"); };
    const files::OpenFolder open(folder);
    ASSERT_TRUE(open);
    for (const files::Listing& listing : {open.read(gone), open.read(games, gone)}) {
        EXPECT_TRUE(listing) << listing.unreadable;
        EXPECT_EQ(listing.unreadable, "");
    }
    EXPECT_THAT(open.read(games, gone).names, testing::ElementsAre("a.game", "b.game", "c.game"));
}

// A folder that the game may enter and write but not read gives a listing that says so, not an empty one.
TEST(CrowdedFolder, AFolderThatMayNotBeReadSaysSo) {
    const TempDataFolder data;
    const std::string folder = data.path() + "/unread";
    fs::create_directories(folder);
    std::ofstream(folder + "/file") << "";
    ASSERT_EQ(::chmod(folder.c_str(), 0333), 0);
    // Root may read any folder: the reading is another user's.
    const auto user = static_cast<uid_t>(::setfsuid(::geteuid() == 0 ? 65534 : ::geteuid()));
    testing::internal::CaptureStderr();
    const files::Listing listing = files::readFolder(folder);
    const std::vector<std::string> listed = files::list(folder);
    const std::string said = testing::internal::GetCapturedStderr();
    ::setfsuid(user);
    EXPECT_FALSE(listing);
    EXPECT_EQ(listing.unreadable, "Permission denied");
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(said, "vorthane: skipped " + folder + ": its entries cannot be read: Permission denied\n");
}

}  // namespace
