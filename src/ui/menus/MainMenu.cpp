/*
 * Hosts the title screens, cross-fades between them and passes two kinds of news along. The end of
 * a transition goes out on the bus as MENU_SWIPE_END, and SETTINGS_NOT_KEPT comes in from the bus
 * and is told to the player.
 */
#include "ui/menus/MainMenu.h"

#include "rules/common/Events.h"
#include "rules/common/lang.h"
#include "ui/kit/Dialogs.h"
#include "ui/menus/CreditsScreen.h"
#include "ui/menus/LoadingScreen.h"
#include "ui/menus/MainMenuScreen.h"
#include "ui/menus/SaveSlotsScreen.h"
#include "ui/menus/settings/GamePadScreen.h"
#include "ui/menus/settings/ModsScreen.h"
#include "ui/menus/settings/SettingsComboScreen.h"

using engine::route;

namespace {

constexpr double kCrossFadeSeconds = 0.3;
/// The backdrop shows faintly through every screen.
constexpr double kOpacity = 0.9;

}  // namespace

MainMenu::MainMenu() : ScreenHost(Routes(), kCrossFadeSeconds) {
    _instance = this;
    setAlpha(kOpacity);
    // `LoadingScreen` waits for this event before it starts the load, so without it the game would
    // stay on that screen.
    navigator().transitionCompleted.connect([] { bus.emit(Events::MENU_SWIPE_END); });
    // Most stores come as a screen closes, so the title tells it; in flight the message strip does.
    keep(bus.on(Events::SETTINGS_NOT_KEPT, [] { kit::Tell(text("SettingsNotKeptH"), text("SettingsNotKeptAlert")); }));
}

// The loading screen is entered from the save slots and has no way out: its list is empty, as the
// load ends this menu.
std::vector<engine::ScreenRoute> MainMenu::Routes() {
    // clang-format off
    return {
        route<MainMenuScreen>(MAIN_SCREEN_ID, {
            SETTINGS_SCREEN_ID, LOAD_SLOTS_SCREEN_ID, CREDITS_SCREEN_ID, MODS_SCREEN_ID}),
        route<SaveSlotsScreen>(LOAD_SLOTS_SCREEN_ID, {MAIN_SCREEN_ID, LOADING_SCREEN_ID}),
        route<ModsScreen>(MODS_SCREEN_ID, {MAIN_SCREEN_ID}),
        route<SettingsComboScreen>(SETTINGS_SCREEN_ID, {MAIN_SCREEN_ID, SCREEN_GAMEPAD_ID}),
        route<GamePadScreen>(SCREEN_GAMEPAD_ID, {SETTINGS_SCREEN_ID}),
        route<CreditsScreen>(CREDITS_SCREEN_ID, {MAIN_SCREEN_ID}),
        route<LoadingScreen>(LOADING_SCREEN_ID, {}),
    };
    // clang-format on
}
