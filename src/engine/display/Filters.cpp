/*
 * Converts each filter's settings from the parent's units into pixels through `area.toPixels`,
 * then hands the object and the resulting shader values to the painter, which does the drawing.
 * Settings are read afresh at each painting, so nothing is cached between frames.
 */
#include "engine/display/Filters.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Numbers.h"
#include "engine/display/Painter.h"

namespace engine {
namespace {

// A vector with a single 1 at the channel's place; the order of `Channel` must therefore stay red,
// green, blue, alpha.
Vec4 selectorOf(Channel channel) {
    Vec4 selector{};
    selector.at(static_cast<std::size_t>(channel)) = 1;
    return selector;
}

}  // namespace

DisplacementFilter::DisplacementFilter(Ref<Texture> map, Channel channelX, Channel channelY, double strengthX,
                                       double strengthY)
    : map(std::move(map)), channelX(channelX), channelY(channelY), strengthX(strengthX), strengthY(strengthY) {}

// `paint` relies on this: it dereferences the map, and a map scale of 0 would leave its matrix
// without an inverse.
bool DisplacementFilter::active() const {
    return map && mapScaleX != 0 && mapScaleY != 0 && (strengthX != 0 || strengthY != 0);
}

void DisplacementFilter::paint(Painter& painter, DisplayObject& object, const FilterArea& area) const {
    // Takes the unit square to the map's place in the parent; inverted below, it gives each pixel
    // its place in the map as fractions.
    const Matrix mapToParent{map->width() * mapScaleX, 0, 0, map->height() * mapScaleY, area.bounds.x + mapX,
                             area.bounds.y + mapY};
    const Matrix toMap = (area.toPixels * mapToParent).inverted();
    const Matrix shift = area.toPixels * Matrix::scaling(strengthX / 256, strengthY / 256);
    const Rect& uv = map->uv();
    // A channel strays from the middle by at most half its range, so strengths of 20 and -40 move
    // a pixel by up to 20 units along an axis.
    const double reach = std::max(std::abs(strengthX), std::abs(strengthY)) / 2 * area.toPixels.meanScale();
    painter.paintThrough(
        object, area.pixels(), reach,
        {Shading::Displaced,
         &map->gpu(),
         {vec4(toMap.a, toMap.c, toMap.tx), vec4(toMap.b, toMap.d, toMap.ty), vec4(uv.x, uv.y, uv.width, uv.height),
          selectorOf(channelX), selectorOf(channelY), vec4(shift.a, shift.b, shift.c, shift.d)}});
}

void PixelateFilter::paint(Painter& painter, DisplayObject& object, const FilterArea& area) const {
    const Rect pixels = area.pixels();
    // Each side is at least 1 before scaling, so sizes 8 and 0 give blocks of 8 by 1 units.
    const Point block = Point{std::max(sizeX, 1.0), std::max(sizeY, 1.0)} * area.toPixels.meanScale();
    painter.paintThrough(object, pixels, std::max(block.x, block.y),
                         {Shading::Pixelated, nullptr, {vec4(pixels.x, pixels.y, block.x, block.y)}});
}

void CoarseFilter::paint(Painter& painter, DisplayObject& object, const FilterArea& area) const {
    // At scale 1, a detail of 4 gives 2.67, so 2; a detail of 2 gives 1, and the object is painted
    // directly.
    const int step = toInt(std::floor(detail * area.toPixels.meanScale() * 2 / 3));
    if (step < 2) return object.paint(painter);
    painter.paintCoarse(object, area.pixels(), step);
}

Spotlight SpotlightFilter::lightOver(const Rect& pixels) const {
    constexpr double kLeastRadius = 1e-6;
    // The radius is a fraction of each side: 0.5 over 200 x 100 pixels lights an ellipse with
    // radii 100 and 50. The minimum keeps both above zero.
    return {{pixels.x + pixels.width * centerX, pixels.y + pixels.height * centerY},
            Point{pixels.width, pixels.height} * std::max(radius, kLeastRadius),
            vec4(red, green, blue)};
}

void SpotlightFilter::paint(Painter& painter, DisplayObject& object, const FilterArea& area) const {
    const Rect pixels = area.pixels();
    if (pixels.empty()) return;
    painter.paintUnder(object, lightOver(pixels));
}

}  // namespace engine
