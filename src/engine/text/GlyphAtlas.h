// Draws glyphs, each rasterised for the size at which it appears on the screen and kept in one texture, so that all
// text shares a batch. When the texture is full it starts afresh. The Engine owns it.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/display/GpuTexture.h"
#include "engine/text/Typefaces.h"

namespace engine {

class Painter;

class GlyphAtlas {
public:
    /// How the glyphs of one text are drawn under the painter's present transform.
    struct Sizing {
        Sizing(const Matrix& toPixels, double fontSize);

        /// The font size that is rasterised, in half pixels.
        int halfPixels;
        /// The text's units for each pixel of a bitmap.
        double unitsPerPixel;
        /// Bitmaps can be laid pixel on pixel.
        bool aligned;
    };

    GlyphAtlas();

    /// `pen` is on the baseline, in the units of the object being painted.
    void paint(Painter& painter, const Sizing& sizing, const Glyph& glyph, Point pen, Color color);

private:
    struct Entry {
        /// In pixels from the pen; empty for a blank.
        Rect rect;
        Rect uv;
    };
    const Entry& entry(Painter& painter, const Glyph& glyph, int halfPixels, int phase);
    Entry store(Painter& painter, const GlyphBitmap& bitmap);

    Ref<GpuTexture> texture_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

/// The running engine's.
GlyphAtlas& glyphAtlas();

}  // namespace engine
