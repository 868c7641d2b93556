#include "app/Launcher.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/Drawings.h"
#include "app/GameRoot.h"
#include "app/PlayerInput.h"
#include "app/Wiring.h"
#include "engine/audio/SoundMixer.h"
#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/display/Stage.h"
#include "engine/platform/Device.h"
#include "engine/platform/Later.h"
#include "engine/services/Config.h"
#include "engine/services/LocalGameServices.h"
#include "engine/storage/Files.h"
#include "engine/storage/ShippedFiles.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/save/CloudSave.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "ui/kit/GamePad.h"
#include "ui/kit/MissionRewardGroup.h"
#include "ui/menus/FrameRate.h"
#include "world/ships/FlightInput.h"
#include "world/sound/SoundLite.h"

namespace {

constexpr double kEdgeMargin = 2;

/// Beside the binary in a build folder, under share/ once installed, where `given` is empty. Every file that the build
/// listed is checked before the window opens: one lost or damaged by a failed copy or a full disk is named, and ends
/// the start.
std::string CheckedAssets(const std::string& given) {
    std::error_code ignored, builtFault, installedFault;
    const auto home = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const auto built = given.empty() ? home / "assets" : std::filesystem::path(given);
    const auto installed = home.parent_path() / "share/vorthane/assets";
    const bool inBuildFolder = std::filesystem::is_directory(built, builtFault);
    if (!inBuildFolder && !std::filesystem::is_directory(installed, installedFault)) {
        // Assets that are there but barred, as in a folder that this user may not enter, are not mended by building
        // or installing again.
        for (const auto& [folder, fault] : {std::pair{built, builtFault}, std::pair{installed, installedFault}}) {
            if (fault && fault != std::errc::no_such_file_or_directory && fault != std::errc::not_a_directory) {
                throw std::runtime_error(shownName(folder.string()) +
                                         ": the game's assets cannot be read: " + fault.message());
            }
        }
        // The list that an install puts beside its assets tells an install that lost them from a binary on its own.
        if (std::filesystem::exists(engine::shipped::listPath(installed), ignored)) {
            throw std::runtime_error(shownName(installed.string()) +
                                     ": the game's assets are missing; reinstall the game");
        }
        throw std::runtime_error("the game's assets are missing; they belong in " + shownName(built.string()));
    }
    std::string folder = inBuildFolder ? built : installed;
    if (const auto damage = engine::shipped::damageTo(folder)) {
        const std::string others = damage->others == 0   ? ""
                                   : damage->others == 1 ? ", and one more file"
                                                         : fmt::format(", and {} more files", damage->others);
        const char* remedy = damage->denied ? "" : inBuildFolder ? "; run ./play again" : "; reinstall the game";
        throw std::runtime_error(fmt::format("{}: {}{}{}", shownName(damage->file), damage->reason, others, remedy));
    }
    return folder;
}

/// The folder is made if need be and locked, so that a second game started on it plays without writing there.
engine::files::FolderClaim TakeDataFolder(const std::string& dataDir) {
    namespace files = engine::files;
    if (!dataDir.empty()) files::setDataFolder(dataDir);
    files::FolderClaim claim = files::claimDataFolder();
    const std::string& folder = files::dataFolder();
    if (claim.use == files::FolderUse::Unusable && folder.empty()) {
        throw std::runtime_error(
            "there is no home folder to keep the data folder in: HOME gives none, nor does the system for this user; "
            "choose a data folder with --data-dir");
    }
    if (claim.use == files::FolderUse::Unusable) {
        throw std::runtime_error(fmt::format("the data folder {} cannot be used: {}", shownName(folder), claim.reason));
    }
    if (claim.use == files::FolderUse::Unguarded) {
        reportNote(fmt::format("the data folder {} cannot be locked ({}), so a second game on it could spoil its saves",
                               shownName(folder), claim.reason));
    }
    return claim;
}

/// Told once the game services found what they still keep in their folder, which the configuration names, where that
/// folder may be written outside the data folder; the cloud save only where an upload may be made. They find it where
/// the data folder is in use or cannot be written.
void TellFolderNotSaved(const engine::files::FolderClaim& claim) {
    namespace files = engine::files;
    const std::string folder = shownName(files::dataFolder());
    const bool inUse = claim.use == files::FolderUse::InUse;
    const std::string state = inUse ? "is in use" : "cannot be written";
    const KeptWithoutDataFolder kept = ServicesKeptWithoutDataFolder().value_or(KeptWithoutDataFolder::Nothing);
    if (kept == KeptWithoutDataFolder::Nothing) {
        return reportNote(
            inUse ? fmt::format("the data folder {} is in use: {}, so this one saves nothing", folder, claim.reason)
                  : fmt::format("the data folder {} cannot be written: {}, so nothing is saved, not even "
                                "the settings; choose another folder with --data-dir",
                                folder, claim.reason));
    }
    const char* what = kept == KeptWithoutDataFolder::ProgressAndCloudSave
                           ? "achievements, best scores and the cloud save are"
                           : "achievements and best scores are";
    reportNote(
        fmt::format("the data folder {} {}: {}, so {} no game and no settings; {} still kept in the services "
                    "folder {}{}",
                    folder, state, claim.reason, inUse ? "this one saves" : "it saves", what,
                    shownName(ServicesFolder()), inUse ? "" : "; choose another folder with --data-dir"));
}

/// A draft is a file that was being written when the game was stopped: the file still holds what it held before.
/// While another game uses the data folder, a draft there may be one that it is writing.
void RemoveDrafts(engine::files::FolderUse use) {
    namespace files = engine::files;
    if (use == files::FolderUse::InUse) return;
    // Each folder by the names of the files that the game writes there, since the player's own files lie beside
    // them, as config.json does: backups in the data folder itself, saves and settings, a texture pack that the game
    // writes out, and the services' cloud save and progress, whose held drafts, of whichever game, its next store takes
    // in.
    std::vector<std::string> backups, stores;
    for (int slot = 0; slot < Save::kAutoSlots + Save::kManualSlots; ++slot) {
        stores.push_back(fmt::format("VT2_{}.store", slot));
        if (slot >= Save::kAutoSlots) backups.push_back(fmt::format("Save{}.SOL", slot - Save::kAutoSlots + 1));
    }
    stores.push_back(fmt::format("VT2_settings{}.store", SettingsSave::kSlot));
    files::removeDrafts(files::dataFolder(), backups);
    files::removeDrafts(files::dataPath(files::kSavesFolder), stores);
    files::removeDrafts(files::dataPath("textures"), {"*.png", "*.xml"});
    const std::string progress(engine::LocalGameServices::kProgressName);
    const std::string own = engine::LocalGameServices::ownProgressName();
    files::removeDrafts(ServicesFolder(), {"Vorthane0.savedgame", progress, own}, {progress, own});
}

}  // namespace

