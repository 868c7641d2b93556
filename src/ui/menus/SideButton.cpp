#include "ui/menus/SideButton.h"

#include "engine/input/Touch.h"
#include "rules/common/Events.h"
#include "ui/kit/Compose.h"
#include "world/sound/EffectsSound.h"

using namespace engine;

namespace {

constexpr double kPictureScale = 0.8;
constexpr double kRestingAlpha = 0.5;
constexpr double kPressedAlpha = 0.25;

}  // namespace

SideButton::SideButton(std::string buttonName, std::string_view label, double buttonWidth)
    : LayoutGroup(Layout::row(0, Align::Center), {0, 20}), _btnName(std::move(buttonName)) {
    const Ref<Texture> picture = kit::SpritePicture("sideButton");
    const auto plate = makeRef<Image>(picture);
    plate->setNineSlice(Rect{picture->width() / 4, 0, picture->width() / 2, picture->height()}, kPictureScale);
    plate->setAlpha(kRestingAlpha);

    name = _btnName;
    touchGroup = true;
    setBackground(plate);
    setSize(buttonWidth, picture->height() * kPictureScale * kPictureScale);
    append(kit::Line(label, {.size = 12, .alpha = 0.7, .align = HAlign::Center, .capitals = true}));
    onTouch([this](TouchEvent& event) { follow(event); });
}

void SideButton::follow(const TouchEvent& event) {
    if (event.touch(*this, TouchPhase::Began)) {
        SendPress(_btnName);
        kit::Play(EffectsSound::menuClick);
        background()->setAlpha(kPressedAlpha);
    }
    if (const Touch* touch = event.touch(*this, TouchPhase::Ended)) {
        background()->setAlpha(kRestingAlpha);
        if (!touch->cancelled) SendAction(_btnName);
    }
}
