/*
 * Gives the screen its title and a close button that leaves it.
 */
#include "ui/menus/SettingsScreen.h"

void SettingsScreen::initialize() {
    setTitle(text("SettingsHeader"));
    setCloseButton("MenuClose", goAway(), nullptr);
}
