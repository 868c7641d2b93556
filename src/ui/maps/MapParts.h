// The pictures, texts and the sound that the maps have in common.
#pragma once

#include <string>
#include <string_view>

#include "ui/hud/HudParts.h"

namespace maps {

/// Of the system map's symbols that keep their size at every zoom.
inline constexpr double iconsScale = 0.2;

inline void PutAt(engine::DisplayObject& object, engine::Point point) {
    object.setPosition(point.x, point.y);
}

/// A picture about its centre. It takes no touches.
Ref<engine::Image> CenteredImage(Ref<engine::Texture> picture, double scale = 1);
/// The same, of the atlas of map symbols.
Ref<engine::Image> Symbol(std::string_view picture, double scale = 1);
/// Console text in a box that follows it; `size` is before the language's own addition.
Ref<engine::TextField> Caption(std::string words, int size, engine::Color color = engine::kWhite);

void PlaySelectionSound();

}  // namespace maps
