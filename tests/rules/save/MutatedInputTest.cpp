// Damaged saves, backups, settings, quest files and world mods, thousands of them: every loader must skip what it
// cannot read without crashing, hanging or allocating without bound, and what it gives back must be usable.
//
// VORTHANE_MUTANTS sets how many mutants of each kind are tried (a few hundred by default) and VORTHANE_MUTANT_SEED
// the first seed. The sanitizers' allocation cap in the test main turns a count read from the data into a failure.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Faults.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "rules/galaxy/DBs.h"
#include "rules/mods/PlayerMods.h"
#include "rules/quests/QuestSettings.h"
#include "rules/quests/StoryMod.h"
#include "rules/save/BackupSave.h"
#include "rules/save/SaveBounds.h"
#include "rules/save/SaveSlots.h"
#include "support/Mutator.h"
#include "support/PlayedGame.h"
#include "support/RulesTest.h"

namespace {

namespace files = engine::files;
using engine::Bytes;
using nlohmann::json;

/// What a mutant may cost to load at most, sanitizers and a busy machine allowed for: a few seconds, and more for a
/// long file, whose deepest nesting is the slowest to read. A loader that hangs takes far longer.
std::chrono::nanoseconds Allowed(std::size_t size) {
    return std::chrono::seconds(5) + std::chrono::microseconds(5) * size;
}

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtoull(value, nullptr, 10) : fallback;
}

std::string StoreFile(std::string_view name) {
    return engine::ObjectStore(name).path();
}

void Write(const std::string& path, std::string_view content) {
    ASSERT_TRUE(files::write(path, content)) << path;
}

/// A kind of outside input: the sound files it starts from, and how one is put in place and loaded.
struct InputKind {
    const char* name;
    /// Damaged as JSON documents rather than as bytes.
    bool isJson;
    /// What it loads stays for the run, so each mutant is loaded in a child process of its own, into what was there
    /// before any mutant.
    bool staysForTheRun;
    std::function<std::vector<std::string>()> seeds;
    /// Loads the content and checks that what came of it can be used and saved again.
    std::function<void(const std::string& content)> load;
};

/// A game can be written again after whatever was read into it, and holds only figures that the game can produce.
void ExpectUsable(const Save& game) {
    ASSERT_EQ(game._cargo->cargoType.size(), game._cargo->cargoCount.size());
    ASSERT_TRUE(Save::CreateByteSave(game));
    Save copy = game;
    ASSERT_EQ(SaveBounds::CutToBounds(copy), "");
}

