// The window over the galaxy map that hosts its search and filter screen and its bookmarks.
#pragma once

#include "ui/kit/ScreenHost.h"

class MapMenu : public ScreenHost {
public:
    MapMenu();

    /// The one host; null until a game is loaded.
    inline static WeakRef<MapMenu> _instance;

    // clang-format off
    static constexpr std::string_view MAP_MAIN_SCREEN_ID = "MAP_MAIN_SCREEN_ID";
    static constexpr std::string_view FILTER_SCREEN_ID = "FILTER_SCREEN_ID";
    static constexpr std::string_view BOOKMARKS_SCREEN_ID = "BOOKMARKS_SCREEN_ID";
    // clang-format on

private:
    static std::vector<engine::ScreenRoute> Routes();
};
