#include "engine/widgets/Theme.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/display/PixelBuffer.h"
#include "engine/platform/Engine.h"

namespace engine::theme {

namespace {

enum class Corners { Square, Round, Cut };

/// A fill that shades from top to bottom, inside a thin border. Colours are AARRGGBB.
struct PlateStyle {
    Corners corners;
    double cornerSize;
    Color top;
    Color bottom;
    Color border;
    /// A line along the bottom edge; 0 for none.
    Color underline;
};

// clang-format off
/// In the order of `Plate`.
constexpr PlateStyle kPlates[] = {
//   corners          size  top         bottom      border      underline
    {Corners::Cut,    6,    0xFF465E71, 0xFF304353, 0xFF6890AB, 0},           // Button
    {Corners::Cut,    6,    0xFF1B2C3A, 0xFF24506E, 0xFF8FD8FF, 0},           // ButtonDown
    {Corners::Cut,    6,    0xFF2E93CF, 0xFF1A6299, 0xFF8FD8FF, 0},           // Action
    {Corners::Cut,    6,    0xFF12456C, 0xFF1A6299, 0xFFD5F1FF, 0},           // ActionDown
    {Corners::Round,  3,    0xFF151D24, 0xFF1D2831, 0xFF4A6172, 0},           // Well
    {Corners::Round,  3,    0xFF121C25, 0xFF1A2C3A, 0xFF6FCBFF, 0},           // WellFocused
    {Corners::Cut,    9,    0xFF2A3743, 0xFF1B252E, 0xFF5C8CAD, 0},           // Panel
    {Corners::Square, 2,    0xFF161E26, 0xFF222E39, 0,          0xFF3F7FA8},  // Header
    {Corners::Square, 2,    0xFF232E37, 0xFF27333D, 0,          0xFF3B4C59},  // Tab
    {Corners::Square, 2,    0xFF2A4254, 0xFF2F5F80, 0,          0xFF6FCBFF},  // TabSelected
    {Corners::Round,  2,    0x229FD4F5, 0x169FD4F5, 0,          0},           // Row
    {Corners::Round,  2,    0xFF2A6C99, 0xFF21577E, 0xFF6FCBFF, 0},           // RowSelected
    {Corners::Round,  2,    0xFF121920, 0xFF1A242C, 0xFF465B6B, 0},           // Track
    {Corners::Round,  2,    0xFFFFFFFF, 0xFFB4B4B4, 0,          0},           // Fill
    {Corners::Round,  3,    0xFFF2FAFF, 0xFFA9CBE0, 0xFF1A6299, 0},           // Thumb
    {Corners::Round,  3,    0xFF4C6172, 0xFF3B4D5B, 0xFF5C778B, 0},           // Key
    {Corners::Round,  3,    0xFF2F4353, 0xFF263745, 0xFF466277, 0},           // SpecialKey
};
// clang-format on

constexpr double kBorderWidth = 0.9;
constexpr double kUnderlineWidth = 1.4;
/// The part of a plate that stretches, and the clear rim that lets a shaped plate's edge fade out.
constexpr double kMiddle = 12;
constexpr double kRim = 0.5;

using Stroke = std::vector<Point>;

std::vector<Stroke> strokesOf(Glyph glyph) {
    // clang-format off
    switch (glyph) {
        case Glyph::Back:      return {{{8, 2}, {4, 6}, {8, 10}}};
        case Glyph::Down:      return {{{2.5, 4.5}, {6, 8}, {9.5, 4.5}}};
        case Glyph::Check:     return {{{2, 6.5}, {5, 9.2}, {10, 3}}};
        case Glyph::Plus:      return {{{2, 6}, {10, 6}}, {{6, 2}, {6, 10}}};
        case Glyph::Minus:     return {{{2, 6}, {10, 6}}};
        case Glyph::Backspace: return {{{4.5, 2.5}, {1, 6}, {4.5, 9.5}}, {{1, 6}, {11, 6}}};
        case Glyph::Shift:     return {{{2.5, 5}, {6, 1.5}, {9.5, 5}}, {{6, 1.5}, {6, 10.5}}};
        case Glyph::Enter:     return {{{4, 4.5}, {1.5, 7}, {4, 9.5}}, {{1.5, 7}, {10.5, 7}, {10.5, 2.5}}};
        case Glyph::Search:    return {{{7.8, 7.8}, {10.8, 10.8}}};
        case Glyph::Dot:       return {};
    }
    // clang-format on
    return {};
}

double distanceToSegment(Point p, Point from, Point to) {
    const Point along = to - from;
    const Point off = p - from;
    const double t = (off.x * along.x + off.y * along.y) / (along.x * along.x + along.y * along.y);
    return distance(off, along * std::clamp(t, 0.0, 1.0));
}

/// Distances here are negative inside the shape.
double distanceToGlyph(Glyph glyph, const std::vector<Stroke>& strokes, Point p) {
    constexpr double kHalfStroke = 0.8;
    if (glyph == Glyph::Dot) return distance(p, {6, 6}) - 3.5;
    double nearest = glyph == Glyph::Search ? std::abs(distance(p, {5, 5}) - 3.6) : kGlyphSize;
    for (const Stroke& stroke : strokes) {
        for (size_t i = 1; i < stroke.size(); ++i) {
            nearest = std::min(nearest, distanceToSegment(p, stroke[i - 1], stroke[i]));
        }
    }
    return nearest - kHalfStroke;
}

/// `p` is measured from the middle of a square that reaches `half` each way.
double distanceToPlate(const PlateStyle& style, Point p, double half) {
    const Point beyond{std::abs(p.x) - half, std::abs(p.y) - half};
    const double toSquare = std::max(beyond.x, beyond.y);
    if (style.corners == Corners::Cut) {
        // The top left and bottom right corners are cut off.
        return std::max(toSquare, (std::abs(p.x + p.y) - 2 * half + style.cornerSize) / std::sqrt(2.0));
    }
    const Point corner = beyond + Point{style.cornerSize, style.cornerSize};
    const bool rounded = style.corners == Corners::Round && corner.x > 0 && corner.y > 0;
    return rounded ? corner.length() - style.cornerSize : toSquare;
}

Color mix(Color from, Color to, double amount) {
    const auto channel = [&](unsigned (*of)(Color)) {
        return static_cast<unsigned>(std::lround(of(from) * (1 - amount) + of(to) * amount));
    };
    return argb(channel(alphaOf), channel(redOf), channel(greenOf), channel(blueOf));
}

/// How much of a pixel, `pixel` units wide, a shape at that distance covers.
double coverage(double distanceToShape, double pixel) {
    return std::clamp(0.5 - distanceToShape / pixel, 0.0, 1.0);
}

Color plateColor(const PlateStyle& style, double side, Point p, double pixel) {
    const double half = side / 2;
    const double rim = style.corners == Corners::Square ? -pixel : kRim;
    const double edge = distanceToPlate(style, p - Point{half, half}, half - rim);
    Color color = mix(style.top, style.bottom, std::clamp((p.y - half) / kMiddle + 0.5, 0.0, 1.0));
    if (style.border) color = mix(style.border, color, coverage(edge + kBorderWidth, pixel));
    if (style.underline) color = mix(style.underline, color, coverage(p.y - side + kUnderlineWidth, pixel));
    return mix(rgbOf(color), color, coverage(edge, pixel));
}

/// A square picture, painted once and then kept with the assets. `colorAt` gets a point and the size of a pixel.
Ref<Texture> painted(const std::string& name, double side, const std::function<Color(Point, double)>& colorAt) {
    if (auto known = assets().findTexture(name)) return known;
    const double density = std::max(2.0, std::ceil(Engine::current().pixelsPerUnit()));
    const int pixels = static_cast<int>(side * density);
    PixelBuffer picture(pixels, pixels);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            picture.setPixel(x, y, colorAt({(x + 0.5) / density, (y + 0.5) / density}, 1 / density));
        }
    }
    auto texture = Texture::fromPixels(picture, density);
    assets().addTexture(name, texture);
    return texture;
}

}  // namespace

Ref<Image> plate(Plate plate) {
    const int index = static_cast<int>(plate);
    const PlateStyle& style = kPlates[index];
    const double corner = style.cornerSize + 1;
    const double side = 2 * corner + kMiddle;
    auto image = makeRef<Image>(painted("theme/plate" + std::to_string(index), side,
                                        [&](Point p, double pixel) { return plateColor(style, side, p, pixel); }));
    image->setNineSlice(Rect{corner, corner, kMiddle, kMiddle});
    return image;
}

Ref<Image> glyph(Glyph glyph, Color color) {
    const std::vector<Stroke> strokes = strokesOf(glyph);
    const auto colorAt = [&](Point p, double pixel) {
        return mix(kWhite, 0xFFFFFFFF, coverage(distanceToGlyph(glyph, strokes, p), pixel));
    };
    auto image = makeRef<Image>(painted("theme/glyph" + std::to_string(static_cast<int>(glyph)), kGlyphSize, colorAt));
    image->setColor(color);
    return image;
}

}  // namespace engine::theme