Launcher::Launcher(const LaunchOptions& options)
    : folderClaim(TakeDataFolder(options.dataDir)),
      engine({.title = "Vorthane",
              .width = options.width,
              .height = options.height,
              .fullscreen = options.fullscreen,
              .headless = options.headless,
              .atlasPagesWhenShown = options.atlasPagesWhenShown,
              .assetsFolder = CheckedAssets(options.assetsFolder),
              .icon = "vorthane.svg"}) {
    // While the assets load; a test that draws pages only when shown is spared this too.
    if (!options.atlasPagesWhenShown) engine.readyDrawings(DrawingsToReady());
    if (options.headless) engine::SoundMixer::defaultOutput = engine::SoundMixer::Output::Silent;
    engine::loadConfig(options.headless ? engine::Config{} : engine::shippedConfig());
    RemoveDrafts(folderClaim.use);

    Game::save_settings = SettingsSave::LoadSettings();
    Game::save_settings->_settings2.landscape = true;
    lang::AdoptDeviceLanguage(engine::deviceLanguage());
    FixScreenMetrics();
    engine.setKeepAwake(true);

    WireLayers();
    ListenToPlayKeys(subscriptions);
    gamePad = std::make_unique<GamePad>();
    ListenToGamepad(subscriptions);
    subscriptions += bus.on(Events::SHOW_REWARD, MissionRewardGroup::Show);
    subscriptions += bus.on(Events::SERVICES_KEPT_FOUND, [this] { TellFolderNotSaved(folderClaim); });
    subscriptions += engine.focusChanged.on([this](bool focused) { OnFocusChanged(focused); });
    root = engine::stage().add<GameRoot>();
}

Launcher::~Launcher() {
    root.get()->dispose();
}

void Launcher::run() {
    engine.run();
    engine.hideWindow();
    if (Game::SoundManager) Game::SoundManager->TurnOffSound();
    // An upload that the player sent is asked of the services in steps, each given once the last is answered on a
    // later frame: the steps still to come are given unseen, so that the cloud save is written before the game ends.
    while (Game::CloudSaves && Game::CloudSaves->Uploading()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::runLater();
    }
}

bool Launcher::started() const {
    return root->started();
}

void Launcher::FixScreenMetrics() {
    const double width = engine.pixelWidth(), height = engine.pixelHeight();
    Main::_graphics_scale = std::min(width / Main::screenWidthDefault, height / Main::screenHeightDefault) /
                            Game::save_settings->_settings2.UIScale;
    // A window has no cutouts, so every edge keeps just the plain margin.
    Main::SHIFT_TOP = Main::SHIFT_BOTTOM = Main::SHIFT_LEFT = Main::SHIFT_RIGHT = kEdgeMargin;

    screen::width = Main::screenWidth = toInt(width / Main::_graphics_scale);
    screen::height = Main::screenHeight = toInt(height / Main::_graphics_scale);
    screen::width_no_shifts = toInt(screen::width - Main::SHIFT_LEFT - Main::SHIFT_RIGHT);
    screen::minSide = std::min(screen::width, screen::height);
    screen::maxSide = std::max(screen::width, screen::height);
    engine::stage().setStageSize(screen::width, screen::height);
}

void Launcher::OnFocusChanged(bool focused) {
    Main::PAUSE_GLOBAL = !focused && Game::save_settings->_settings2.pauseInBG;
    if (focused) {
        if (Game::SoundManager) Game::SoundManager->TurnOnSound();
        ApplyFrameRate();
    } else {
        FlightInput::Release(FlightInput::Source::Key);
        if (Game::SoundManager) Game::SoundManager->TurnOffSound();
        if (Main::PAUSE_GLOBAL) engine.setFrameRate(0);
    }
}
