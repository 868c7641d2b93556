// The title menu: the host of everything before a game is loaded. Loading the first game disposes it.
#pragma once

#include "ui/kit/ScreenHost.h"

class MainMenu : public ScreenHost {
public:
    MainMenu();

    /// The one host; null until start-up has ended.
    inline static WeakRef<MainMenu> _instance;

    // clang-format off
    static constexpr std::string_view MAIN_SCREEN_ID = "MAIN_SCREEN_ID";
    static constexpr std::string_view LOAD_SLOTS_SCREEN_ID = "LOAD_SLOTS_SCREEN_ID";
    static constexpr std::string_view MODS_SCREEN_ID = "MODS_SCREEN_ID";
    static constexpr std::string_view SETTINGS_SCREEN_ID = "SETTINGS_SCREEN_ID";
    static constexpr std::string_view SCREEN_GAMEPAD_ID = "SCREEN_GAMEPAD_ID";
    static constexpr std::string_view CREDITS_SCREEN_ID = "CREDITS_SCREEN_ID";
    static constexpr std::string_view LOADING_SCREEN_ID = "LOADING_SCREEN_ID";
    // clang-format on

private:
    static std::vector<engine::ScreenRoute> Routes();
};
