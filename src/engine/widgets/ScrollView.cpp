/*
 * Shows a window on taller content and moves it by an offset that `motion_` keeps. Layout sets the
 * limit and applies a requested offset, while touches, the wheel and frames change it in between.
 * Each of these paths ends in `showOffset`, which places the content and the bar accordingly.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/widgets/Theme.h"

namespace engine {

namespace {

constexpr double kWheelNotch = 48;
constexpr double kBarWidth = 3;
constexpr double kShortestBar = 20;
constexpr double kBarAlpha = 0.55;

// Visits the scroll views among the node's ancestors, innermost first. The node itself is not
// visited.
template <class Visit>
void forEachViewAround(const DisplayObject& node, Visit visit) {
    for (Container* outer = node.parent(); outer; outer = outer->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(outer)) visit(*view);
    }
}

}  // namespace

ScrollView::ScrollView() : content_(add<LayoutGroup>()), bar_(theme::plate(theme::Plate::Fill)) {
    bar_->setColor(theme::kAccent);
    bar_->setAlpha(kBarAlpha);
    bar_->touchable = false;
    addChild(bar_);
    onTouch([this](TouchEvent& event) { follow(event); });
    onFrame([this](double seconds) {
        if (motion_.advance(seconds)) showOffset();
    });
}

void ScrollView::setScrollOffset(double offset) {
    // Held until `arrange`, because the limit may not be known yet. A later request replaces an
    // earlier one.
    requestedOffset_ = offset;
    rearrange();
}

double ScrollView::scrollOffset() {
    validate();
    return motion_.offset();
}

void ScrollView::scrollIntoView(const DisplayObject& node) {
    validate();
    const Rect box = stageTransform().inverted().apply(node.stageBounds());
    const Rect view = contentBox();
    // The smallest shift that shows the box. In a view of 0..100, a box at 120..150 gives 50 and
    // one at -30..-10 gives -30. A box too high to fit, such as 50..250, gives 50, which shows its
    // top.
    const double shift = std::min(box.y - view.y, std::max(0.0, box.bottom() - view.bottom()));
    motion_.jumpTo(motion_.offset() + shift);
    showOffset();
}

Size ScrollView::measureContent(double widthLimit) {
    return content_->measure(widthLimit);
}

void ScrollView::arrange(const Rect& content) {
    // At least the height of the view, so the limit below cannot be negative.
    const double contentHeight = std::max(content.height, content_->measure(content.width).height);
    content_->place({content.x, content.y, content.width, contentHeight});
    setClip(content);
    motion_.setLimit(contentHeight - content.height);
    // After the limit, to which `jumpTo` clamps. The request is used up, so later layouts keep the
    // current offset.
    if (const auto requested = std::exchange(requestedOffset_, std::nullopt)) motion_.jumpTo(*requested);
    showOffset();
}

void ScrollView::follow(TouchEvent& event) {
    if (event.wheel() != 0) {
        // Counts from the destination, not the present offset, so quick notches add up: three
        // downwards from the top head for 144.
        motion_.glideTo(motion_.destination() - event.wheel() * kWheelNotch);
        event.stopPropagation();
        return;
    }
    motion_.follow(event, *this, &Point::y);
    showOffset();
}

void ScrollView::showOffset() {
    const Rect view = contentBox();
    content_->y = view.y - motion_.offset();

    // Also keeps the division by the limit below away from zero.
    bar_->visible = motion_.limit() >= 1;
    if (!bar_->visible) return;
    // The bar's share of the view is the view's share of the content. A view of 200 with a limit
    // of 200 gets a bar of 100.
    const double length = std::max(kShortestBar, view.height * view.height / (view.height + motion_.limit()));
    bar_->setSize(kBarWidth, length);
    bar_->setPosition(view.right() - kBarWidth, view.y + (view.height - length) * motion_.offset() / motion_.limit());
}

void scrollIntoView(const DisplayObject& node) {
    // As inner views go first, each outer one measures the node where the inner ones have already
    // moved it.
    forEachViewAround(node, [&](ScrollView& view) { view.scrollIntoView(node); });
}

bool isBeingScrolled(const DisplayObject& node) {
    bool scrolled = false;
    forEachViewAround(node, [&](const ScrollView& view) { scrolled = scrolled || view.dragging(); });
    return scrolled;
}

}  // namespace engine
