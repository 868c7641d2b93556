// The host of the help topics and of the achievements. It rests on whichever of the two it showed last.
#pragma once

#include "ui/kit/ScreenHost.h"

class HelpMenu : public ScreenHost {
public:
    HelpMenu();

    /// The one host; null until a game is loaded.
    inline static WeakRef<HelpMenu> _instance;

    // clang-format off
    static constexpr std::string_view SCREEN_HELP_HEADERS_ID = "SCREEN_HELP_HEADERS_ID";
    static constexpr std::string_view SCREEN_ACHIVES_ID = "SCREEN_ACHIVES_ID";
    // clang-format on

    void Open(std::string_view id) override;
    void Close() override { visible = false; }

private:
    static std::vector<engine::ScreenRoute> Routes();
};
