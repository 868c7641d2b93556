/*
 * Draws the joystick and forwards the finger to `StickControl`. `SetStart` begins a drag, `Update`
 * follows it, and `End` puts everything back to rest.
 */
#include "ui/kit/VirtualStick.h"

#include "rules/common/Game.h"
#include "rules/input/StickControl.h"
#include "rules/save/Save.h"
#include "ui/kit/Pictures.h"

using namespace engine;

namespace {

constexpr double kRestingAlpha = 0.2;
constexpr double kActiveAlpha = 0.4;

Ref<Image> MakePart(std::string_view picture) {
    auto part = makeRef<Image>(kit::SpritePicture(picture));
    // With the pivot in the middle, position (0, 0) centres the knob on its base.
    part->alignPivot();
    part->setScale(0.5);
    return part;
}

}  // namespace

VirtualStick::VirtualStick() : knob_(MakePart("stick")) {
    touchable = false;
    setAlpha(kRestingAlpha);
    addChild(MakePart("stick_bg"));
    addChild(knob_);
}

void VirtualStick::SetStart(double startX, double startY, double stickRadius, int touch) {
    setPosition(startX, startY);
    setAlpha(kActiveAlpha);
    start_ = {startX, startY};
    radius_ = stickRadius;
    touchID = touch;
    active_ = true;
}

void VirtualStick::Update(double fingerX, double fingerY) {
    // Without a drag, each update clears the control, so no old angle lingers.
    if (!active_) {
        StickControl::Release();
        StickControl::Angle = 0;
        return;
    }
    StickControl::Drag(start_.x, start_.y, fingerX, fingerY, radius_, Game::save->_extra.drunk);
    // The knob's position is relative to the stick, which stands at the start point: an `X` of 0.5
    // and a radius of 50 move it 25 to the right.
    knob_->setPosition(StickControl::X * radius_, StickControl::Y * radius_);
}

void VirtualStick::End() {
    StickControl::Release();
    active_ = false;
    knob_->setPosition(0, 0);
    setPosition(initialX, initialY);
    setAlpha(kRestingAlpha);
}
