/*
 * Draws a translucent plate with a centred label over a dark shade, and turns touches into
 * messages on the bus. The constructor builds the parts and hands each touch event to one handler,
 * which dims the plate while it is pressed.
 */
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
/// A shade under the plate keeps the label readable over the backdrop's star.
constexpr double kShadeAlpha = 0.55;

// The outer quarters of the picture keep their shape and the middle half stretches: of a picture
// 80 wide, 20 to 60 is stretched.
Ref<Image> MakePlate(Color tint, double alpha) {
    const Ref<Texture> picture = kit::SpritePicture("sideButton");
    auto plate = makeRef<Image>(picture);
    plate->setNineSlice(Rect{picture->width() / 4, 0, picture->width() / 2, picture->height()}, kPictureScale);
    plate->setColor(tint);
    plate->setAlpha(alpha);
    return plate;
}

}  // namespace

SideButton::SideButton(std::string buttonName, std::string_view label, double buttonWidth)
    : LayoutGroup(Layout::row(0, Align::Start, Align::Justify)),
      _btnName(std::move(buttonName)),
      _bg_Img(MakePlate(kWhite, kRestingAlpha)) {
    // Reads the member, since the parameter was moved from in the initializer list.
    name = _btnName;
    touchGroup = true;
    setBackground(MakePlate(0x000000, kShadeAlpha));
    // The scale counts twice here: a picture 100 high makes a button 64 high.
    setSize(buttonWidth, _bg_Img->texture()->height() * kPictureScale * kPictureScale);
    const auto words = kit::Line(label, {.size = 12, .alpha = 0.7, .align = HAlign::Center, .capitals = true});
    append(kit::Fill(kit::OnGround(_bg_Img, kit::Row({kit::Fill(words)}, 0, {0, 20}))));
    onTouch([this](TouchEvent& event) { follow(event); });
}

void SideButton::follow(const TouchEvent& event) {
    if (event.touch(*this, TouchPhase::Began)) {
        SendPress(_btnName);
        kit::Play(EffectsSound::menuClick);
        _bg_Img->setAlpha(kPressedAlpha);
    }
    if (const Touch* touch = event.touch(*this, TouchPhase::Ended)) {
        _bg_Img->setAlpha(kRestingAlpha);
        // A cancelled touch restores the plate but sends no action.
        if (!touch->cancelled) SendAction(_btnName);
    }
}
