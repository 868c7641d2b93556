// A text broken into lines of placed glyphs, in the units of its font size. It does not depend on the scale at which
// it is drawn. A TextField keeps one until its text or format changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Typefaces.h"

namespace engine {

struct TextLayout {
    struct PlacedGlyph {
        const Glyph* glyph = nullptr;
        /// From the start of its line.
        double x = 0;
        std::optional<Color> color;
    };
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        double width = 0;
    };

    /// Lines are broken at `wrapWidth`, when there is one.
    TextLayout(std::string_view text, const TextFormat& format, bool markup, std::optional<double> wrapWidth);

    /// Never empty.
    std::vector<Line> lines;
    /// Without markup.
    std::string plainText;
    Point size;
    /// From the top of a line to its baseline, and to the top of the next.
    double ascent = 0;
    double lineStep = 0;
};

/// Whether a line may end between two characters: at a blank, after a hyphen, and between two Chinese characters,
/// save where that would strand punctuation at the start or the end of a line.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
