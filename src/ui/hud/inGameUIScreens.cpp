// The actions that open the HUD's menus, the ship's screens and the maps.
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/galaxy/GalaxyMap.h"
#include "ui/HandOver.h"
#include "ui/hud/SlidingMenus.h"
#include "ui/hud/inGameUI.h"
#include "ui/hud/panels/Spectrum.h"
#include "ui/maps/MapMenu.h"
#include "ui/maps/system/PlanetSystemMap.h"
#include "ui/menus/GameMenu.h"
#include "ui/menus/HelpMenu.h"
#include "ui/menus/SettingsMenu.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"

using namespace ButtonNames;

namespace {

void OpenSystemMap() {
    Game::SoundManager->play_effect(EffectsSound::open3);
    PlanetSystemMap::_instance->Open();
}

void OpenFilters() {
    MapMenu::_instance->Open(MapMenu::FILTER_SCREEN_ID);
}

// Opens the same screen as BookmarkSelectedStar, but without a star. The name is static, so one
// left by an earlier call has to be cleared first; the coordinates stay as they were.
void OpenBookmarks() {
    NewBookmark::newBookmarkStarName.clear();
    MapMenu::_instance->Open(MapMenu::BOOKMARKS_SCREEN_ID);
}

// Fills the static fields before the screen opens. With no star selected it returns early, and
// neither the fields nor the screen change.
void BookmarkSelectedStar() {
    const RoutePoint* star = GalaxyMap::_instance->PointSelected;
    if (!star) return;
    NewBookmark::newBookmarkStarName = star->name;
    NewBookmark::newBookmarkStarX = star->secXf;
    NewBookmark::newBookmarkStarY = star->secYf;
    MapMenu::_instance->Open(MapMenu::BOOKMARKS_SCREEN_ID);
}

}  // namespace

// The one list of menus that exclude each other: ToggleMenu hides by it and TakenPlaces measures
// by it. A new menu left out of it would stay open beside the others.
std::array<SlidingMenu*, 6> inGameUI::Menus() const {
    return {shipMenu, portMenu, ownStationMenu, planetMenu, externalMenu, bottomMenu};
}

// The others are hidden whichever way the given menu goes, so that at most one is open afterwards.
void inGameUI::ToggleMenu(SlidingMenu& menu) {
    menu.ShowHide();
    for (SlidingMenu* other : Menus()) {
        if (other != &menu) other->Hide();
    }
}

void inGameUI::BindScreenActions() {
    On(BUTTON_ACTION_SHOW_EXTERNAL, [this] { ToggleMenu(*externalMenu); });
    On(BUTTON_ACTION_SHOW_SHIP_MENU, [this] { ToggleMenu(*shipMenu); });
    On(BUTTON_ACTION_BOTTOM_MENU, [this] { ToggleMenu(*bottomMenu); });

    // Makes the handlers that open a screen and put the ship menu away. The id is kept as a view
    // for as long as the handler lives, so its text must be a constant that outlives the binding.
    const auto shipScreen = [this](ActionName action, std::string_view id, bool closesPlanetMenu = false) {
        On(action, [this, id, closesPlanetMenu] {
            GameMenu::_instance->Open(id);
            shipMenu->Hide();
            if (closesPlanetMenu) planetMenu->Hide();
        });
    };
    shipScreen(BUTTON_SCREEN_SYSTEM_OBJECTS, GameMenu::SCREEN_OBJECTs_ID);
    shipScreen(BUTTON_SCREEN_CARGO, GameMenu::SCREEN_CARGO_ID);
    shipScreen(BUTTON_SCREEN_MISSIONS_SHIP, GameMenu::SCREEN_SHIP_MISSIONS_ID);
    shipScreen(BUTTON_SCREEN_SPECS, GameMenu::SCREEN_INFO_ID, true);
    shipScreen(BUTTON_SCREEN_FLEET_SHIP, GameMenu::SCREEN_FLEET_ID, true);
    // Not made with shipScreen, because the screen needs a live ship; without one the menu still
    // closes and nothing opens.
    On(BUTTON_SCREEN_MODULES, [this] {
        if (ShipsManager::LivePlayer()) GameMenu::_instance->Open(GameMenu::SCREEN_MODULES_ID);
        shipMenu->Hide();
    });

    // The hosts are made after the HUD, so each is looked up when it is needed.
    const auto menuScreen = [this](ActionName action, const auto* host, std::string_view id) {
        On(action, [this, host, id] {
            bottomMenu->Hide();
            (*host)->Open(id);
        });
    };
    menuScreen(BUTTON_ACTION_SETTINGS, &SettingsMenu::_instance, SettingsMenu::SCREEN_SETTINGS_COMBO_ID);
    menuScreen(BUTTON_ACTION_QUICKSAVE, &SettingsMenu::_instance, SettingsMenu::SCREEN_MANUAL_SAVES_ID);
    menuScreen(BUTTON_ACTION_HELP, &HelpMenu::_instance, HelpMenu::SCREEN_HELP_HEADERS_ID);
    menuScreen(BUTTON_ACTION_ACHIVES, &HelpMenu::_instance, HelpMenu::SCREEN_ACHIVES_ID);
}

void inGameUI::BindMapActions() {
    On(BUTTON_SCREEN_SYSTEM_OBJECTS_MAP, OpenSystemMap);
    On(BUTTON_SCREEN_GALAXY_MAP, [this] {
        GalaxyMap::visibleChange = true;
        // Sent with the filter already in force, so that listeners get its value each time this
        // action runs.
        bus.emit(Events::MARKET_MAP_FILTER_CHANGE, std::string(GalaxyMap::goodsFilter));
        spectrum->LowerQuietly();
        Game::SoundManager->play_effect(EffectsSound::open3);
    });
    // This action and the next only raise a static flag; the work is left to the code that reads
    // it.
    On(BUTTON_SCREEN_ACTION_MAP_ROUTE, [] { GalaxyMap::calcPath = true; });
    On(BUTTON_SCREEN_ACTION_MAP_ADD_POINT, [] { GalaxyMap::addPoint = true; });
    On(BUTTON_SCREEN_GALAXY_MAP_FILTERS, OpenFilters);
    On(BUTTON_SCREEN_MAP_BOOKMARKS, OpenBookmarks);
    On(BUTTON_SCREEN_MAP_BOOKMARK_ADD, BookmarkSelectedStar);
}
