/*
 * Builds the host from a table that lists, for each of its four screens, the screens it may lead
 * to, and publishes itself through the shared instance pointer.
 */
#include "ui/menus/SettingsMenu.h"

#include "ui/menus/SaveInGameScreen.h"
#include "ui/menus/SettingsScreen.h"
#include "ui/menus/settings/GamePadScreen.h"
#include "ui/menus/settings/SettingsComboScreen.h"

using engine::route;

SettingsMenu::SettingsMenu() : ScreenHost(Routes()) {
    _instance = this;
    // Its screens are opaque menus: what lies below them is not drawn.
    hidesSiblingsBelow = true;
}

// Static, because the constructor calls it for the base class's argument, before this object's own
// part exists.
std::vector<engine::ScreenRoute> SettingsMenu::Routes() {
    // clang-format off
    return {
        route<SettingsScreen>(SCREEN_SETTINGS_ID, {SCREEN_SETTINGS_COMBO_ID, SCREEN_MANUAL_SAVES_ID}),
        route<SettingsComboScreen>(SCREEN_SETTINGS_COMBO_ID, {
            SCREEN_SETTINGS_ID, SCREEN_MANUAL_SAVES_ID, SCREEN_GAMEPAD_ID}),
        route<SaveInGameScreen>(SCREEN_MANUAL_SAVES_ID, {SCREEN_SETTINGS_ID, SCREEN_SETTINGS_COMBO_ID}),
        route<GamePadScreen>(SCREEN_GAMEPAD_ID, {SCREEN_SETTINGS_COMBO_ID}),
    };
    // clang-format on
}
