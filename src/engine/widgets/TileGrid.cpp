/*
 * Lays the tiles out as one wide strip of pages and slides that strip behind a clip. `arrange`
 * works out the page width and count and gives `motion_` its limit; drags, the wheel and the dots
 * then only steer `motion_`, and `showOffset` turns its offset into the strip's position and the
 * highlighted dot. Page numbers depend on the last layout, which is why `pageCount` and `showPage`
 * validate first.
 */
#include "engine/widgets/TileGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Buttons.h"

namespace engine {

namespace {

constexpr int kColumns = 3;
// Decides how many rows fit; the tiles then stretch to share the height, so they are usually
// taller.
constexpr double kShortestTile = 56;
constexpr double kTileMargin = 3;
constexpr double kWidestPicture = 80;
constexpr double kDotsHeight = theme::kControlHeight;
/// A fling counts as having gone on for this long when the page to snap to is chosen.
constexpr double kFlingSeconds = 0.4;
constexpr double kOtherDotsAlpha = 0.3;

Ref<Control> makeTile(const TileGrid::Item& item, Font font) {
    auto tile = makeRef<LayoutGroup>(Layout::column(2, Align::Justify, Align::Center), 4);
    tile->setBackground(theme::plate(theme::Plate::Row));
    if (item.texture) {
        const auto picture = tile->add<Image>(item.texture);
        // Shrinks to fit 80 by 28 but never enlarges: a picture of 160 by 40 gets min(1, 0.5, 0.7)
        // = 0.5.
        picture->setScale(std::min({1.0, kWidestPicture / picture->width(), kShortestTile / 2 / picture->height()}));
    }
    TextFormat format = theme::text(HAlign::Center, theme::kTitleSize, kWhite);
    format.font = font;
    tile->add<Label>(item.label, format, Label::Fit::Shrink);
    return tile;
}

}  // namespace

TileGrid::TileGrid(Font font)
    : font_(font), pages_(add<Control>()), dots_(add<LayoutGroup>(Layout::row(0, Align::Center))) {
    setPercentHeight(100);
    onTouch([this](TouchEvent& event) { follow(event); });
    onFrame([this](double seconds) {
        if (motion_.advance(seconds)) showOffset();
    });
}

void TileGrid::setItems(const std::vector<Item>& items) {
    pages_->disposeChildren();
    for (const Item& item : items) pages_->addChild(makeTile(item, font_));
}

int TileGrid::pageCount() {
    validate();
    return dots_->numChildren();
}

int TileGrid::page() const {
    // The offset is clamped before it is rounded, so the result stays a real page even if the
    // offset lies past an end. At a width of 300, an offset of 460 is page 2.
    return static_cast<int>(std::lround(std::clamp(motion_.offset(), 0.0, motion_.limit()) / pageWidth_));
}

void TileGrid::showPage(int index) {
    // Until the first layout `pageWidth_` is only 1, and the target would be wrong.
    validate();
    motion_.glideTo(index * pageWidth_);
}

Size TileGrid::measureContent(double) {
    return {kColumns * kWidestPicture, kShortestTile + kDotsHeight};
}

void TileGrid::arrange(const Rect& content) {
    const double pageHeight = content.height - kDotsHeight;
    const int rows = std::max(1, static_cast<int>(pageHeight / kShortestTile));
    const int perPage = rows * kColumns;
    // Rounds up, so 10 tiles at 9 a page make 2 pages; an empty grid still has one page and one
    // dot.
    const int count = std::max(1, (pages_->numChildren() + perPage - 1) / perPage);
    pageWidth_ = std::max(1.0, content.width);

    const Size cell{pageWidth_ / kColumns, pageHeight / rows};
    for (int i = 0; i < pages_->numChildren(); ++i) {
        // Columns count on across pages. With 6 tiles a page, tile 7 gets column 1 * 3 + 1 = 4 and
        // row 1 / 3 = 0, the middle of the second page's top row.
        const int column = i / perPage * kColumns + i % kColumns;
        const int row = i % perPage / kColumns;
        placeNode(*pages_->childAt(i), {column * cell.width + kTileMargin, row * cell.height + kTileMargin,
                                        cell.width - 2 * kTileMargin, cell.height - 2 * kTileMargin});
    }
    pages_->place({content.x, content.y, count * pageWidth_, pageHeight});
    // Dots are remade only for a new count, so an ordinary layout keeps the existing buttons.
    if (count != dots_->numChildren()) makeDots(count);
    dots_->place({content.x, content.y + pageHeight, content.width, kDotsHeight});
    setClip(content);
    motion_.setLimit((count - 1) * pageWidth_);
    showOffset();
}

// The grid keeps its touches to itself: the screen around it does not scroll.
void TileGrid::follow(TouchEvent& event) {
    event.stopPropagation();
    if (event.wheel() != 0) {
        // Counts from the destination, not the current offset, so quick turns of the wheel add up
        // during a glide.
        motion_.glideTo((std::round(motion_.destination() / pageWidth_) + (event.wheel() < 0 ? 1 : -1)) * pageWidth_);
    } else if (motion_.follow(event, *this, &Point::x)) {
        // The cap of half a page keeps a fling from skipping pages: at a width of 300, offset 100
        // and velocity 500, 200 is cut to 150, and 250 / 300 rounds to page 1.
        const double fling = std::clamp(motion_.velocity() * kFlingSeconds, -pageWidth_ / 2, pageWidth_ / 2);
        motion_.glideTo(std::round((motion_.offset() + fling) / pageWidth_) * pageWidth_);
    }
    showOffset();
}

void TileGrid::makeDots(int count) {
    dots_->disposeChildren();
    for (int i = 0; i < count; ++i) {
        const auto dot = dots_->add<Pressable>(Layout::row(0, Align::Center));
        dot->name = "page" + std::to_string(i + 1);
        dot->addChild(theme::glyph(theme::Glyph::Dot, theme::kAccent));
        dot->triggered.connect([this, i] { showPage(i); });
    }
}

void TileGrid::showOffset() {
    pages_->x = contentBox().x - motion_.offset();
    for (int i = 0; i < dots_->numChildren(); ++i) dots_->childAt(i)->setAlpha(i == page() ? 1 : kOtherDotsAlpha);
}

}  // namespace engine