const InputKind kKinds[] = {
    {"SaveStream", false, false,
     [] { return std::vector{engine::toContent(Save::CreateByteSave(*PlayedGame(123)).value())}; },
     [](const std::string& content) { ExpectUsable(*Save::GetSaveFromBytes(engine::toBytes(content)).save); }},
    {"SaveSlot", false, false,
     [] {
         // Every slot written in play holds the time of the write.
         const Ref<Save> game = PlayedGame(123);
         game->_extra.saveTime = 1.7e12;
         game->SaveGame(Save::kAutoSlots, false);
         return std::vector{files::read(StoreFile("VT2_3"), engine::limits::kSave).content};
     },
     [](const std::string& content) {
         Write(StoreFile("VT2_3"), content);
         const Ref<Save> game = Save::LoadGame(Save::kAutoSlots);
         ExpectUsable(*game);
         // A slot whose stream lost its key is never taken for an empty one.
         const std::optional<engine::ObjectStore> store = engine::ObjectStore::open("VT2_3");
         if (store && !store->keys().empty() && !store->has("BYTES")) {
             EXPECT_TRUE(game->_damaged || game->IsUsed());
         }
         Save::MakeLive(game);
         SaveSlots slots;
         EXPECT_TRUE(slots.At(0));
     }},
    {"Backup", false, false,
     [] {
         BackupSave::SaveToFile(std::vector{PlayedGame(1)}, "player");
         return std::vector{files::read(files::dataPath("Save1.SOL"), engine::limits::kSave).content};
     },
     [](const std::string& content) {
         const std::string path = files::dataPath("Save1.SOL");
         Write(path, content);
         testing::internal::CaptureStderr();
         const BackupSave::Files found = BackupSave::LoadFiles("player");
         const std::string said = testing::internal::GetCapturedStderr();
         for (const auto& decoded : found.saves)
             if (decoded) ExpectUsable(*decoded->save);
         // The file is taken, or left out and counted, or the whole import is refused; never left out unseen.
         const bool taken = found.saves[0].has_value();
         const bool refused = found.status == BackupSave::Files::Status::Unreadable;
         EXPECT_EQ(found.leftOut, taken || refused ? 0 : 1);
         if (!taken) {
             EXPECT_THAT(said, testing::HasSubstr("vorthane: skipped " + path + ": "));
         }
     }},
    {"Settings", false, false,
     [] {
         SettingsSave& settings = *Game::save_settings;
         settings._settings.lang = "ru";
         settings._settings3.SetBindValueByButtonName("BTN_A", "BUTTON_96");
         settings._mods.StoryName = "tales";
         settings.SaveSettings();
         return std::vector{files::read(StoreFile("VT2_settings4"), engine::limits::kSave).content};
     },
     [](const std::string& content) {
         // Each damaged mutant is kept aside before it is written over, and the copies are bounded.
         for (int copy = 1; copy <= files::kMostKeptCopies; ++copy) {
             std::filesystem::remove(StoreFile("VT2_settings4") + ".damaged" + (copy == 1 ? "" : std::to_string(copy)));
         }
         Write(StoreFile("VT2_settings4"), content);
         const Ref<SettingsSave> settings = SettingsSave::LoadSettings();
         settings->_settings3.ProcessBinds();
         settings->_settings3.GetBindValueByButtonName("BTN_A");
         EXPECT_TRUE(settings->SaveSettings());
     }},
    {"QuestFile", true, false,
     [] {
         std::vector<std::string> quests;
         for (const auto& entry : std::filesystem::directory_iterator(RulesTest::AssetsFolder() + "/questsen"))
             quests.push_back(files::read(entry.path(), engine::limits::kDocument).content);
         std::ranges::sort(quests);
         return quests;
     },
     [](const std::string& content) {
         Write(files::dataPath("Quest1.json"), content);
         PlayerMods::LoadMods();
         QuestSettings::BarOffers("Thunder Station", 0, 0);
         StoryMod::DropPlayerQuests();
     }},
    {"WorldMod", true, true,
     [] {
         return std::vector{files::read(RulesTest::AssetsFolder() + "/../docs/example-mod/StarsStations.json",
                                        engine::limits::kDocument)
                                .content};
     },
     [](const std::string& content) {
         Game::save_settings->_mods.isStarsOn = true;
         Write(files::dataPath(PlayerMods::kWorldModFile), content);
         PlayerMods::LoadMods();
         DBs::GetNearestStation("Lantern", 0, 0);
     }},
};

class MutatedInput : public RulesTest, public testing::WithParamInterface<InputKind> {
protected:
    MutatedInput() {
        LoadDatabases();
        Save::liveShipRecord = ShipData::StartShip;
    }
    ~MutatedInput() override { StoryMod::DropPlayerQuests(); }
};

TEST_P(MutatedInput, LoadsOrIsSkippedInBoundedTimeAndMemory) {
    const InputKind& kind = GetParam();
    const std::vector<std::string> seeds = kind.seeds();
    ASSERT_FALSE(seeds.empty());
    std::vector<json> documents;
    if (kind.isJson)
        for (const std::string& seed : seeds) documents.push_back(json::parse(seed));

    const std::uint64_t count = FromEnvironment("VORTHANE_MUTANTS", 300);
    const std::uint64_t firstSeed = FromEnvironment("VORTHANE_MUTANT_SEED", 1);
    auto slowest = std::chrono::steady_clock::duration::zero();
    for (std::uint64_t seed = firstSeed; seed < firstSeed + count; ++seed) {
        Mutator mutator(seed);
        const std::size_t from = mutator.below(seeds.size());
        const std::string mutant = kind.isJson ? mutator.text(documents[from])
                                               : engine::toContent(mutator.bytes(engine::toBytes(seeds[from])));
        const auto start = std::chrono::steady_clock::now();
        if (kind.staysForTheRun) {
            const pid_t child = fork();
            ASSERT_NE(child, -1);
            if (child == 0) {
                kind.load(mutant);
                const bool failed = HasFailure() || !takeFaults().empty();
                std::fflush(stdout);
                _exit(failed ? 1 : 0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the loader ended with " << status;
        } else {
            kind.load(mutant);
        }
        const auto took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took);
        ASSERT_FALSE(HasFatalFailure()) << kind.name << " mutant " << seed;
        ASSERT_LT(took, Allowed(mutant.size()))
            << kind.name << " mutant " << seed << " of " << mutant.size() << " bytes";
        if (HasFailure()) FAIL() << kind.name << " mutant " << seed;
    }
    std::cout << kind.name << ": " << count << " mutants from seed " << firstSeed << ", the slowest took "
              << std::chrono::duration<double, std::milli>(slowest).count() << " ms\n";
}

void PrintTo(const InputKind& kind, std::ostream* out) {
    *out << kind.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, MutatedInput, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<InputKind>& info) { return info.param.name; });

}  // namespace
