/*
 * Puts together the HUD's texts and pictures with touches switched off, so that they do not catch
 * a finger meant for a control. Both atlases in `Game` must be loaded before a picture is asked
 * for.
 */
#include "ui/hud/HudParts.h"

#include "engine/assets/TextureAtlas.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"

using namespace engine;

namespace hud {

TextFormat ConsoleFormat(int size, Color color, HAlign align) {
    // The language's addition goes on top of the size asked for: 7 with an addition of 2 is drawn
    // at 9.
    return {.font = fontNamed(Main::Console2_name),
            .size = static_cast<double>(size + Main::ConsoleFontSizePlus),
            .color = color,
            .align = align};
}

Ref<TextField> TextLine(double width, const TextFormat& format) {
    constexpr double kLineHeight = 16;
    auto line = makeRef<TextField>(width, kLineHeight, "", format);
    // The box has a fixed height, so a long text must not wrap into a second line.
    line->setWordWrap(false);
    line->touchable = false;
    return line;
}

Ref<Image> Sprite(std::string_view picture) {
    auto sprite = makeRef<Image>(Game::VECTOR_SPRITES->texture(picture));
    sprite->touchable = false;
    return sprite;
}

Ref<Image> CenteredSprite(std::string_view picture, double scale) {
    auto sprite = Sprite(picture);
    sprite->alignPivot();
    sprite->setScale(scale);
    return sprite;
}

Ref<Image> Bar(std::string_view picture, const Rect& place) {
    auto bar = makeRef<Image>(Game::MAIN_SPRITES->texture(picture));
    // Keeps the bitmap's edges hard when it is stretched.
    bar->smoothing = Smoothing::None;
    bar->touchable = false;
    bar->setPosition(place.x, place.y);
    bar->setSize(place.width, place.height);
    return bar;
}

}  // namespace hud
