// From the first pack to the title screen.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/GameRoot.h"
#include "app/StartUpScreens.h"
#include "engine/assets/Assets.h"
#include "engine/assets/AtlasPacker.h"
#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Later.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"
#include "rules/Catalogues.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/encounters/ArenaLevels.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/quests/StoryMod.h"
#include "rules/save/CloudSave.h"
#include "rules/save/SettingsSave.h"
#include "ui/maps/galaxy/GalaxyMapView.h"
#include "ui/menus/FrameRate.h"
#include "ui/menus/LoadingScreen.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/SaveSlotsScreen.h"
#include "ui/menus/help/ServiceViews.h"
#include "ui/menus/title/MainMenuBG.h"
#include "world/Universe.h"
#include "world/render/DynamicAtlas.h"
#include "world/sound/EffectsSound.h"
#include "world/sound/SoundLite.h"
#include "world/surface/Landing.h"
#include "world/surface/PlanetParticlesManager.h"

using engine::assets;

namespace {

constexpr double kMainScale = 0.46637;
constexpr double kStationScale = 0.75;

/// When a run first shows an atlas's pictures, and so when they go to the card.
enum class Shown : std::uint8_t {
    /// Drawn first and on the card from the title on.
    OnTitle,
    /// Drawn while the title stands and kept packed until a game loads: the loading screen brings them back.
    InFlight,
    /// Drawn while the title stands and kept packed until they are shown: few runs meet these ships.
    Rarely,
};

struct VectorAtlas {
    Game::Atlas* field;
    const char* name;
    double scale;
    Shown shown = Shown::InFlight;
    bool onlyWithLighting = false;
};

// clang-format off
constexpr VectorAtlas kVectorAtlases[] = {
    {&Game::VECTOR_SPRITES,              "txtr_main",         kMainScale,                                 Shown::OnTitle},
    {&Game::VECTOR_SPRITES_STATIONS,     "txtr_stations",     kStationScale},
    {&Game::VECTOR_SPRITES_CHARS,        "txtr_chars",        0.7,                                        Shown::OnTitle},
    {&Game::VECTOR_SYSTEM_MAP,           "txtr_sysmap",       0.8,                                        Shown::OnTitle},
    {&Game::VECTOR_INTERFACE,            "txtr_interface",    0.8},
    {&Game::VECTOR_SPRITES_PLANETS,      "txtr_planets",      0.75,                                       Shown::OnTitle},
    {&Game::VECTOR_SPRITES_SHIPS,        "txtr_ships1",       kMainScale * Game::AtlasShips1ScaleKoef},
    {&Game::VECTOR_SPRITES_SHIPS2,       "txtr_ships2",       kMainScale * Game::AtlasShips2ScaleKoef, Shown::Rarely},
    {&Game::VECTOR_SPRITES_SHIPS3,       "txtr_ships3",       kMainScale * Game::AtlasShips3ScaleKoef, Shown::Rarely},
    {&Game::VECTOR_SPRITES_SHIPS4,       "txtr_ships4",       kMainScale * Game::AtlasShips4ScaleKoef, Shown::Rarely},
    {&Game::VECTOR_SPRITES_ANOMALIES,    "txtr_anom",         1.3},
    {&Game::VECTOR_SPRITES_SHIPS_LIGHT,  "txtr_light_ships1", kMainScale * Game::AtlasShips1ScaleKoef, Shown::InFlight, true},
    {&Game::VECTOR_SPRITES_SHIPS2_LIGHT, "txtr_light_ships2", kMainScale * Game::AtlasShips2ScaleKoef, Shown::Rarely, true},
    {&Game::VECTOR_SPRITES_SHIPS3_LIGHT, "txtr_light_ships3", kMainScale * Game::AtlasShips3ScaleKoef, Shown::Rarely, true},
    {&Game::VECTOR_SPRITES_SHIPS4_LIGHT, "txtr_light_ships4", kMainScale * Game::AtlasShips4ScaleKoef, Shown::Rarely, true},
};
// clang-format on

/// Texture packs take the place of vector atlases, and they come with the queued assets.
bool TexturePacksOn() {
    SettingsSave& settings = *Game::save_settings;
    if (Main::isIOS) settings._mods.isTexturesOn = false;
    return settings._mods.isTexturesOn;
}

/// Packs the vector atlases and begins to draw them, the title's first. Where atlas pages are drawn when first shown,
/// as under test, the others wait for that, since most runs show few of them; otherwise they wait for the title.
std::unique_ptr<engine::DrawingAhead> LoadVectorSprites() {
    const SettingsSave& settings = *Game::save_settings;
    if (TexturePacksOn()) DynamicAtlas::packFolder = engine::files::dataPath("textures");
    std::vector<Game::Atlas> title;
    for (const VectorAtlas& atlas : kVectorAtlases) {
        if (atlas.onlyWithLighting && settings._settings4.settingsLightingQuality == 0) continue;
        *atlas.field = DynamicAtlas::Load(atlas.name, atlas.scale, true);
        if (atlas.shown == Shown::OnTitle) title.push_back(*atlas.field);
    }
    Game::VECTOR_SPRITES_STATIONS_scale = kStationScale;
    auto drawing = std::make_unique<engine::DrawingAhead>();
    drawing->add(title);
    return drawing;
}

std::vector<Game::Atlas> VectorAtlasesShown(Shown shown) {
    std::vector<Game::Atlas> atlases;
    for (const VectorAtlas& atlas : kVectorAtlases) {
        if (atlas.shown == shown && *atlas.field) atlases.push_back(*atlas.field);
    }
    return atlases;
}

void LoadQuests() {
    for (const std::string& name : assets().objectNames("Quest")) {
        StoryMod::LoadStoryMod(*assets().object(name), false, name);
        assets().removeObject(name);
    }
    StoryMod::FinishBuiltInQuests();
}

constexpr std::string_view kOwnEnglish = "lang_en.json";

/// The game's English, read again when a file of the player's has taken its name, for the texts that that one lacks.
/// Null otherwise.
nlohmann::json OwnEnglishIfReplaced() {
    nlohmann::json texts;
    if (!assets().objectFile("lang_en").starts_with(engine::files::dataPath("lang") + "/")) return texts;
    engine::takeJsonFile(assets().path(kOwnEnglish), engine::limits::kDocument,
                         [&](nlohmann::json& read) { texts = std::move(read); });
    return texts;
}

/// Only a plain code is offered, since the one chosen names the folder of its quests.
void ListLanguages() {
    constexpr std::string_view kPrefix = "lang_";
    for (const std::string& name : assets().objectNames(kPrefix)) {
        std::string code = name.substr(kPrefix.size());
        if (lang::IsPlainCode(code)) {
            Game::externalLangs.push_back(std::move(code));
        } else {
            reportSkipped(assets().objectFile(name),
                          "its name gives no plain language code (1 to 16 letters, digits, - and _), so it is not "
                          "offered");
        }
    }
}

std::optional<std::string> NoLanguage(const std::string& file) {
    const std::filesystem::path path(file);
    if (path.stem().string().starts_with("lang_") && toLowerCase(path.extension().string()) == ".json") return {};
    return "lang/ holds only language files, named lang_ and the language's code, such as lang_de.json";
}

std::optional<std::string> NoPackSheet(const std::string& file) {
    const std::filesystem::path path(file);
    const std::string extension = toLowerCase(path.extension().string());
    const bool page = extension == ".png" || extension == ".jpg" || extension == ".jpeg";
    std::string sheet = path.stem();
    // The registry takes X_atlas.xml, as it takes X.xml, for the description of the sheet X, and packs made so load.
    if (constexpr std::string_view kAtlas = "_atlas"; extension == ".xml" && sheet.ends_with(kAtlas)) {
        sheet.resize(sheet.size() - kAtlas.size());
    }
    if ((page || extension == ".xml") && DynamicAtlas::IsPackSheet(sheet)) return {};
    return "textures/ holds only the sheets of a texture pack, named after the game's own, such as txtr_main.png and "
           "txtr_main.xml";
}

std::optional<std::string> NoTrack(const std::string& file) {
    const std::filesystem::path path(file);
    if (path.extension() != ".mp3") return "music/ holds only tracks, .mp3 files with the extension in lower case";
    if (EffectsSound::IsOwn(path.stem().string())) return "it has the name of one of the game's own sounds";
    return {};
}

/// What each of the player's folders is for. Nothing else is read from them, so that none of their files takes the
/// place of the game's own data, sounds or pictures, which the registry would let a later file of a name do.
const struct {
    const char* name;
    std::optional<std::string> (*refusal)(const std::string& file);
} kPlayerFolders[] = {
    {"lang", NoLanguage},
    {"textures", NoPackSheet},
    {"music", NoTrack},
};

}  // namespace

