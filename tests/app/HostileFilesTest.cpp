// The data folder as careless modders, damaged disks and pranks leave it: each case starts the real game in a child
// process of its own, under a time limit and a memory limit, and the game must start, show its title and go on as
// far as the case asks, naming the file and the reason on stderr, without costing more than 100 MB above a start from
// an empty folder.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "playtest/Playtest.h"
#include "rules/mods/PlayerMods.h"
#include "rules/save/SettingsSave.h"
#include "support/HostileFiles.h"
#include "support/RulesTest.h"
#include "support/TempDataFolder.h"

namespace {

namespace files = engine::files;
using testing::HasSubstr;
using testing::Not;

constexpr unsigned kSecondsEach = 90;
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer holds up to 256 MB of what was freed, to catch late uses, so a run's peak carries that much of chance;
// the release build's run, among the checks of memory, holds each file to the plain allowance.
constexpr long kMoreKilobytes = (100 + 256) * 1024;
#else
constexpr long kMoreKilobytes = 100 * 1024;
#endif
constexpr std::uint64_t kGigabyte = 1ULL << 30;

enum class Then { Title, SaveSlots, Flight };

struct HostileCase {
    const char* name;
    /// Fills the data folder, which is already the current one; the settings are written afterwards.
    std::function<void(SettingsSave& settings)> arrange;
    Then then;
    /// What stderr must show, and what it must not.
    std::vector<std::string> said;
    std::vector<std::string> unsaid = {};
    /// Checked in the data folder after the game ended.
    std::function<bool()> afterwards = {};
};

std::string Path(std::string_view relative) {
    return files::dataPath(relative);
}

void Put(std::string_view relative, std::string_view content) {
    if (!files::write(Path(relative), content)) throw std::runtime_error("cannot write " + std::string(relative));
}

/// Writes `head`, `count` copies of `fill` and `tail`, a megabyte at a time, so that the run's own memory counts only
/// what the game takes to read it.
void PutLong(std::string_view relative, std::string_view head, char fill, std::size_t count, std::string_view tail) {
    const std::filesystem::path path = Path(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << head;
    const std::string block(std::size_t{1} << 20, fill);
    for (std::size_t left = count; left > 0; left -= std::min(left, block.size())) {
        out.write(block.data(), static_cast<std::streamsize>(std::min(left, block.size())));
    }
    out << tail;
    if (!out) throw std::runtime_error("cannot write " + std::string(relative));
}

/// A file beside the data folder.
std::string Outside() {
    return files::dataFolder() + "-shadow";
}

std::string ShippedQuest() {
    return files::read(RulesTest::AssetsFolder() + "/questsen/Quest100002.json", engine::limits::kDocument).content;
}

std::string ExampleWorld() {
    return files::read(RulesTest::AssetsFolder() + "/../docs/example-mod/StarsStations.json", engine::limits::kDocument)
        .content;
}

/// What a kill while the game writes leaves behind: the save, the backup, the progress, the cloud save and the texture
/// pack's description that it was writing.
constexpr const char* kDrafts[] = {"saves/VT2_1.store.new", "Save1.SOL.new", "services/progress.json.new",
                                   "services/Vorthane0.savedgame.new", "textures/WorldAtlas.xml.new"};

/// Files of the player's whose names end as the game's drafts do.
constexpr const char* kPlayersDrafts[] = {"config.json.new", "services/notes.new", "MyOldGame.SOL.new",
                                          "saves/X.store.new", "services/myprogress.json.new"};

void Store(std::string_view name) {
    engine::ObjectStore store(name);
    store.put("kept", std::string("a value"));
    if (!store.flush()) throw std::runtime_error("cannot write a store");
}

/// Twelve of the sheets that a texture pack may hold.
constexpr const char* kTwelveSheets[] = {"txtr_anom",   "txtr_chars",   "txtr_interface", "txtr_landing",
                                         "txtr_main",   "txtr_planets", "txtr_ships1",    "txtr_ships2",
                                         "txtr_ships3", "txtr_ships4",  "txtr_stations",  "txtr_sysmap"};

const std::string kHugePicture = "it is 60000 x 60000 pixels, more than any picture of the game's";
const std::string kPipe = "it is a named pipe, not a file";
const std::string kLeaves = "it is a link that leads out of the data folder";

/// A mod, switched on, whose file holds a number that no double can hold: it is named as such, and no deferred work
/// of the game's fails on it.
HostileCase ModWithANumberTooLarge(const char* name, bool ModsData::*on, const std::string& file,
                                   const std::string& content) {
    return {name,
            [=](SettingsSave& settings) {
                settings._mods.*on = true;
                Put(file, content);
            },
            Then::Title,
            {file + ": it holds a number too large to read"},
            {"fault in"}};
}

const HostileCase kCases[] = {
    {"a 60000 x 60000 picture in lang, which holds only languages",
     [](SettingsSave&) { Put("lang/huge.png", OneBitPng(60000)); },
     Then::Title,
     {"lang/huge.png: lang/ holds only language files"},
     {kHugePicture}},
    {"a 60000 x 60000 picture in textures",
     [](SettingsSave&) { Put("textures/txtr_main.png", OneBitPng(60000)); },
     Then::Title,
     {"textures/txtr_main.png: " + kHugePicture}},
    {"a 60000 x 60000 picture in music, which holds only tracks",
     [](SettingsSave&) { Put("music/cover.jpg", OneBitPng(60000)); },
     Then::Title,
     {"music/cover.jpg: music/ holds only tracks"},
     {kHugePicture}},
    {"a pipe for a quest file",
     [](SettingsSave& settings) {
         settings._mods.isStoryOn = true;
         Put("Quest1.json", ShippedQuest());
         MakePipe(Path("Quest4.json"));
     },
     Then::Title,
     {"Quest4.json: " + kPipe}},
    {"a pipe for a save slot",
     [](SettingsSave&) { MakePipe(Path("saves/VT2_5.store")); },
     Then::SaveSlots,
     {"VT2_5.store: " + kPipe}},
    {"a pipe for a language file",
     [](SettingsSave&) { MakePipe(Path("lang/lang_it.json")); },
     Then::Title,
     {"lang/lang_it.json: " + kPipe}},
    {"a pipe for a track",
     [](SettingsSave&) { MakePipe(Path("music/pipe.mp3")); },
     Then::Flight,
     {"music/pipe.mp3: " + kPipe}},
    {"a quest file that is a link to an endless device",
     [](SettingsSave& settings) {
         settings._mods.isStoryOn = true;
         std::filesystem::create_symlink("/dev/zero", Path("Quest3.json"));
     },
     Then::Title,
     {"Quest3.json: " + kLeaves}},
    {"a quest file that is a link to a file outside",
     [](SettingsSave& settings) {
         settings._mods.isStoryOn = true;
         std::ofstream(Outside()) << "root:secret:19000:0:99999:7:::\n";
         std::filesystem::create_symlink(Outside(), Path("Quest6.json"));
     },
     Then::Title,
     {"Quest6.json: " + kLeaves},
     {"secret", "'r'", "last read"}},
    {"a save padded to a gigabyte",
     [](SettingsSave&) {
         Store("VT2_3");
         Lengthen(Path("saves/VT2_3.store"), kGigabyte);
     },
     Then::SaveSlots,
     {"VT2_3.store: it is 1024.0 MB long, and no such file of the game's is more than 16 MB"}},
    {"a save padded with a run of zero bytes",
     [](SettingsSave&) {
         Store("VT2_4");
         Lengthen(Path("saves/VT2_4.store"), 15 * engine::limits::kMegabyte);
     },
     Then::SaveSlots,
     {"VT2_4.store: from byte ", " on it holds no entries of the game's"}},
    {"a language file of a gigabyte",
     [](SettingsSave&) {
         Put("lang/lang_de.json", R"([{"Name": "MenuPlayBTN", "Text": "SPIELEN"}])");
         Lengthen(Path("lang/lang_de.json"), kGigabyte);
     },
     Then::Title,
     {"lang/lang_de.json: it is 1024.0 MB long, and no such file of the game's is more than 8 MB"}},
    {"a language file of 100 MB of texts",
     [](SettingsSave&) {
         PutLong("lang/lang_fr.json", R"([{"Name": "MenuPlayBTN", "Text": ")", 'a', 100'000'000, "\"}]");
     },
     Then::Title,
     {"lang/lang_fr.json: it is 95.4 MB long, and no such file of the game's is more than 8 MB"}},
    {"a quest file followed by a NUL and junk",
     [](SettingsSave& settings) {
         settings._mods.isStoryOn = true;
         Put("Quest1.json", ShippedQuest() + std::string(1, '\0') + "junk");
     },
     Then::Title,
     {"Quest1.json: it holds a NUL byte, at byte "}},
    {"a world mod followed by zeros",
     [](SettingsSave& settings) {
         settings._mods.isStarsOn = true;
         Put("StarsStations.json", ExampleWorld());
         Lengthen(Path("StarsStations.json"), ExampleWorld().size() + 4096);
     },
     Then::Title,
     {"StarsStations.json: it holds a NUL byte, at byte "}},
    {"a world mod padded with a gigabyte of zeros",
     [](SettingsSave& settings) {
         settings._mods.isStarsOn = true;
         Put("StarsStations.json", ExampleWorld());
         Lengthen(Path("StarsStations.json"), kGigabyte);
     },
     Then::Title,
     {"StarsStations.json: it is 1024.0 MB long, and no such file of the game's is more than 8 MB"}},
    {"a texture page that is a progressive JPEG of 2,000 scans",
     [](SettingsSave&) {
         Put("textures/txtr_main.jpg", ManyScanJpeg(8192, 1024, 2000));
         Put("textures/txtr_main.xml", R"(<TextureAtlas imagePath="txtr_main.jpg"/>)");
     },
     Then::Title,
     {"textures/txtr_main.jpg: it is a JPEG of 2000 scans, more than any picture of the game's"},
     {},
     [] {
         return files::read(Path("textures/txtr_main.jpg"), engine::limits::kPicture).content ==
                ManyScanJpeg(8192, 1024, 2000);
     }},
    {"twelve texture pages of 16384 x 2048",
     [](SettingsSave&) {
         for (const char* sheet : kTwelveSheets) Put("textures/" + std::string(sheet) + ".png", OneBitPng(16384, 2048));
     },
     Then::Title,
     {"textures/txtr_anom.png: it is 16384 x 2048 pixels", "textures/txtr_ships4.png: it is 16384 x 2048 pixels"}},
    {"tracks whose headers claim 2,147,483,647 Hz and 1 Hz",
     [](SettingsSave&) {
         Put("music/fast.mp3", WavFile(2'147'483'647, 2, 400'000));
         Put("music/slow.mp3", WavFile(1, 2, 400'000));
     },
     Then::Flight,
     {"music/fast.mp3: its header gives 2147483647 Hz", "music/slow.mp3: its header gives 1 Hz"}},
    {"an MP3 of junk",
     [](SettingsSave&) { Put("music/junk.mp3", JunkMp3(400'000)); },
     Then::Flight,
     {"music/junk.mp3: it is no WAV, Ogg or MP3 sound"},
     {"possibly a pipe", "libmpg123"}},
    {"config.json with a number too large",
     [](SettingsSave&) { Put("config.json", R"({"timeTimeoutSeconds": 1e400})"); },
     Then::Title,
     {"config.json: it holds a number too large to read"}},
    {"config.json with a player id too long for backups",
     [](SettingsSave&) { Put("config.json", R"({"playerId": ")" + std::string(900'000, 'p') + "\"}"); },
     Then::Title,
     {"config.json: playerId is 900000 characters long, more than the 64 it may have"}},
    ModWithANumberTooLarge("a quest file with a number too large", &ModsData::isStoryOn, "Quest1.json",
                           R"({"settings": {"ID": 1e400}})"),
    ModWithANumberTooLarge("a world mod with a number too large", &ModsData::isStarsOn, "StarsStations.json",
                           R"({"Stars": [{"X": 1e400}]})"),
    {"a language whose one text is eight million letters",
     [](SettingsSave& settings) {
         settings._settings.lang = "fr";
         PutLong("lang/lang_fr.json", R"([{"Name": "MenuPlayBTN", "Text": ")", 'a', 8'000'000, "\"}]");
     },
     Then::Title,
     {"lang/lang_fr.json: the Text of \"MenuPlayBTN\" is 8000000 characters long, more than any of the game's"}},
    {"drafts left by a kill, in every folder that the game writes",
     [](SettingsSave&) {
         Store("VT2_1");
         Put("Save1.SOL", "a backup");
         for (const char* draft : kDrafts) Put(draft, "the start of a file that was never finished");
         // The player's own, beside the configuration that the player writes, some named as the game's are.
         for (const char* own : kPlayersDrafts) Put(own, "the player's own");
     },
     Then::SaveSlots,
     {"saves/VT2_1.store.new: removed", "Save1.SOL.new: removed", "services/progress.json.new: removed",
      "services/Vorthane0.savedgame.new: removed", "textures/WorldAtlas.xml.new: removed"},
     {"config.json.new: removed"},
     [] {
         return std::ranges::none_of(kDrafts, [](const char* draft) { return files::exists(Path(draft)); }) &&
                files::exists(Path("saves/VT2_1.store")) && files::exists(Path("Save1.SOL")) &&
                std::ranges::all_of(kPlayersDrafts, [](const char* own) { return files::exists(Path(own)); });
     }},
};

/// What a case's run gave.
struct Outcome {
    int status = 0;
    long kilobytes = 0;
    double seconds = 0;
    std::string said;
    bool afterwards = true;
};

/// The peak of the address space, which a run from an empty folder measures for the runs after it.
long AddressSpaceKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmPeak:")) return std::strtol(line.c_str() + 7, nullptr, 10);
    }
    return 0;
}

/// The game's run in the child: 0 when it reached the case's end, with the title shown on the way.
int Play(const HostileCase* hostile, Then then, const std::string& folder) {
    SettingsSave settings;
    if (hostile) hostile->arrange(settings);
    if (!settings.SaveSettings()) return 4;
    Playtest game({.dataDir = folder});
    game.wait(1);
    if (!game.seesNamed("MenuPlayBTN")) return 5;
    if (then == Then::SaveSlots) {
        game.tap("MenuPlayBTN");
        game.wait(1);
        if (!game.seesNamed("slot1")) return 6;
    }
    if (then == Then::Flight) {
        game.newGame(true);
        game.wait(2);
    }
    if (!hostile) std::cerr << "peak address space: " << AddressSpaceKilobytes() << "\n";
    return 0;
}

/// A case, or with none the same run from an empty folder.
Outcome RunInAChild(const HostileCase* hostile, Then then, [[maybe_unused]] long addressSpaceKilobytes) {
    const TempDataFolder folder;
    const std::string said = folder.path() + "-stderr";
    const auto start = std::chrono::steady_clock::now();
    // What is waiting in the buffers would be written twice.
    std::cout.flush();
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const int out = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDERR_FILENO);
        ::alarm(kSecondsEach);
#if !defined(__SANITIZE_ADDRESS__)
        // The sanitizers set aside far more address space than they use, and cap each allocation instead.
        if (addressSpaceKilobytes > 0) {
            const rlim_t limit = static_cast<rlim_t>(addressSpaceKilobytes + 1024 * 1024) * 1024;
            const rlimit space{limit, limit};
            ::setrlimit(RLIMIT_AS, &space);
        }
#endif
        int status = 7;
        try {
            status = Play(hostile, then, folder.path());
        } catch (const std::exception& error) {
            std::cerr << "the run failed: " << error.what() << "\n";
        }
        std::cerr.flush();
        _exit(status);
    }
    Outcome outcome;
    rusage usage{};
    ::wait4(child, &outcome.status, 0, &usage);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.kilobytes = usage.ru_maxrss;
    std::stringstream text;
    text << std::ifstream(said).rdbuf();
    outcome.said = text.str();
    std::filesystem::remove(said);
    outcome.afterwards = !hostile || !hostile->afterwards || hostile->afterwards();
    std::filesystem::remove(Outside());
    return outcome;
}

