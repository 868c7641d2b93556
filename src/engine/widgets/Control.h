// The base of all widgets: a box that knows what size it would like and arranges its content in the size it gets.
//
// Layout is lazy. A change marks the control and those around it, and the outermost one catches up before the next
// hit test or picture, or as soon as a size is read. Its whole box takes touches.
#pragma once

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Image.h"

namespace engine {

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Insets {
    constexpr Insets(double all = 0) : Insets(all, all) {}
    constexpr Insets(double vertical, double horizontal) : Insets(vertical, horizontal, vertical, horizontal) {}
    constexpr Insets(double above, double after, double below, double before)
        : top(above), right(after), bottom(below), left(before) {}

    double top, right, bottom, left;
};

inline constexpr double kUnlimited = std::numeric_limits<double>::infinity();

class Control : public Container {
public:
    /// A size set here holds against the layout around the control.
    void setWidth(double value) override;
    void setHeight(double value) override;
    bool hasSetWidth() const { return setWidth_.has_value(); }
    void setMinSize(Size size);
    /// Along a row or column, a share of the room that the other items leave; across it, a share of the whole.
    void setPercentWidth(double percent);
    void setPercentHeight(double percent);
    double percentWidth() const { return percent_.width; }
    double percentHeight() const { return percent_.height; }

    const Insets& padding() const { return padding_; }
    void setPadding(const Insets& padding);
    /// Stretched behind the whole box, with its own alpha. It is no child. Null for none.
    void setBackground(Ref<Quad> background);
    void setBackground(Color color, double alpha = 1);
    Quad* background() const { return background_; }

    /// The size that the control would like when it may be no wider than `widthLimit`.
    Size measure(double widthLimit = kUnlimited);
    /// For the control around this one: puts it into `box`, or into the middle of it where its size is set.
    void place(const Rect& box);
    /// Asks for a new layout. Only needed after resizing a child that is no control.
    void invalidate();
    /// Lays out now what is waiting for it. Call it before reading a position that a change may have moved.
    void validate();

    Rect boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;
    void paint(Painter& painter) override;

protected:
    /// Runs once, when the control is first put on the stage, hidden or not.
    virtual void initialize() {}
    /// Both work inside the padding.
    virtual Size measureContent(double /*widthLimit*/) { return {}; }
    virtual void arrange(const Rect& /*content*/) {}
    /// Asks for `arrange` again after a change that cannot alter the control's size.
    void rearrange();
    /// The padded box as last laid out.
    Rect contentBox() const;

    void addedToStage() override;
    void removedFromStage() override;
    void childrenChanged() override { invalidate(); }
    bool covers(Point local) const override { return localBounds().contains(local); }

private:
    Control* parentControl() const;
    void resize(Size size);

    std::optional<double> setWidth_;
    std::optional<double> setHeight_;
    Size minSize_;
    Size percent_;
    Size size_;
    Insets padding_;
    Ref<Quad> background_;
    /// The answers of `measure` since the last change, by width limit.
    std::vector<std::pair<double, Size>> measured_;
    Subscription validation_;
    bool needsArrange_ = true;
    bool arranging_ = false;
    bool placed_ = false;
    bool initialized_ = false;
};

/// `Control::measure` and `Control::place` for any node. One that is no control keeps its size and is centred.
Size measureNode(DisplayObject& node, double widthLimit = kUnlimited);
void placeNode(DisplayObject& node, const Rect& box);

}  // namespace engine
