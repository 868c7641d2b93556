// The look of the widgets: dark slate and cool blue. Its plates and glyphs are painted in code, at the display's
// resolution, when they are first asked for.
#pragma once

#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace engine::theme {

inline constexpr Color kGround = 0x333D45;
inline constexpr Color kShade = 0x0B1116;
inline constexpr Color kText = 0xEAF4FA;
inline constexpr Color kQuietText = 0x9DB2C1;
inline constexpr Color kAccent = 0x6FCBFF;

inline constexpr double kControlHeight = 30;
inline constexpr double kHeaderHeight = 42;
inline constexpr double kTextSize = 11;
inline constexpr double kTitleSize = 14;
inline constexpr double kDisabledAlpha = 0.45;

enum class Plate {
    Button,
    ButtonDown,
    Action,
    ActionDown,
    Well,
    WellFocused,
    Panel,
    Header,
    Tab,
    TabSelected,
    Row,
    RowSelected,
    Track,
    Fill,
    Thumb,
    Key,
    SpecialKey,
};

enum class Glyph { Back, Down, Check, Plus, Minus, Search, Backspace, Shift, Enter, Dot };

/// An image that takes any size and keeps its corners.
Ref<Image> plate(Plate plate);
/// A line drawing in a square of `kGlyphSize`.
Ref<Image> glyph(Glyph glyph, Color color = kText);
inline constexpr double kGlyphSize = 12;

constexpr TextFormat text(HAlign align = HAlign::Left, double size = kTextSize, Color color = kText) {
    return {.size = size, .color = color, .align = align, .verticalAlign = VAlign::Center};
}

}  // namespace engine::theme