TEST(HostileFiles, TheGameStartsAndNamesEachFileAndWhy) {
    std::map<Then, Outcome> plain;
    for (const Then then : {Then::Title, Then::SaveSlots, Then::Flight}) {
        plain[then] = RunInAChild(nullptr, then, 0);
        ASSERT_TRUE(WIFEXITED(plain[then].status) && WEXITSTATUS(plain[then].status) == 0) << plain[then].said;
        std::cout << "an empty folder: " << plain[then].seconds << " s, " << plain[then].kilobytes / 1024 << " MB\n";
    }
    const std::string& said = plain[Then::Flight].said;
    const std::string peak = "peak address space: ";
    const long addressSpace = std::strtol(said.c_str() + said.find(peak) + peak.size(), nullptr, 10);

    for (const HostileCase& hostile : kCases) {
        SCOPED_TRACE(hostile.name);
        const Outcome outcome = RunInAChild(&hostile, hostile.then, addressSpace);
        std::cout << hostile.name << ": " << outcome.seconds << " s, " << outcome.kilobytes / 1024 << " MB\n"
                  << outcome.said;
        EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0)
            << "the run ended with " << outcome.status;
        EXPECT_LT(outcome.kilobytes, plain[hostile.then].kilobytes + kMoreKilobytes);
        for (const std::string& line : hostile.said) EXPECT_THAT(outcome.said, HasSubstr(line));
        for (const std::string& text : hostile.unsaid) EXPECT_THAT(outcome.said, Not(HasSubstr(text)));
        EXPECT_TRUE(outcome.afterwards);
    }
}

}  // namespace
