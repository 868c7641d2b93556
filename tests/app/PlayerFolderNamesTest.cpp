// The player's folders as a prankster or a hasty modder fills them: files that bear the names of the game's own data,
// and mod files that cannot be read beside ones that can. The game starts, plays a new game and names each file that
// it turned away, and leaves it as it was.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/display/PixelBuffer.h"
#include "engine/storage/Files.h"
#include "playtest/Playtest.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/SettingsSave.h"
#include "support/HostileFiles.h"
#include "support/RulesTest.h"
#include "support/TempDataFolder.h"

namespace folder_names {

namespace files = engine::files;
namespace fs = std::filesystem;
using testing::HasSubstr;

std::string Path(std::string_view relative) {
    return files::dataPath(relative);
}

void Put(std::string_view relative, std::string_view content) {
    if (!files::write(Path(relative), content)) throw std::runtime_error("cannot write " + std::string(relative));
}

std::string Shipped(std::string_view relative) {
    return files::read(RulesTest::AssetsFolder() + "/" + std::string(relative), engine::limits::kDocument).content;
}

std::string ExampleMod(std::string_view file) {
    return Shipped("../docs/example-mod/" + std::string(file));
}

bool HasQuest(std::uint32_t id) {
    return std::ranges::any_of(Game::eQuestsSettings, [&](const QuestSettings& quest) { return quest.ID == id; });
}

/// What the game must leave of a file: its kind, its link's target and a plain file's bytes.
struct Trace {
    fs::file_type type = fs::file_type::none;
    fs::path target;
    std::string content;

