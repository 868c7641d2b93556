// Text in the display tree, sharp at any scale. Its bounds are right as soon as it is written, and it is laid out
// again only after a change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Color.h"
#include "engine/display/DisplayObject.h"

namespace engine {

struct TextLayout;

/// Both cover Latin and Cyrillic, and fall back to a Chinese face.
enum class Font : std::uint8_t { Ui, Pixel };
/// "basis33" is the pixel font; every other name means the UI font.
Font fontNamed(std::string_view name);

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Center, Bottom };
/// Which sides of the box follow the text. With `Height` the text wraps at the set width.
enum class AutoSize : std::uint8_t { None, Width, Height, Both };

struct TextFormat {
    Font font = Font::Ui;
    double size = 12;
    /// Only the low 24 bits count.
    Color color = kWhite;
    bool bold = false;
    HAlign align = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;
    /// Extra space between lines.
    double leading = 0;
    /// Where a paragraph wraps, its last line never holds a word alone: the line before gives it its last word, where
    /// the two then fit. For a box read in one glance, as a question, whose last line a lone word would end.
    bool noLoneLastWord = false;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

class TextField : public DisplayObject {
public:
    /// A box that follows its text both ways.
    explicit TextField(std::string text = {}, const TextFormat& format = {});
    /// A fixed box with word wrap. Text that does not fit runs over; it is never cut.
    TextField(double width, double height, std::string text = {}, const TextFormat& format = {});
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    Color color() const { return rgbOf(format_.color); }
    void setColor(Color color) { format_.color = color; }
    void setFontSize(double size);

    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize);
    /// On by default; it applies only while the width is fixed.
    void setWordWrap(bool wrap);
    /// Reads <font color="#RRGGBB">, <b>, <br> and the entities of `escapeMarkup`. Off by default.
    void setMarkup(bool markup);

    /// These size the box, not the letters.
    void setWidth(double value) override;
    void setHeight(double value) override;
    /// The rectangle of the lines within the box, in the field's own units.
    Rect textBounds() const;
    int numLines() const;

    Rect boundsUnder(const Matrix& matrix) const override;
    std::string_view shownText() const override;
    void paint(Painter& painter) override;

private:
    const TextLayout& layout() const;
    Point boxSize() const;
    template <class T>
    void change(T& field, T value);

    std::string text_;
    TextFormat format_;
    Point size_;
    AutoSize autoSize_;
    bool wordWrap_ = true;
    bool markup_ = false;
    mutable std::unique_ptr<TextLayout> layout_;
};

/// No text of the game comes near this many characters: the longest, a lesson of the tutorial in Spanish, has 811.
/// Only an outside file can bring a longer one, and that is laid out only up to here, so that it costs no more than
/// the game's own.
inline constexpr std::size_t kLongestText = 10000;

/// What of a text is laid out: all of it, or its first `kLongestText` characters.
std::string laidOutPart(std::string_view text);

/// Makes outside text, such as a name from a mod, safe to put between markup.
std::string escapeMarkup(std::string_view text);
/// The width and height of a text set without wrapping.
Point measureText(std::string_view text, const TextFormat& format);

}  // namespace engine
