/*
 * Arranges a title bar, a scrolling body and a footer. The setters swap single controls through
 * `replace`, while `arrange` measures and places the bars first and gives the scroller the height
 * that remains.
 */
#include "engine/widgets/PanelScreen.h"

#include <algorithm>

namespace engine {

namespace {

constexpr double kHeaderMargin = 8;
/// The most of the title bar that an item at its end may take.
constexpr double kItemShare = 0.3;

}  // namespace

PanelScreen::PanelScreen(std::string title)
    : scroller_(add<ScrollView>()), header_(theme::plate(theme::Plate::Header)) {
    // Added before the title, so that the title is drawn on top of the plate.
    addChild(header_);
    title_ = add<Label>(std::move(title), theme::text(HAlign::Center, theme::kTitleSize), Label::Fit::Shrink);
}

void PanelScreen::setLeftItem(Ref<Control> item) {
    replace(left_, std::move(item));
}

void PanelScreen::setRightItem(Ref<Control> item) {
    replace(right_, std::move(item));
}

void PanelScreen::setFooter(Ref<Control> footer) {
    replace(footer_, std::move(footer));
}

void PanelScreen::hideHeader() {
    header_->visible = title_->visible = false;
    rearrange();
}

// The old item is disposed, not merely taken off, so it cannot be used again. A null item just
// empties the slot.
void PanelScreen::replace(Ref<Control>& slot, Ref<Control> item) {
    if (slot) slot->dispose();
    slot = std::move(item);
    if (slot) addChild(slot);
}

// The bars run from edge to edge; the padding keeps only the body away from them and from the sides.
void PanelScreen::arrange(const Rect& content) {
    // Adding the right and bottom padding back gives the full size of the screen, as the bars are
    // placed from its corner at 0, 0.
    const Size whole{content.right() + padding().right, content.bottom() + padding().bottom};
    const double headerHeight = header_->visible ? theme::kHeaderHeight : 0;
    const double footerHeight = footer_ ? footer_->measure(whole.width).height : 0;
    if (header_->visible) arrangeHeader({0, 0, whole.width, headerHeight});
    if (footer_) footer_->place({0, whole.height - footerHeight, whole.width, footerHeight});
    // Bars higher than the content leave the body a height of zero, not a negative one.
    const double bodyHeight = std::max(0.0, content.height - headerHeight - footerHeight);
    scroller_->place({content.x, content.y + headerHeight, content.width, bodyHeight});
}

void PanelScreen::arrangeHeader(const Rect& bar) {
    header_->setSize(bar.width, bar.height);
    double reserved = 0;
    for (Control* item : {left_.get(), right_.get()}) {
        if (!item) continue;
        const Size size = item->measure(bar.width * kItemShare);
        const double itemX = item == left_ ? kHeaderMargin : bar.width - kHeaderMargin - size.width;
        item->place({itemX, (bar.height - size.height) / 2, size.width, size.height});
        // Both sides reserve the room of the wider item, which keeps the title centred in the bar.
        // In a bar 320 wide with items of 60 and 40, each side reserves 60 + 8 + 8 = 76, and the
        // title gets the 168 between.
        reserved = std::max(reserved, size.width + kHeaderMargin);
    }
    reserved += kHeaderMargin;
    title_->place({reserved, 0, std::max(0.0, bar.width - 2 * reserved), bar.height});
}

}  // namespace engine
