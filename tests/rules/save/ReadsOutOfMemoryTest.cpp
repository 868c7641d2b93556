// Every reader of an outside file, run where the memory runs out while it reads: whatever fails, of whatever kind, is
// named with the file and the reason, the reader gives what it gives for a damaged file, and the game goes on.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/Later.h"
#include "engine/services/LocalGameServices.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/ObjectStore.h"
#include "rules/mods/PlayerMods.h"
#include "rules/save/BackupSave.h"
#include "rules/save/SettingsSave.h"
#include "support/RulesTest.h"

namespace {

namespace files = engine::files;
using testing::HasSubstr;

constexpr std::size_t kMegabyte = 1 << 20;

/// A store of the game's layout whose one entry fills it to `size` bytes.
std::string LargeStore(std::size_t size) {
    engine::ByteArray out;
    out.writeUTFBytes("VTSTORE1");
    out.writeUTF("BYTES");
    out.writeBoolean(false);
    const std::size_t value = size - out.length() - 4;
    out.writeUnsignedInt(static_cast<std::uint32_t>(value));
    return engine::toContent(out.bytes()) + std::string(value, 'x');
}

/// The address space that this process holds now.
std::size_t HeldBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

struct Reader {
    const char* name;
    /// Relative to the data folder.
    const char* file;
    std::function<std::string()> content;
    /// How much more memory than it holds the child may take: less than reading the file needs.
    std::size_t room;
    /// Reads the file, and says whether the reader gave what it gives for a damaged file.
    std::function<bool()> refuses;
};

const Reader kReaders[] = {
    {"slot", "saves/VT2_3.store", [] { return LargeStore(15 * kMegabyte); }, 12 * kMegabyte,
     [] { return Save::LoadGame(3)->_damaged; }},
    {"store", "saves/VT2_3.store", [] { return LargeStore(15 * kMegabyte); }, 12 * kMegabyte,
     [] { return !engine::ObjectStore::open("VT2_3"); }},
    {"settings", "saves/VT2_settings4.store", [] { return LargeStore(15 * kMegabyte); }, 12 * kMegabyte,
     [] { return SettingsSave::LoadSettings()->_settings.lang == SettingsData{}.lang; }},
    {"backup", "Save1.SOL", [] { return std::string(15 * kMegabyte, 'x'); }, 12 * kMegabyte,
     [] { return BackupSave::LoadFiles("player").status == BackupSave::Files::Status::Unreadable; }},
    {"cloud save", "services/Vorthane0.savedgame", [] { return std::string(15 * kMegabyte, 'x'); }, 12 * kMegabyte,
     [] {
         engine::LocalGameServices services(files::dataPath("services"), "player");
         bool failed = false;
         services.openSavedGame({"Vorthane0"}, [&](const engine::SavedGamesAnswer& answer) {
             failed = answer.status == engine::SavedGamesAnswer::Status::Error;
         });
         engine::runLater();
         return failed;
     }},
    {"JSON file", "StarsStations.json", [] { return "[" + std::string(7 * kMegabyte, ' ') + "]"; }, 6 * kMegabyte,
     [] {
         return engine::takeJsonFile(files::dataPath("StarsStations.json"), engine::limits::kDocument,
                                     [](const nlohmann::json&) {}) == files::ReadStatus::Failed;
     }},
    {"world mod", "StarsStations.json", [] { return "[" + std::string(7 * kMegabyte, ' ') + "]"; }, 6 * kMegabyte,
     [] { return PlayerMods::StartLoadMods() == PlayerMods::Start::Failed; }},
};

class ReadsOutOfMemory : public RulesTest, public testing::WithParamInterface<Reader> {};

TEST_P(ReadsOutOfMemory, NameTheFileAndGiveWhatADamagedFileGives) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers set aside far more address space than they use";
#endif
    const Reader& reader = GetParam();
    const std::string path = files::dataPath(reader.file);
    ASSERT_TRUE(files::write(path, reader.content()));
    const std::string said = files::dataPath("said.txt");

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::dup2(::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        ::alarm(30);
        const rlim_t limit = HeldBytes() + reader.room;
        const rlimit space{limit, limit};
        ::setrlimit(RLIMIT_AS, &space);
        int status = 2;  // a failure that escaped the reader
        try {
            status = reader.refuses() ? 0 : 1;
        } catch (...) {
        }
        std::fflush(stderr);
        ::_exit(status);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string stderrText = files::read(said, engine::limits::kDocument).content;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reader ended with " << status << "\n"
                                                               << stderrText;
    EXPECT_THAT(stderrText, HasSubstr("skipped " + path + ": there is not memory enough to read it"));
}

void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.name;
}

INSTANTIATE_TEST_SUITE_P(Readers, ReadsOutOfMemory, testing::ValuesIn(kReaders),
                         [](const testing::TestParamInfo<Reader>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
