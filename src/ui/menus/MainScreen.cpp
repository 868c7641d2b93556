/*
 * Offers four buttons: two move to other screens of `GameMenu`, one opens the settings and one
 * closes the menu.
 */
#include "ui/menus/MainScreen.h"

#include "rules/common/Events.h"
#include "ui/menus/GameMenu.h"

using namespace kit;

void MainScreen::initialize() {
    // The settings are no route of this host, so the screen leaves and sends an action.
    const auto openSettings = [this] {
        leave();
        SendAction(std::string(ButtonNames::BUTTON_ACTION_SETTINGS));
    };
    setTitle(text("SystemPanelName"));
    centerBody();
    append({
        TextButton("MenuDiscoveries", goTo(GameMenu::SCREEN_DISCOVERIES_ID)),
        TextButton("MenuStatistic", goTo(GameMenu::SCREEN_INFO_ID)),
        TextButton("MenuSettings", openSettings),
        TextButton("MenuClose", goAway()),
    });
}
