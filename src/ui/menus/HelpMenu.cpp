/*
 * Hosts two screens that lead to each other, and moves between them by firing an id on the active
 * one.
 */
#include "ui/menus/HelpMenu.h"

#include "engine/assets/TextureAtlas.h"
#include "rules/common/Game.h"
#include "ui/menus/help/LeadersAndAchivsScreen.h"
#include "ui/menus/help/Tutorial2Screen.h"

using engine::route;

HelpMenu::HelpMenu() : ScreenHost(Routes()) {
    _instance = this;
    // Its screens are opaque menus: what lies below them is not drawn.
    hidesSiblingsBelow = true;
}

std::vector<engine::ScreenRoute> HelpMenu::Routes() {
    // clang-format off
    return {
        route<Tutorial2Screen>(SCREEN_HELP_HEADERS_ID, {SCREEN_ACHIVES_ID}),
        route<LeadersAndAchivsScreen>(SCREEN_ACHIVES_ID, {SCREEN_HELP_HEADERS_ID}),
    };
    // clang-format on
}

// The id is looked up from the screen that shows now, and each screen lists the other but not
// itself.
void HelpMenu::Open(std::string_view id) {
    visible = true;
    if (engine::Screen* current = navigator().activeScreen()) current->fire(id);
}

// Without the atlas the list is empty.
engine::Textures HelpMenu::Pictures() {
    return Game::HELP_SPRITES ? Game::HELP_SPRITES->textures("") : engine::Textures{};
}
