/*
 * Draws a button around its own origin and turns touches on it into actions. Only the background
 * takes touches, and `Follow` translates them into `Press` and `Release` and tints the icon
 * meanwhile. Those two and `Tap` are static and know no button, so an action sent through them
 * from elsewhere leaves the tint alone.
 */
#include "ui/hud/CanvasButton.h"

#include "engine/input/Touch.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "ui/hud/HudParts.h"
#include "world/sound/SoundLite.h"

using namespace engine;

namespace {

constexpr int kRim = 4;
constexpr double kAlpha = 0.7;
constexpr double kIconShare = 0.9;
constexpr Color kPressedTint = 0xFF919191;

}  // namespace

CanvasButton::CanvasButton(std::string btnName, int size, std::string_view iconTexture, double imageScale,
                           const std::string& labelText, std::string_view style, bool sound)
    : _btnName(std::move(btnName)),
      _radius(size + kRim),
      _sound(sound),
      _imageScale(imageScale),
      _bg_Img(hud::CenteredSprite(style)) {
    setAlpha(kAlpha);
    _bg_Img->name = _btnName;
    // Measured at the picture's natural size, before any scaling. A `size` of 20 gives a radius of
    // 24, so a picture 96 wide is scaled by 48 / 96 = 0.5.
    _bg_Img->setScale(2 * _radius / _bg_Img->width());
    _bg_Img->setAlpha(kAlpha);
    _bg_Img->touchable = true;
    _bg_Img->onTouch([this](TouchEvent& event) { Follow(event); });
    addChild(_bg_Img);
    if (!labelText.empty()) AddLabel(labelText);
    if (!iconTexture.empty()) ChangeImage(iconTexture);
}

void CanvasButton::AddLabel(const std::string& labelText) {
    const auto label = makeRef<TextField>(labelText, hud::ConsoleFormat(7, kWhite, HAlign::Center));
    label->touchable = false;
    label->setAlpha(kAlpha);
    label->setPosition(-label->width() / 2, _radius + 1);

    const auto plate = hud::Sprite("textBorders");
    const Point natural{plate->width(), plate->height()};
    // The corners are a quarter of the picture in each direction and keep their size, while the
    // middle half stretches: of a width of 40, the part from 10 to 30. The size is read
    // beforehand, as `setSize` changes it.
    plate->setNineSlice(Rect{natural.x / 4, natural.y / 4, natural.x / 2, natural.y / 2});
    plate->setSize(label->width() + 5, label->height() - 1);
    plate->setPosition(-plate->width() / 2, label->y);
    plate->setAlpha(0.8);  // dark enough for a label over a white station
    // The plate goes in first, so that the label is drawn over it.
    addChild(plate);
    addChild(label);
}

void CanvasButton::ChangeImage(std::string_view texture) {
    // The old icon has to go, or it would remain under the new one.
    if (_img) _img->dispose();
    _img = hud::CenteredSprite(texture, _imageScale * kIconShare);
    // `iconColor` is read here and when a finger lifts, so assigning it does not recolour a shown
    // icon at once.
    _img->setColor(iconColor);
    addChild(_img);
}

void CanvasButton::Press(const std::string& action, bool click) {
    SendPress(action);
    // Without a sound manager the click is left out, but the action has already been sent.
    if (click && Game::SoundManager) Game::SoundManager->play_effect(EffectsSound::menuClick);
}

void CanvasButton::Release(const std::string& action) {
    SendAction(action);
}

void CanvasButton::Tap(const std::string& action) {
    Press(action);
    Release(action);
}

void CanvasButton::Follow(const TouchEvent& event) {
    for (const Touch* touch : event.touches(*_bg_Img)) {
        // Other phases are ignored, so a finger that moves away neither ends the press nor starts
        // another.
        if (touch->phase == TouchPhase::Began) {
            if (_img) _img->setColor(kPressedTint);
            Press(_btnName, _sound);
        } else if (touch->phase == TouchPhase::Ended) {
            if (_img) _img->setColor(iconColor);
            Release(_btnName);
        }
    }
}
