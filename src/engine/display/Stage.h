// The root of the display tree, measured in UI units. The Engine owns it.
#pragma once

#include <string>
#include <vector>

#include "engine/display/Color.h"
#include "engine/display/Container.h"

namespace engine {

/// The two white lights that fall on every lit image. While `on` is false those images are drawn plain.
struct Lights {
    bool on = false;
    /// The direction in which the directional light travels: radians, clockwise from straight up.
    double rotation = 0;
    double brightness = 1;
    double ambientBrightness = 1;
};

/// A piece of text that the player can see, and its rectangle on the stage.
struct VisibleText {
    DisplayObject* object = nullptr;
    std::string text;
    Rect bounds;
};

class Stage : public Container {
public:
    Stage();

    double stageWidth() const { return size_.x; }
    double stageHeight() const { return size_.y; }
    void setStageSize(double newWidth, double newHeight) { size_ = {newWidth, newHeight}; }

    Color color = 0x000000;
    Lights lights;

    /// Sent before hit tests and before drawing: the moment for lazy layout to catch up.
    Signal<> validating;
    void validate();

    /// What a finger at that point would touch: the stage itself where there is nothing else.
    DisplayObject* objectAt(Point point);
    /// The texts of all shown objects in drawing order, including those scrolled out of view or covered.
    std::vector<VisibleText> visibleTexts();

private:
    Point size_;
};

/// The running engine's stage.
Stage& stage();

}  // namespace engine
