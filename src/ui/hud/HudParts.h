// The pictures and texts that the HUD's widgets are put together from. None of them takes touches.
#pragma once

#include <string_view>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace hud {

inline constexpr double kBarHeight = 12;
/// How far a bar lies below the top of its label.
inline constexpr double kLabelledBarTop = 9;
/// The size of the HUD's smallest lines, the bars' labels, before the language's addition. Only the cargo-box strip,
/// narrowed to fit its gap on a 4:3 or 5:4 screen, draws its names smaller.
inline constexpr int kSmallestFontSize = 6;

/// `part` over `whole`, and 0 of nothing.
inline double Share(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

/// The console font; `size` is before the language's own addition.
engine::TextFormat ConsoleFormat(int size, engine::Color color = engine::kWhite,
                                 engine::HAlign align = engine::HAlign::Left);
/// One line in a box of that width.
Ref<engine::TextField> TextLine(double width, const engine::TextFormat& format);

/// A picture of the vector atlas.
Ref<engine::Image> Sprite(std::string_view picture);
/// The same about its centre.
Ref<engine::Image> CenteredSprite(std::string_view picture, double scale = 1);
/// A bitmap of the main atlas, stretched over a rectangle.
Ref<engine::Image> Bar(std::string_view picture, const engine::Rect& place);

}  // namespace hud
