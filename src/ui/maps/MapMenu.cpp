/*
 * Hosts three map screens, each routed with the ids of the other two, and supplies a root screen
 * that has only a back button.
 */
#include "ui/maps/MapMenu.h"

#include "ui/maps/MAP_BookmarksScreen.h"
#include "ui/maps/MAP_FILTER_SCREEN.h"

using engine::route;

namespace {

/// The root, on which the hidden window rests.
class MAP_Screen : public MenuScreen {
public:
    MAP_Screen() : MenuScreen("Map Menu") {}

private:
    void initialize() override { setBackButton("MenuReturn", goAway()); }
};

}  // namespace

MapMenu::MapMenu() : ScreenHost(Routes()) {
    // The reference is weak, so it does not keep the host alive; constructing another host would
    // replace it here.
    _instance = this;
    setAlpha(0.9);
}

std::vector<engine::ScreenRoute> MapMenu::Routes() {
    // clang-format off
    return {
        route<MAP_Screen>(MAP_MAIN_SCREEN_ID,           {BOOKMARKS_SCREEN_ID, FILTER_SCREEN_ID}),
        route<MAP_FILTER_SCREEN>(FILTER_SCREEN_ID,      {BOOKMARKS_SCREEN_ID, MAP_MAIN_SCREEN_ID}),
        route<MAP_BookmarksScreen>(BOOKMARKS_SCREEN_ID, {MAP_MAIN_SCREEN_ID, FILTER_SCREEN_ID}),
    };
    // clang-format on
}
