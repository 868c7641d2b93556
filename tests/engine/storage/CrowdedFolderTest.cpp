// A folder holds more entries than the game offers: the first by name are offered, and the one line that says so names
// where those left out begin, since a player's own file may be among them.
#include <fmt/format.h>
#include <gmock/gmock.h>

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

}  // namespace
