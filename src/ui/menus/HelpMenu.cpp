#include "ui/menus/HelpMenu.h"

using engine::route;

HelpMenu::HelpMenu() : ScreenHost(Routes()) {
    _instance = this;
}

std::vector<engine::ScreenRoute> HelpMenu::Routes() {
    // clang-format off
    return {
        // TODO(menus): route<Tutorial2Screen>(SCREEN_HELP_HEADERS_ID, {SCREEN_ACHIVES_ID}),
        // TODO(menus): route<LeadersAndAchivsScreen>(SCREEN_ACHIVES_ID, {SCREEN_HELP_HEADERS_ID}),
    };
    // clang-format on
}

void HelpMenu::Open(std::string_view id) {
    visible = true;
    if (engine::Screen* current = navigator().activeScreen()) current->fire(id);
}
