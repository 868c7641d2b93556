/*
 * Follows a touch through its phases: the press is sent and darkens the picture at once, moves go
 * out as bare positions without the name, and the end restores the colour.
 */
#include "ui/kit/Button.h"

#include "engine/input/Touch.h"
#include "rules/common/Events.h"

using namespace engine;

namespace {

constexpr Color kPressedTint = 0x999999;

}  // namespace

Button::Button(std::string_view picture, std::string buttonName, const TextureAtlas& atlas)
    : Image(atlas.texture(picture)), _btnName(std::move(buttonName)) {
    name = _btnName;
    onTouch([this](TouchEvent& event) { follow(event); });
}

void Button::follow(const TouchEvent& event) {
    const Touch* touch = event.touch(*this);
    if (!touch) return;
    if (touch->phase == TouchPhase::Began) {
        SendPress(_btnName);
        setColor(kPressedTint);
    } else if (touch->phase == TouchPhase::Moved) {
        bus.emit(Events::BUTTON_MOVE_TOUCH, {touch->position.x, touch->position.y});
    } else if (touch->phase == TouchPhase::Ended) {
        setColor(kWhite);
        // A cancelled touch gets its colour back but sends no action, so a press may have no
        // matching release.
        if (!touch->cancelled) SendAction(_btnName);
    }
}
