// Every reader of an outside file, run where the memory runs out while it reads: whatever fails, of whatever kind, is
// named with the file and the reason, the reader gives what it gives for a damaged file, and the game goes on.
#include <gmock/gmock.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/platform/Later.h"
#include "engine/services/LocalGameServices.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/ObjectStore.h"
#include "rules/common/Game.h"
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

/// Every allocation larger than this fails, as it would on a machine whose memory has run out.
std::atomic<std::size_t> largestGiven{SIZE_MAX};

/// Memory as scarce as that while it lives.
struct ScarceMemory {
    explicit ScarceMemory(std::size_t largest) { largestGiven = largest; }
    ~ScarceMemory() { largestGiven = SIZE_MAX; }
    ScarceMemory(const ScarceMemory&) = delete;
    ScarceMemory& operator=(const ScarceMemory&) = delete;
};

struct Reader {
    const char* name;
    /// Relative to the data folder.
    const char* file;
    std::function<std::string()> content;
    /// Reads the file, and says whether the reader gave what it gives for a damaged file.
    std::function<bool()> refuses;
};

const Reader kReaders[] = {
    {"slot", "saves/VT2_3.store", [] { return LargeStore(15 * kMegabyte); },
     [] { return Save::LoadGame(3)->_damaged; }},
    {"store", "saves/VT2_3.store", [] { return LargeStore(15 * kMegabyte); },
     [] { return !engine::ObjectStore::open("VT2_3"); }},
    {"settings", "saves/VT2_settings4.store", [] { return LargeStore(15 * kMegabyte); },
     [] { return SettingsSave::LoadSettings()->_settings.lang == SettingsData{}.lang; }},
    {"backup", "Save1.SOL", [] { return std::string(15 * kMegabyte, 'x'); },
     [] { return BackupSave::LoadFiles("player").status == BackupSave::Files::Status::Unreadable; }},
    {"cloud save", "services/Vorthane0.savedgame", [] { return std::string(15 * kMegabyte, 'x'); },
     [] {
         engine::LocalGameServices services(files::dataPath("services"), "player");
         // A cloud save that could not be read whole is a damaged one, which the next upload keeps aside.
         bool damaged = false;
         services.openSavedGame({"Vorthane0"}, [&](const engine::SavedGamesAnswer& answer) {
             damaged =
                 answer.ok() && answer.games.size() == 1 && answer.games.front().damaged && !answer.games.front().data;
         });
         services.finishWriting();
         engine::runLater();
         return damaged;
     }},
    {"JSON file", "StarsStations.json", [] { return "[" + std::string(7 * kMegabyte, ' ') + "]"; },
     [] {
         return engine::takeJsonFile(files::dataPath("StarsStations.json"), engine::limits::kDocument,
                                     [](const nlohmann::json&) {}) == files::ReadStatus::Failed;
     }},
    {"world mod", "StarsStations.json", [] { return "[" + std::string(7 * kMegabyte, ' ') + "]"; },
     [] {
         Game::save_settings->_mods.isStarsOn = true;
         Game::StarModsUsed = false;
         PlayerMods::LoadMods();
         return !Game::StarModsUsed;
     }},
    {"picture", "lang/large.png", [] { return std::string(5 * kMegabyte, 'x'); },
     [] {
         engine::Assets assets(files::dataFolder());
         assets.enqueue("lang");
         bool done = false;
         assets.loadQueue([&] { done = true; });
         for (int frame = 0; frame < 5 && !done; ++frame) engine::runLater();
         return done && !assets.findTexture("large");
     }},
};

class ReadsOutOfMemory : public RulesTest, public testing::WithParamInterface<Reader> {};

TEST_P(ReadsOutOfMemory, NameTheFileAndGiveWhatADamagedFileGives) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator is not replaced";
#endif
    const Reader& reader = GetParam();
    const std::string path = files::dataPath(reader.file);
    ASSERT_TRUE(files::write(path, reader.content()));

    std::optional<bool> refused;  // nothing when a failure escaped the reader
    testing::internal::CaptureStderr();
    try {
        const ScarceMemory scarce(4 * kMegabyte);
        refused = reader.refuses();
    } catch (...) {
    }
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(refused) << "a failure escaped the reader\n" << said;
    EXPECT_TRUE(*refused) << said;
    EXPECT_THAT(said, HasSubstr("skipped " + path + ": there is not memory enough to read it"));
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

#if !defined(__SANITIZE_ADDRESS__)
// The program's own allocation, which fails above `largestGiven`.
void* operator new(std::size_t size) {
    void* block = size <= largestGiven.load(std::memory_order_relaxed) ? std::malloc(size == 0 ? 1 : size) : nullptr;
    if (!block) throw std::bad_alloc();
    return block;
}

// Kept out of line: where GCC inlines them into a caller of `new`, it sees that caller's block go to `free` and warns
// of a mismatched pair, though the `operator new` above took that block from `malloc`.
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}
#endif
