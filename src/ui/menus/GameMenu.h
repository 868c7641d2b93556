// The host of the ship's own screens: cargo, modules, missions, fleet and the like. The world runs on behind it.
#pragma once

#include "ui/kit/ScreenHost.h"

class GameMenu : public ScreenHost {
public:
    GameMenu();

    /// The one host; null until a game is loaded.
    inline static WeakRef<GameMenu> _instance;

    // clang-format off
    static constexpr std::string_view SCREEN_MAIN_ID = "SCREEN_MAIN_ID";
    static constexpr std::string_view SCREEN_PLANET_INFO_ID = "SCREEN_PLANET_INFO_ID";
    static constexpr std::string_view SCREEN_REPAIR_MODULE_ID = "SCREEN_REPAIR_MODULE_ID";
    static constexpr std::string_view SCREEN_FLEET_ID = "SCREEN_FLEET_ID";
    static constexpr std::string_view SCREEN_DISCOVERIES_ID = "SCREEN_DISCOVERIES_ID";
    static constexpr std::string_view SCREEN_STARS_ID = "SCREEN_STARS_ID";
    static constexpr std::string_view SCREEN_PLANETS_ID = "SCREEN_PLANETS_ID";
    static constexpr std::string_view SCREEN_CARGO_ID = "SCREEN_CARGO_ID";
    static constexpr std::string_view SCREEN_OBJECTs_ID = "SCREEN_OBJECTs_ID";
    static constexpr std::string_view SCREEN_MODULES_ID = "SCREEN_MODULES_ID";
    static constexpr std::string_view SCREEN_SHIP_MISSIONS_ID = "SCREEN_SHIP_MISSIONS_ID";
    static constexpr std::string_view SCREEN_INFO_ID = "SCREEN_INFO_ID";
    static constexpr std::string_view SCREEN_DISCOVERIES_PLANETS_ID = "SCREEN_DISCOVERIES_PLANETS_ID";
    static constexpr std::string_view SCREEN_RATING_BATTLES_ID = "SCREEN_RATING_BATTLES_ID";
    // clang-format on

private:
    static std::vector<engine::ScreenRoute> Routes();
};
