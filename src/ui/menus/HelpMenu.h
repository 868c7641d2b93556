// The host of the help topics and of the achievements. It rests on whichever of the two it showed last.
#pragma once

#include "engine/display/Texture.h"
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
    static bool Shown() { return _instance && _instance->visible; }
    /// The pictures of the help topics.
    static engine::Textures Pictures();

private:
    static std::vector<engine::ScreenRoute> Routes();
};