    bool operator==(const Trace&) const = default;
};

Trace TraceOf(const std::string& path) {
    Trace trace;
    std::error_code error;
    trace.type = fs::symlink_status(path, error).type();
    if (trace.type == fs::file_type::symlink) trace.target = fs::read_symlink(path, error);
    if (trace.type == fs::file_type::regular) {
        std::stringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        trace.content = bytes.str();
    }
    return trace;
}

struct NamesCase {
    /// The case's part of the test's name.
    const char* name;
    /// Fills the data folder, which is already the current one; the settings are written afterwards.
    std::function<void(ModsData& mods)> arrange;
    /// The player's files, relative to the data folder, as they must be afterwards.
    std::vector<std::string> files;
    /// What stderr must show.
    std::vector<std::string> said;
    /// Holds of the game once it has started a new game.
    std::function<bool()> holds = [] { return true; };
};

/// A file of lang/, music/ or textures/ that bears the name of one of the game's own data files.
NamesCase Shadow(
    const char* name, std::string file, std::string content, std::string reason,
    std::function<bool()> holds = [] { return true; }) {
    return {name, [=](ModsData&) { Put(file, content); }, {file}, {file + ": " + reason}, std::move(holds)};
}

const std::string kOnlyLanguages =
    "lang/ holds only language files, named lang_ and the language's code, such as lang_de.json";
const std::string kOnlyTracks = "music/ holds only tracks, .mp3 files with the extension in lower case";
const std::string kOnlySheets =
    "textures/ holds only the sheets of a texture pack, named after the game's own, such as txtr_main.png and "
    "txtr_main.xml";

/// The example's quest and world beside a first quest file that cannot be read: both load all the same.
NamesCase BesideAnUnreadableQuest(const char* name, const std::function<void()>& makeQuest0, std::string reason) {
    return {name,
            [=](ModsData& mods) {
                mods.isStoryOn = mods.isStarsOn = true;
                Put("Quest1.json", ExampleMod("Quest1.json"));
                Put("StarsStations.json", ExampleMod("StarsStations.json"));
                makeQuest0();
            },
            {"Quest0.json", "Quest1.json", "StarsStations.json"},
            {"Quest0.json: " + reason},
            [] { return HasQuest(7001) && DBs::GetStation("Keeper's Rest"); }};
}

const NamesCase kCases[] = {
    Shadow("StarsInLang", "lang/starsDBv2.json", "[]", kOnlyLanguages),
    Shadow("StationsInLang", "lang/StationsDB.json", R"({"stations": []})", kOnlyLanguages),
    Shadow("StarClassesInLang", "lang/StarTypes.json", "[]", kOnlyLanguages),
    Shadow("GameQuestInLang", "lang/Quest100002.json", "{}", kOnlyLanguages, [] { return HasQuest(100002); }),
    Shadow("StarsInMusic", "music/starsDBv2.json", "[]", kOnlyTracks),
    Shadow("StarsInTextures", "textures/starsDBv2.json", "[]", kOnlySheets),
    Shadow("TrackNamedAsMenuMusic", "music/snd_musicMenu.mp3", Shipped("sounds/snd_click.ogg"),
           "it has the name of one of the game's own sounds",
           [] { return !engine::assets().soundPath("snd_musicMenu")->starts_with(files::dataFolder()); }),
    {"LanguageCodedQuest",
     [](ModsData&) { Put("lang/lang_Quest.json", R"([{"Name": "MenuPlayBTN", "Text": "PLAY"}])"); },
     {"lang/lang_Quest.json"},
     {},
     [] { return std::ranges::count(Game::externalLangs, "Quest") == 1; }},
    {"OwnEnglishOfOneText",
     [](ModsData&) { Put("lang/lang_en.json", R"([{"Name": "MenuPlayBTN", "Text": "GO ON"}])"); },
     {"lang/lang_en.json"},
     {},
     [] { return text("MenuPlayBTN") == "GO ON" && text("YesAnswer") == "Yes"; }},
    // A pack whose sheet is described as the registry also reads it, in X_atlas.xml.
    {"PackInXAtlasXml",
     [](ModsData& mods) {
         mods.isTexturesOn = true;
         fs::create_directories(Path("textures"));
         if (!engine::PixelBuffer(2, 2, 0xFFFF00FF).savePng(Path("textures/txtr_main.png"))) {
             throw std::runtime_error("cannot write the sheet");
         }
         Put("textures/txtr_main_atlas.xml", R"(<TextureAtlas imagePath="txtr_main.png">)"
                                             R"(<SubTexture name="checkBox_00000" x="0" y="0" width="2" height="2"/>)"
                                             R"(</TextureAtlas>)");
     },
     {"textures/txtr_main.png", "textures/txtr_main_atlas.xml"},
     {},
     [] {
         const Ref<engine::TextureAtlas> pack = engine::assets().findAtlas("txtr_main");
         return pack && pack->find("checkBox_00000");
     }},
    BesideAnUnreadableQuest(
        "FolderAsQuest0", [] { fs::create_directories(Path("Quest0.json")); }, "it is a folder, not a file"),
    BesideAnUnreadableQuest(
        "PipeAsQuest0", [] { MakePipe(Path("Quest0.json")); }, "it is a named pipe, not a file"),
    BesideAnUnreadableQuest(
        "Quest0LinkedOutside",
        [] {
            std::ofstream(files::dataFolder() + "-outside") << ExampleMod("Quest1.json");
            fs::create_symlink(files::dataFolder() + "-outside", Path("Quest0.json"));
        },
        "it is a link that leads out of the data folder"),
    BesideAnUnreadableQuest(
        "Quest0OverAMegabyte",
        [] {
            Put("Quest0.json", ExampleMod("Quest1.json"));
            Lengthen(Path("Quest0.json"), 3 * engine::limits::kMegabyte / 2);
        },
        "it is 1.5 MB long, and no such file of the game's is more than 1 MB"),
};

void PrintTo(const NamesCase& names, std::ostream* out) {
    *out << names.name;
}

class PlayerFolderNames : public testing::TestWithParam<NamesCase> {};

TEST_P(PlayerFolderNames, NeverPassForTheGamesOwnAndStandAlone) {
    const NamesCase& names = GetParam();
    const TempDataFolder folder;
    SettingsSave settings;
    names.arrange(settings._mods);
    ASSERT_TRUE(settings.SaveSettings());
    std::vector<Trace> before;
    for (const std::string& file : names.files) before.push_back(TraceOf(Path(file)));

    testing::internal::CaptureStderr();
    bool held = false;
    try {
        Playtest game({.dataDir = folder.path()});
        game.wait(1);
        game.newGame(true);
        game.wait(2);
        held = names.holds();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(held) << said;
    for (const std::string& line : names.said) EXPECT_THAT(said, HasSubstr("skipped " + Path(line)));
    for (std::size_t i = 0; i < names.files.size(); ++i) {
        EXPECT_TRUE(TraceOf(Path(names.files[i])) == before[i]) << names.files[i] << " was changed";
    }
    fs::remove(files::dataFolder() + "-outside");
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerFolderNames, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<NamesCase>& info) {
                             std::string name = info.param.name;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace folder_names
