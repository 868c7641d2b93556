/*
 * Measures and arranges nested boxes on demand. A change runs up the chain of parent controls,
 * clearing remembered sizes and setting needsArrange_. Later validate climbs to the outermost
 * control, which takes its own measured size, and resize works back down through arrange and
 * place. The stage's validating signal, painting and reading bounds all start that pass, and
 * controls that are unmarked and keep their size are skipped.
 */
#include "engine/widgets/Control.h"

#include <algorithm>

#include "engine/display/Painter.h"
#include "engine/display/Stage.h"

namespace engine {

namespace {

constexpr size_t kRememberedMeasures = 4;

// A null node gives null, which ends the walks up through parentControl.
Control* asControl(DisplayObject* node) {
    return dynamic_cast<Control*>(node);
}

}  // namespace

void Control::setWidth(double value) {
    // The first call counts as a change whatever the value, since an empty optional equals no
    // number.
    if (std::exchange(setWidth_, value) != value) invalidate();
}

void Control::setHeight(double value) {
    if (std::exchange(setHeight_, value) != value) invalidate();
}

void Control::setMinSize(Size size) {
    minSize_ = size;
    invalidate();
}

void Control::setPercentWidth(double percent) {
    percent_.width = percent;
    invalidate();
}

void Control::setPercentHeight(double percent) {
    percent_.height = percent;
    invalidate();
}

void Control::setPadding(const Insets& padding) {
    padding_ = padding;
    invalidate();
}

void Control::setBackground(Ref<Quad> background) {
    background_ = std::move(background);
    // The background has no part in measuring, so it takes the last size at once and needs no new
    // layout.
    if (background_) background_->setSize(size_.width, size_.height);
}

void Control::setBackground(Color color, double alpha) {
    setBackground(makeRef<Quad>(1, 1, color));
    background_->setAlpha(alpha);
}

// The width is capped by the limit, even against the minimum; the height is not. With a limit of
// 100, sides of 24 and a minimum of 72, content 50 wide gives 74; with a limit of 60 the answer is
// at most 60.
Size Control::measure(double widthLimit) {
    if (setWidth_ && setHeight_) return {*setWidth_, *setHeight_};
    const double limit = setWidth_.value_or(widthLimit);
    for (const auto& [knownLimit, size] : measured_) {
        if (knownLimit == limit) return size;
    }

    const double sides = padding_.left + padding_.right;
    const Size content = measureContent(std::max(0.0, limit - sides));
    const Size size{setWidth_.value_or(std::min(limit, std::max(minSize_.width, content.width + sides))),
                    setHeight_.value_or(std::max(minSize_.height, content.height + padding_.top + padding_.bottom))};
    // The oldest answer makes room.
    if (measured_.size() == kRememberedMeasures) measured_.erase(measured_.begin());
    measured_.emplace_back(limit, size);
    return size;
}

void Control::place(const Rect& box) {
    const Size size{setWidth_.value_or(box.width), setHeight_.value_or(box.height)};
    // A control with a set width of 60 in a box 100 wide starts 20 from its left edge.
    setPosition(box.x + (box.width - size.width) / 2, box.y + (box.height - size.height) / 2);
    placed_ = true;
    resize(size);
}

void Control::invalidate() {
    // Every ancestor has to be marked, because resize returns early at an unmarked one of
    // unchanged size and would not reach this control.
    for (Control* control = this; control; control = control->parentControl()) {
        control->measured_.clear();
        control->needsArrange_ = true;
    }
}

void Control::rearrange() {
    // The remembered sizes stay, so measuring again costs nothing.
    for (Control* control = this; control; control = control->parentControl()) control->needsArrange_ = true;
}

void Control::validate() {
    if (Control* outer = parentControl()) {
        // Only the outermost control may choose its own size; the others get theirs from the one
        // around them.
        outer->validate();
    } else if (needsArrange_ && !arranging_) {
        resize(measure());
    }
}

void Control::resize(Size size) {
    if (!needsArrange_ && size == size_) return;
    size_ = size;
    // Cleared before `arrange`, so that a change made during it marks the control again. Meanwhile
    // arranging_ keeps validate from starting a second pass inside this one.
    needsArrange_ = false;
    if (background_) background_->setSize(size.width, size.height);

    arranging_ = true;
    arrange(contentBox());
    // A child that `arrange` does not place takes the size that it likes.
    for (const auto& child : children()) {
        Control* control = asControl(child);
        // A child placed in an earlier pass keeps that size, and only one never placed is
        // measured.
        if (control && control->needsArrange_) control->resize(control->placed_ ? control->size_ : control->measure());
    }
    arranging_ = false;
}

Rect Control::contentBox() const {
    return {padding_.left, padding_.top, std::max(0.0, size_.width - padding_.left - padding_.right),
            std::max(0.0, size_.height - padding_.top - padding_.bottom)};
}

Rect Control::boundsUnder(const Matrix& matrix) const {
    // The pending layout is a cache that any reader may fill.
    const_cast<Control*>(this)->validate();
    return matrix.apply(Rect{0, 0, size_.width, size_.height});
}

DisplayObject* Control::hitTest(Point local) {
    if (!visible || !touchable || !admits(local)) return nullptr;
    if (DisplayObject* child = Container::hitTest(local)) return child;
    return Rect{0, 0, size_.width, size_.height}.contains(local) ? this : nullptr;
}

void Control::paint(Painter& painter) {
    // Catches a change made after the stage's validating signal.
    if (needsArrange_) validate();
    if (background_) painter.paint(*background_, background_->transform());
    Container::paint(painter);
}

void Control::addedToStage() {
    // One subscription at the outermost control is enough, since its pass reaches the marked
    // controls inside.
    if (!parentControl()) validation_ = stage().validating.on([this] { validate(); });
    // The flag is set before the call, so being put on the stage again does not repeat it.
    if (!std::exchange(initialized_, true)) initialize();
}

void Control::removedFromStage() {
    validation_.reset();
}

Control* Control::parentControl() const {
    return asControl(parent());
}

Size measureNode(DisplayObject& node, double widthLimit) {
    if (Control* control = asControl(&node)) return control->measure(widthLimit);
    const Rect bounds = node.bounds();
    return {bounds.width, bounds.height};
}

void placeNode(DisplayObject& node, const Rect& box) {
    if (Control* control = asControl(&node)) return control->place(box);
    // Works from the bounds, because a node's origin need not be its corner. Bounds centred on
    // (10, 10) and a box centred on (50, 30) move the node by (40, 20).
    const Point shift = box.center() - node.bounds().center();
    node.setPosition(node.x + shift.x, node.y + shift.y);
}

}  // namespace engine
