// From a chosen save to the running world.
#include "app/GameRoot.h"
#include "engine/platform/Engine.h"
#include "engine/widgets/SoftKeyboard.h"
#include "rules/career/MissionCard.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/save/Save.h"
#include "ui/dialog/DialogBoard.h"
#include "ui/hud/inGameUI.h"
#include "ui/maps/MapMenu.h"
#include "ui/maps/galaxy/GalaxyMapView.h"
#include "ui/maps/system/PlanetSystemMap.h"
#include "ui/menus/GameMenu.h"
#include "ui/menus/HelpMenu.h"
#include "ui/menus/SettingsMenu.h"
#include "ui/station/MarketMenu.h"
#include "world/Universe.h"
#include "world/render/Render.h"
#include "world/sound/SoundLite.h"

namespace {

void Dismiss(Ref<engine::DisplayObject>& node) {
    if (node) node->dispose();
    node = nullptr;
}

void onKeyUp(const engine::SoftKey& key) {
    bus.emit(Events::TEXTINPUT, key);
    Game::SoundManager->play_effect(EffectsSound::keyboardClick);
}

}  // namespace

void GameRoot::LoadUniverse(const Ref<Save>& save) {
    Save::MakeLive(save);
    Dismiss(titleMenu);
    Dismiss(titleBackdrop);

    Game::UpdateMarkets();
    FixOldMiningMissions(Game::save->_progress.missions);
    Game::save->_progress.CheckValidBounties();

    universe = add<Universe>();
    galaxyMap = std::make_unique<GalaxyMap>();
    AddScreens();
    // The world builds its first star system inside this call.
    galaxyMap->Init(Game::save->_player.secXf, Game::save->_player.secYf);
    if (Main::isSoftKeyboard) AddKeyboard();
    // While the load holds the loading screen, the first frame of flight is readied too, so that it comes as quickly
    // as those that follow.
    universe->RENDER->LookThroughCamera();
    engine::Engine::current().rehearse();
}

/// From the bottom up. The menus and the maps start hidden.
void GameRoot::AddScreens() {
    add<GalaxyMapView>(*galaxyMap);
    add<inGameUI>();
    add<SettingsMenu>()->visible = false;
    add<HelpMenu>()->visible = false;
    add<GameMenu>()->visible = false;
    add<MarketMenu>()->visible = false;
    add<MapMenu>()->visible = false;
    add<PlanetSystemMap>(screen::width, screen::height);
    dialogBoard = add<DialogBoard>();
}

void GameRoot::AddKeyboard() {
    constexpr double kGapBelow = 5;
    const auto keyboard = add<engine::SoftKeyboard>();
    keyboard->setWidth(screen::width_no_shifts);
    keyboard->setPosition(Main::SHIFT_LEFT, screen::height - keyboard->height() - kGapBelow - Main::SHIFT_BOTTOM);
    keyboard->visible = false;
    keyboard->keyReleased.connect(onKeyUp);
    Game::keyboard = keyboard;
}
