// The controls that hold a number between two bounds: slider, progress bar and stepper.
#pragma once

#include <optional>

#include "engine/widgets/Buttons.h"

namespace engine {

class RangeControl : public Control {
public:
    /// Sent when the value changes, be it by a finger, by code or by a narrower range.
    Signal<double> changed;

    double value() const { return value_; }
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    /// Clamps to the range.
    void setValue(double value);
    /// A maximum below the minimum counts as the minimum.
    void setRange(double minimum, double maximum);
    void setMaximum(double maximum) { setRange(minimum_, maximum); }

protected:
    RangeControl(double minimum, double maximum, double value);
    /// How far the value lies through the range, 0..1.
    double fraction() const;

private:
    double minimum_;
    double maximum_;
    double value_;
};

class ProgressBar : public RangeControl {
public:
    explicit ProgressBar(double minimum = 0, double maximum = 1, double value = 0);

    void setFillColor(Color color) { fill_->setColor(color); }

protected:
    Size measureContent(double widthLimit) override;
    void arrange(const Rect& content) override;

private:
    Ref<Image> fill_;
};

class Slider : public RangeControl {
public:
    explicit Slider(double minimum = 0, double maximum = 1, double value = 0);

protected:
    Size measureContent(double widthLimit) override;
    void arrange(const Rect& content) override;

private:
    void follow(TouchEvent& event);
    void setDragging(bool dragging);

    Ref<Image> track_;
    Ref<Image> fill_;
    Ref<Image> thumb_;
    bool dragging_ = false;
};

/// A number between a minus and a plus button (named "minus" and "plus"), which repeat while they are held.
class Stepper : public RangeControl {
public:
    explicit Stepper(double minimum = 0, double maximum = 99, double value = 0);

    /// May change while a button is held; the value does not snap to it.
    double step = 1;
    /// A finger came down on either button.
    Signal<> pressed;

protected:
    Size measureContent(double widthLimit) override;
    void arrange(const Rect& content) override;

private:
    Ref<Pressable> makeButton(theme::Glyph glyph, const char* buttonName, int direction);
    void repeat(double seconds);

    Ref<Pressable> minus_;
    Ref<Label> number_;
    Ref<Pressable> plus_;
    /// -1 or 1 while a button is held.
    int heldDirection_ = 0;
    bool repeated_ = false;
    double untilRepeat_ = 0;
};

}  // namespace engine
