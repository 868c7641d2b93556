// The in-game host of the settings, the manual saves and the gamepad bindings. Screens that the title menu shows too
// tell by `_instance` which of the two they are in.
#pragma once

#include "ui/kit/ScreenHost.h"

class SettingsMenu : public ScreenHost {
public:
    SettingsMenu();

    /// The one host; null until a game is loaded.
    inline static WeakRef<SettingsMenu> _instance;

    // clang-format off
    static constexpr std::string_view SCREEN_SETTINGS_ID = "SCREEN_SETTINGS_ID";
    static constexpr std::string_view SCREEN_SETTINGS_COMBO_ID = "SCREEN_SETTINGS_COMBO_ID";
    static constexpr std::string_view SCREEN_MANUAL_SAVES_ID = "SCREEN_MANUAL_SAVES_ID";
    static constexpr std::string_view SCREEN_GAMEPAD_ID = "SCREEN_GAMEPAD_ID";
    // clang-format on

private:
    static std::vector<engine::ScreenRoute> Routes();
};
