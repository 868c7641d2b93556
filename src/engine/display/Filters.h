// Effects on the finished picture of an object and its children: `object->setFilter(makeRef<PixelateFilter>(8, 8))`.
// Their fields may be changed at any time. Lengths are in the units of the filtered object's parent.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/display/Batcher.h"
#include "engine/display/Texture.h"

namespace engine {

class DisplayObject;
class Painter;
struct FilterArea;

class Filter : public RefCounted {
public:
    /// False while the filter would change nothing; the object is then drawn as if it had none.
    virtual bool active() const { return true; }
    /// Paints the object through the filter.
    virtual void paint(Painter& painter, DisplayObject& object, const FilterArea& area) const = 0;
};

enum class Channel : std::uint8_t { Red, Green, Blue, Alpha };

/// Output (x, y) takes the source at (x + (A - 128) strengthX / 256, y + (B - 128) strengthY / 256), where A and B
/// are the map's channels there. Outside the map nothing moves.
class DisplacementFilter : public Filter {
public:
    DisplacementFilter(Ref<Texture> map, Channel channelX, Channel channelY, double strengthX, double strengthY);

    Ref<Texture> map;
    Channel channelX;
    Channel channelY;
    double strengthX;
    double strengthY;
    /// The map's top-left corner, from the top-left corner of the object's bounds.
    double mapX = 0;
    double mapY = 0;
    double mapScaleX = 1;
    double mapScaleY = 1;

    bool active() const override;
    void paint(Painter& painter, DisplayObject& object, const FilterArea& area) const override;
};

/// Shows the object in blocks; at a size of 1 or less it is off.
class PixelateFilter : public Filter {
public:
    explicit PixelateFilter(double sizeX = 1, double sizeY = 1) : sizeX(sizeX), sizeY(sizeY) {}

    double sizeX;
    double sizeY;

    bool active() const override { return sizeX > 1 || sizeY > 1; }
    void paint(Painter& painter, DisplayObject& object, const FilterArea& area) const override;
};

/// Paints the object in coarser pixels and stretches the picture smoothly back over it. For soft things shown far
/// above their pictures' size, such as clouds, which come out the same to within a shade at a fraction of the cost
/// of filling every pixel. What multiplies is painted as it is.
class CoarseFilter : public Filter {
public:
    explicit CoarseFilter(double detail = 0) : detail(detail) {}

    /// The size of the finest detail that the object shows, such as a pixel of its pictures. A coarse pixel is a
    /// whole number of the surface's, up to two thirds of this size; below two it is off.
    double detail;

    bool active() const override { return detail > 0; }
    void paint(Painter& painter, DisplayObject& object, const FilterArea& area) const override;
};

/// Lights the object around a point and lets it fall into darkness at `radius` from it.
class SpotlightFilter : public Filter {
public:
    explicit SpotlightFilter(double centerX = 0.5, double centerY = 0.5, double radius = 0)
        : centerX(centerX), centerY(centerY), radius(radius) {}

    /// Fractions of the object's bounds.
    double centerX;
    double centerY;
    double radius;
    double red = 1;
    double green = 1;
    double blue = 1;

    /// The light that it casts over a rectangle of pixels.
    Spotlight lightOver(const Rect& pixels) const;
    void paint(Painter& painter, DisplayObject& object, const FilterArea& area) const override;
};

}  // namespace engine
