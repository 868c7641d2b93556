/*
 * Keeps a number within two bounds and shows it as a bar, a slider or a stepper. Changes from
 * touches, held buttons and code all go through `setValue`, which clamps, asks for a new layout
 * and then emits `changed`. The bar and the slider draw themselves from `fraction` during that
 * layout, whereas the stepper updates its label from the signal.
 */
#include "engine/widgets/Ranges.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

using theme::Plate;

namespace {

constexpr double kNaturalWidth = 130;
constexpr double kBarHeight = 9;
/// A shorter fill would be narrower than its own corners.
constexpr double kShortestFill = 4;

constexpr double kTrackHeight = 7;
constexpr Size kThumb{13, 22};
/// How far from its middle the thumb can be grabbed, and how far a finger slides along the track to take it along.
constexpr double kThumbReach = 16;
constexpr double kSlideThreshold = 4;

constexpr double kStepperButtonWidth = 40;
constexpr double kFirstRepeatSeconds = 0.35;
constexpr double kRepeatSeconds = 0.05;

Ref<Image> makeFill() {
    auto fill = theme::plate(Plate::Fill);
    fill->setColor(theme::kAccent);
    return fill;
}

void stretch(Quad& quad, const Rect& box) {
    quad.setPosition(box.x, box.y);
    quad.setSize(box.width, box.height);
}

}  // namespace

// Starts at the minimum so that `setValue` has a valid old value to compare with.
RangeControl::RangeControl(double minimum, double maximum, double value)
    : minimum_(minimum), maximum_(std::max(minimum, maximum)), value_(minimum) {
    setValue(value);
}

void RangeControl::setValue(double value) {
    // NaN becomes the minimum, because `std::clamp` would let it through, and as it never equals
    // itself it would count as a change every time.
    const double clamped = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
    // The new value is stored before the signal goes out, so a handler reads it from `value`, and
    // one that sets the same value again ends here.
    if (std::exchange(value_, clamped) == clamped) return;
    rearrange();
    changed.emit(clamped);
}

void RangeControl::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    // Needed even if the value stays, since `setValue` then returns early although the fraction
    // has changed: 5 is half of 0..10 but a quarter of 0..20.
    rearrange();
    setValue(value_);
}

double RangeControl::fraction() const {
    // An empty range counts as 0, which avoids a division by zero.
    return maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
}

ProgressBar::ProgressBar(double minimum, double maximum, double value)
    : RangeControl(minimum, maximum, value), fill_(makeFill()) {
    setBackground(theme::plate(Plate::Track));
    setPadding(1);
    addChild(fill_);
}

Size ProgressBar::measureContent(double) {
    return {kNaturalWidth, kBarHeight};
}

void ProgressBar::arrange(const Rect& content) {
    // Hidden at zero, where the shortest fill would still show 4 units.
    fill_->visible = fraction() > 0;
    stretch(*fill_, {content.x, content.y, std::max(kShortestFill, content.width * fraction()), content.height});
}

Slider::Slider(double minimum, double maximum, double value)
    : RangeControl(minimum, maximum, value),
      track_(theme::plate(Plate::Track)),
      fill_(makeFill()),
      thumb_(theme::plate(Plate::Thumb)) {
    // Half a thumb of room on either side lets the middle of the thumb reach both ends of the
    // track.
    setPadding({0, kThumb.width / 2});
    for (const auto& part : {track_, fill_, thumb_}) addChild(part);
    onTouch([this](TouchEvent& event) { follow(event); });
}

Size Slider::measureContent(double) {
    return {kNaturalWidth, theme::kControlHeight};
}

void Slider::arrange(const Rect& content) {
    const double middle = content.center().y;
    const double filled = content.width * fraction();
    stretch(*track_, {content.x, middle - kTrackHeight / 2, content.width, kTrackHeight});
    // At zero the fill is still 4 wide, but the thumb reaches 6.5 past the start of the track and
    // covers it.
    stretch(*fill_, {content.x, track_->y, std::max(kShortestFill, filled), kTrackHeight});
    stretch(*thumb_, {content.x + filled - kThumb.width / 2, middle - kThumb.height / 2, kThumb.width, kThumb.height});
}

