/*
 * Stacks two copies of one brush picture, a fixed grey one below and a tintable one multiplied
 * over it, so a new paint changes just the upper copy.
 */
#include "ui/outfitting/service/ShipPaintBrush.h"

namespace {

constexpr engine::Color kPrimer = 0xC6C6C6;
constexpr double kDefaultCoat = 0.85;

}  // namespace

ShipPaintBrush::ShipPaintBrush(double side) : ColorBrushHoverImg(kit::Icon(kit::SpritePicture("paintBrush"), side)) {
    setSize(side, side);
    touchGroup = true;
    ColorBrushHoverImg->blend = engine::Blend::Multiply;
    addChild(kit::Icon(kit::SpritePicture("paintBrush"), side, kPrimer));
    addChild(ColorBrushHoverImg);
}

void ShipPaintBrush::setColor(std::uint32_t paint) {
    ColorBrushHoverImg->setTint(engine::rgbOf(paint));
    // Zero opacity falls back to the default coat instead of hiding the colour; 128 gives 128 /
    // 256 = 0.5.
    ColorBrushHoverImg->setAlpha(engine::alphaOf(paint) > 0 ? engine::alphaOf(paint) / 256.0 : kDefaultCoat);
}
