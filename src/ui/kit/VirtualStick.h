// The on-screen joystick. The HUD owns it and passes it the touches of its steering area; it writes `StickControl`.
#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"

class VirtualStick : public engine::Container {
public:
    VirtualStick();

    /// The control jumps under the finger. Positions are on the stage.
    void SetStart(double startX, double startY, double stickRadius, int touch);
    void Update(double fingerX, double fingerY);
    /// Lets go, and returns to the resting place.
    void End();

    int touchID = 0;
    /// The resting place.
    double initialX = 0;
    double initialY = 0;

private:
    Ref<engine::Image> knob_;
    engine::Point start_;
    double radius_ = 1;
    bool active_ = false;
};
