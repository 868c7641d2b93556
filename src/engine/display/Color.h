// Colours are 32-bit AARRGGBB. Tints and fills use the low 24 bits and take their opacity separately.
#pragma once

#include <cstdint>

namespace engine {

using Color = std::uint32_t;

inline constexpr Color kWhite = 0xFFFFFF;

constexpr unsigned alphaOf(Color color) {
    return color >> 24;
}
constexpr unsigned redOf(Color color) {
    return (color >> 16) & 0xFF;
}
constexpr unsigned greenOf(Color color) {
    return (color >> 8) & 0xFF;
}
constexpr unsigned blueOf(Color color) {
    return color & 0xFF;
}
constexpr Color rgbOf(Color color) {
    return color & 0xFFFFFF;
}
constexpr Color argb(unsigned alpha, unsigned red, unsigned green, unsigned blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

/// With red, green and blue multiplied by the alpha, as the graphics card blends them; and back.
constexpr Color premultiplied(Color color) {
    const unsigned alpha = alphaOf(color);
    const auto scale = [alpha](unsigned channel) { return (channel * alpha + 127) / 255; };
    return alpha == 255 ? color : argb(alpha, scale(redOf(color)), scale(greenOf(color)), scale(blueOf(color)));
}
constexpr Color unpremultiplied(Color color) {
    const unsigned alpha = alphaOf(color);
    if (alpha == 0 || alpha == 255) return alpha == 0 ? 0 : color;
    const auto scale = [alpha](unsigned channel) {
        return channel < alpha ? (channel * 255 + alpha / 2) / alpha : 255;
    };
    return argb(alpha, scale(redOf(color)), scale(greenOf(color)), scale(blueOf(color)));
}

/// The product of two tints.
constexpr Color multiplied(Color a, Color b) {
    return argb(0, redOf(a) * redOf(b) / 255, greenOf(a) * greenOf(b) / 255, blueOf(a) * blueOf(b) / 255);
}

}  // namespace engine