std::vector<Game::Atlas> GameRoot::PackVectorAtlases() {
    std::vector<Game::Atlas> atlases;
    for (const VectorAtlas& atlas : kVectorAtlases) {
        atlases.push_back(DynamicAtlas::fromClipContainer(atlas.name, atlas.scale, true));
    }
    return atlases;
}

bool GameRoot::PicturesReady() const {
    return !drawingAhead || drawingAhead->done();
}

GameRoot::GameRoot() {
    instance = this;
    PreLoad();
}

GameRoot::~GameRoot() = default;

void GameRoot::PreLoad() {
    // With no packs to wait for, the pictures are drawn while the rest loads.
    if (!TexturePacksOn()) drawingAhead = LoadVectorSprites();
    assets().enqueuePack("preload_asset");
    assets().loadQueue([this] { ShowLogo(); });
}

void GameRoot::ShowLogo() {
    logoEnd = bus.on(Events::LogoShowEnd, [this] {
        logoEnd.reset();
        Game::MAIN_SPRITES = assets().atlas("main");
        loading = add<loadScreen>();
        QueueAssets();
        assets().loadQueue([this] { CompleteStartUp(); },
                           [this](double progress) { loading->SetPercent(toInt(progress * 100)); });
    });
    add<logoScreen>();
}

