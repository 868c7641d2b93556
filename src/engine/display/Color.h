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

}  // namespace engine
