/*
 * Keeps a text, its format and its box, and builds the layout only when something asks for what
 * depends on it. Setters that alter how lines fall go through `change`, which drops the layout;
 * the next call of `layout()` makes it again. Measuring, bounds and painting read that one layout,
 * so they agree with each other.
 */
#include "engine/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/display/Painter.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// The share of the spare room that goes before the text.
template <class Align>
double shareOf(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<int>(align) / 2.0;
}

bool followsWidth(AutoSize autoSize) {
    return autoSize == AutoSize::Width || autoSize == AutoSize::Both;
}

bool followsHeight(AutoSize autoSize) {
    return autoSize == AutoSize::Height || autoSize == AutoSize::Both;
}

/// The side of a box that measures `size` under `scale`.
double unscaled(double size, double scale) {
    // A mirrored object has a negative scale: 100 under -2 gives a side of 50. Under a scale of
    // zero the size is taken as it is.
    return std::max(0.0, scale != 0 ? size / std::abs(scale) : size);
}

}  // namespace

Font fontNamed(std::string_view name) {
    return name == "basis33" ? Font::Pixel : Font::Ui;
}

std::string laidOutPart(std::string_view text) {
    // A character has at least one byte.
    return text.size() <= kLongestText ? std::string(text) : utf8Substr(text, 0, kLongestText);
}

Point measureText(std::string_view text, const TextFormat& format) {
    return TextLayout(text, format, false, std::nullopt).size;
}

TextField::TextField(std::string text, const TextFormat& format)
    : text_(std::move(text)), format_(format), autoSize_(AutoSize::Both) {}

TextField::TextField(double width, double height, std::string text, const TextFormat& format)
    : text_(std::move(text)), format_(format), size_{width, height}, autoSize_(AutoSize::None) {}

// Defined here, where `TextLayout` is complete, as the `unique_ptr` needs to delete it.
TextField::~TextField() = default;

// An equal value keeps the layout, so setting the same text on every frame costs only a
// comparison.
template <class T>
void TextField::change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    layout_.reset();
}

void TextField::setText(std::string text) {
    change(text_, std::move(text));
}

void TextField::setFormat(const TextFormat& format) {
    change(format_, format);
}

void TextField::setFontSize(double size) {
    change(format_.size, size);
}

void TextField::setAutoSize(AutoSize autoSize) {
    change(autoSize_, autoSize);
}

void TextField::setWordWrap(bool wrap) {
    change(wordWrap_, wrap);
}

void TextField::setMarkup(bool markup) {
    change(markup_, markup);
}

void TextField::setWidth(double value) {
    change(size_.x, unscaled(value, scaleX));
}

void TextField::setHeight(double value) {
    // The height plays no part in where lines break, so the layout stays.
    size_.y = unscaled(value, scaleY);
}

// The reference holds only until the next change drops the layout.
const TextLayout& TextField::layout() const {
    if (!layout_) {
        // A width that follows the text cannot also limit it, and a width of zero sets no limit.
        const bool wraps = wordWrap_ && !followsWidth(autoSize_) && size_.x > 0;
        layout_ = std::make_unique<TextLayout>(text_, format_, markup_, wraps ? std::optional(size_.x) : std::nullopt);
    }
    return *layout_;
}

Point TextField::boxSize() const {
    return {followsWidth(autoSize_) ? layout().size.x : size_.x, followsHeight(autoSize_) ? layout().size.y : size_.y};
}

Rect TextField::textBounds() const {
    const Point size = layout().size;
    // Negative where the text is larger than its box: 140 centred in 100 starts at -20, running
    // over equally on both sides.
    const Point spare = boxSize() - size;
    return {spare.x * shareOf(format_.align), spare.y * shareOf(format_.verticalAlign), size.x, size.y};
}

int TextField::numLines() const {
    return static_cast<int>(layout().lines.size());
}

Rect TextField::boundsUnder(const Matrix& matrix) const {
    const Point size = boxSize();
    return matrix.apply(Rect{0, 0, size.x, size.y});
}

std::string_view TextField::shownText() const {
    return layout().plainText;
}

void TextField::paint(Painter& painter) {
    const Rect area = textBounds();
    // Written so that a size that is not a number is turned away too. The margin of one font size
    // leaves room for glyphs that reach beyond their lines.
    if (text_.empty() || !(format_.size > 0) || !painter.sees(area.inflated(format_.size))) return;
    const TextLayout& text = layout();
    const GlyphAtlas::Sizing sizing(painter.matrix(), format_.size);
    GlyphAtlas& atlas = glyphAtlas();
    double top = area.y;
    for (const TextLayout::Line& line : text.lines) {
        // Lines are aligned within the widest: in a box of 200 with text 100 wide, a centred line
        // of 60 starts at 50 + 20 = 70.
        const double left = area.x + (area.width - line.width) * shareOf(format_.align);
        if (painter.sees(Rect{left, top, line.width, format_.size}.inflated(format_.size))) {
            for (const auto& [glyph, offset, ownColor] : line.glyphs) {
                // The format's colour is looked up at painting, which is why `setColor` can leave
                // the layout alone.
                atlas.paint(painter, sizing, *glyph, {left + offset, top + text.ascent},
                            ownColor.value_or(format_.color));
            }
        }
        top += text.lineStep;
    }
}

}  // namespace engine
