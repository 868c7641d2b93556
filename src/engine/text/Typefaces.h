// The installed typefaces: their metrics for layout and their outlines as coverage bitmaps. It needs no window.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/TextField.h"

namespace engine {

/// A character as one face draws it. Lengths are fractions of the font size.
struct Glyph {
    std::uint8_t face = 0;
    /// Thickened here, for a face that has no bold of its own.
    bool embolden = false;
    std::uint32_t index = 0;
    double advance = 0;
};

struct LineMetrics {
    double ascent = 0;
    double height = 0;
};

/// Rows of opacity, and where their corner lies from the pen on the baseline.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

class Typefaces {
public:
    /// Opens them at the first call. Throws std::runtime_error when the UI font is not installed.
    static Typefaces& instance();

    static LineMetrics lineMetrics(Font font);
    /// From the first face that has the character.
    const Glyph& glyph(Font font, bool bold, char32_t character);
    double kerning(const Glyph& before, const Glyph& after) const;
    /// At a font size in pixels, moved right by a fraction of a pixel.
    GlyphBitmap render(const Glyph& glyph, double pixelSize, double shift);

private:
    Typefaces();
    ~Typefaces();

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
