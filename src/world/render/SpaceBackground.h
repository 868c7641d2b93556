// The still backdrop of a space scene: a noise nebula and a field of stars, drawn once from a seed into one texture
// that covers the scene and a border. It can carry a gravitational lens. The scene that shows it owns it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/display/Container.h"
#include "engine/display/Geometry.h"

namespace engine {
class DisplacementFilter;
class Image;
class RenderTexture;
}  // namespace engine

class SpaceBackground : public engine::Container {
public:
    /// In UI units; a size of 0 is the screen's.
    explicit SpaceBackground(int width = 0, int height = 0, int border = 100);

    /// Replaces the backdrop by `density` stars over a nebula that runs through `keyColours`, if there are any, in
    /// `steps` shades from each to the next. Reseeds `Rndm`. When it cannot be drawn the backdrop stays empty and a
    /// blank texture is returned.
    Ref<engine::RenderTexture> Draw(std::uint32_t seed, int density, std::span<const std::uint32_t> keyColours,
                                    int steps, double nebulaAlpha = 0.5);

    /// Bends the backdrop through a displacement map of the main atlas, until the next `Draw`.
    void SetFilter(std::string_view textureName, int shiftX = 0, int shiftY = 0);
    /// Centres the lens on a point of the screen, plus its shift.
    void SetFilterPosition(double screenX, double screenY);
    void RemoveFilter();
    /// Whether it draws every pixel of an area of its parent's once, with its picture.
    bool Covers(const engine::Rect& area) const;
    void Clear();
    void Destroy();

private:
    /// A cleared texture for the backdrop at `scale`, which it may lower; null if the card takes none.
    Ref<engine::RenderTexture> Canvas(engine::Point size, double& scale);
    void RemoveImage();

    int SizeX;
    int SizeY;
    int bgExtraBorders;
    Ref<engine::RenderTexture> _texture;
    double askedScale = 0;  ///< The scale that `_texture` was made for,
    double madeScale = 0;   ///< and the one that the card took.
    Ref<engine::Image> _img;
    Ref<engine::DisplacementFilter> displacmentFilter;
    engine::Point lensOffset;  ///< From the point given to the map's corner.
};