// A finger that lands beside the thumb and moves up or down is left to scroll the list that the slider lies in.
void Slider::follow(TouchEvent& event) {
    const Touch* touch = event.touch(*this);
    if (!touch || touch->phase == TouchPhase::Stationary) return;
    const double x = touch->locationIn(*this).x;
    if (touch->phase == TouchPhase::Began) {
        // Landing only decides whether the thumb is grabbed; the value waits for a move or the
        // release.
        setDragging(std::abs(x - thumb_->bounds().center().x) <= kThumbReach);
        return;
    }

    const bool ended = touch->phase == TouchPhase::Ended;
    const bool slid = std::abs(touch->position.x - touch->start.x) > kSlideThreshold;
    // A grabbed thumb keeps following. Otherwise the finger must have slid more than 4 units
    // sideways or have been lifted, as in a tap on the track, and no scroll view around may be
    // dragging. A cancelled touch changes nothing.
    const bool takes = !touch->cancelled && (dragging_ || ((slid || ended) && !isBeingScrolled(*this)));
    setDragging(takes && !ended);
    if (!takes) return;
    // Keeps the surrounding scroll view from following the same finger. The end is let through, so
    // that the view can forget the finger it noted at the start.
    if (!ended) event.stopPropagation();
    const Rect track = contentBox();
    // A finger past either end gives a factor outside 0..1, and `setValue` clamps the result.
    setValue(std::lerp(minimum(), maximum(), (x - track.x) / track.width));
}

void Slider::setDragging(bool dragging) {
    dragging_ = dragging;
    thumb_->setColor(dragging ? theme::kAccent : kWhite);
}

Stepper::Stepper(double minimum, double maximum, double value) : RangeControl(minimum, maximum, value) {
    minus_ = makeButton(theme::Glyph::Minus, "minus", -1);
    // `this->value()` is the clamped value; the parameter of the same name may lie outside the
    // range. The label needs it here because the base constructor ran before the connection below.
    number_ = add<Label>(numberText(this->value()), theme::text(HAlign::Center, 13), Label::Fit::Shrink);
    number_->setBackground(theme::plate(Plate::Well));
    plus_ = makeButton(theme::Glyph::Plus, "plus", 1);
    changed.connect([this](double) { number_->setText(numberText(this->value())); });
    onFrame([this](double seconds) { repeat(seconds); });
}

Ref<Pressable> Stepper::makeButton(theme::Glyph glyph, const char* buttonName, int direction) {
    auto button = glyphButton(glyph, buttonName);
    button->pressedChanged.connect([this, direction](bool down) {
        heldDirection_ = down ? direction : 0;
        if (!down) return;
        // Cleared at the next press and not on release, so that `triggered` can still tell whether
        // the hold has repeated.
        repeated_ = false;
        untilRepeat_ = kFirstRepeatSeconds;
        pressed.emit();
    });
    button->triggered.connect([this, direction] {
        // A short tap steps once on release. After a hold that has repeated, the release adds no
        // further step.
        if (!repeated_) setValue(value() + direction * step);
    });
    addChild(button);
    return button;
}

void Stepper::repeat(double seconds) {
    if (heldDirection_ == 0) return;
    untilRepeat_ -= seconds;
    if (untilRepeat_ > 0) return;
    // The wait starts afresh and carries nothing over, so a long frame gives one step at most.
    // Holding gives the first step after about 0.35 seconds and further ones about 0.05 apart.
    untilRepeat_ = kRepeatSeconds;
    repeated_ = true;
    setValue(value() + heldDirection_ * step);
}

Size Stepper::measureContent(double) {
    return {4 * kStepperButtonWidth, theme::kControlHeight};
}

void Stepper::arrange(const Rect& content) {
    constexpr double kGap = 2;
    // In a narrow stepper each button takes a third. At a width of 90 the buttons get 30 each and
    // the number 90 - 2 * 32 = 26.
    const double button = std::min(kStepperButtonWidth, content.width / 3);
    minus_->place({content.x, content.y, button, content.height});
    number_->place({content.x + button + kGap, content.y, content.width - 2 * (button + kGap), content.height});
    plus_->place({content.right() - button, content.y, button, content.height});
}

}  // namespace engine
