// The named colours of texts, as ARGB. They are constants, so they can be used before anything is built.
#pragma once

#include <cstdint>

/// Colours of HUD texts.
struct TextColor {
    std::uint32_t _color;

    static const TextColor *const Blue, *const Red, *const Green, *const BlueLight;
};

/// Colours of texts on the station, mission and list screens.
struct TextColorScreens {
    std::uint32_t _color;
    const char* _background;  ///< The picture behind a row in this colour.

    static const TextColorScreens *const Blue, *const Red, *const Green, *const White, *const Gold, *const Purple;
};