/// A later file replaces an earlier one of its name: translated quests the English ones, and the player's files those
/// that their folders are for.
void GameRoot::QueueAssets() {
    const SettingsData& settings = Game::save_settings->_settings;
    if (settings.graphics_planets_displ == 1) assets().enqueuePack("menuExtraAsset");
    assets().enqueuePack("world_asset");
    assets().enqueue("sounds");
    assets().enqueuePack("galaxyMap2");
    assets().enqueue(".");
    if (settings.lang != "en") assets().enqueue("questsen");
    assets().enqueue("quests" + settings.lang);
    for (const auto& folder : kPlayerFolders) {
        assets().enqueuePlayerFolder(engine::files::dataPath(folder.name), folder.refusal);
    }
}

void GameRoot::CompleteStartUp() {
    Game::HELP_SPRITES = assets().atlas("help");
    if (!drawingAhead) drawingAhead = LoadVectorSprites();
    loading->Destroy();
    loading = nullptr;

    const auto registered = [](const std::string& name) {
        return lang::File{assets().object(name), assets().objectFile(name)};
    };
    const nlohmann::json ownEnglish = OwnEnglishIfReplaced();
    lang::Init(registered, {ownEnglish.is_null() ? nullptr : &ownEnglish, assets().path(kOwnEnglish)});
    BuildCatalogues();
    DBs::LoadDB();
    ArenaLevels::Init();
    LoadQuests();
    ListLanguages();
    StartGame();
}

void GameRoot::StartGame() {
    const SettingsData& settings = Game::save_settings->_settings;
    sound = std::make_unique<SoundLite>();
    Game::SoundManager = sound.get();
    sound->SetVolumes(settings.sound_master, settings.sound_effects, settings.sound_music);
    if (!Main::PAUSE_GLOBAL) ApplyFrameRate();

    guarded("the title's backdrop", [this] { titleBackdrop = add<MainMenuBG>(); });
    LoadingScreen::LoadUniverse = [this] { LoadUniverse(std::exchange(SaveSlotsScreen::selectedSave, nullptr)); };
    LoadingScreen::Opening = [] {
        for (const Game::Atlas& atlas : VectorAtlasesShown(Shown::InFlight)) atlas->bringBack();
        assets().drawAhead(GalaxyMapView::PicturesOnOpening());
    };
    titleMenu = add<MainMenu>();
    sound->PlayMenuMusic();
    sound->LoadExternalMusic();
    // The title is up: the loaded pictures that share pages go to the card while it stands, and what the world shows is
    // drawn and kept packed, what few runs show last.
    if (!engine::Engine::current().atlasPagesWhenShown()) {
        // But for help's, which go to the card when help may be asked for.
        drawingAhead->add(assets().sharedPages({"help"}));
        drawingAhead->add(VectorAtlasesShown(Shown::InFlight), true);
        drawingAhead->add(VectorAtlasesShown(Shown::Rarely), true);
        DrawLandingAhead(*drawingAhead);
    }
    drawingAhead->handPagesEachFrame();
    // And the galaxy's pictures are read, once the title is on the screen, for the chart that a game starts with.
    engine::later([] { engine::later([] { GalaxyMap::ReadChartPicturesAhead(engine::assets().path(".")); }); });
    services = std::make_unique<GameServicesSession>();
    if (Game::GameService) ServeViewsOf(*Game::GameService, serviceViews);
}

/// The registry's statics would otherwise outlive the window that their textures belong to.
void GameRoot::disposing() {
    ForgetLanding();
    drawingAhead.reset();
    DestroyPlanetUniverse();
    PlanetParticlesManager::ReleasePool();
    if (universe) universe->Destroy();
    disposeChildren();
    universe = nullptr;
    dialogBoard = nullptr;
    galaxyMap.reset();
    services.reset();
    Game::SoundManager = nullptr;
    sound.reset();
    Game::keyboard = nullptr;
    Game::MAIN_SPRITES = Game::HELP_SPRITES = Game::VECTOR_SPRITES_LANDING = nullptr;
    for (const VectorAtlas& atlas : kVectorAtlases) *atlas.field = nullptr;
    instance = nullptr;
}
