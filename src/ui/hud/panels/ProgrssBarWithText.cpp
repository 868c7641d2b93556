/*
 * Builds one list row out of stacked pictures and a label, then resizes its fills as values
 * arrive. The constructor lays everything out at full width, and SetValue scales the fills from
 * that width. A finished tap runs TargetShownShip, which works on the two ships that the row's
 * holder has put into the public references.
 */
#include "ui/hud/panels/ProgrssBarWithText.h"

#include "engine/input/Touch.h"
#include "rules/common/Events.h"
#include "ui/hud/HudParts.h"
#include "world/ships/Ship.h"

using namespace engine;

namespace {

constexpr double kSecondBarShift = 6;
constexpr double kBulbWidth = 3;

}  // namespace

ProgrssBarWithText::ProgrssBarWithText(int fullWidth, int lines, bool bulb) : maxValue(fullWidth) {
    const Rect first{0, hud::kLabelledBarTop, static_cast<double>(fullWidth), hud::kBarHeight};
    if (lines > 1) {
        const Rect second{0, first.y + kSecondBarShift, first.width, first.height};
        AddBar("barBG", second);
        img2 = AddBar("barWhite", second);
    }
    if (bulb) img3 = AddBar("barWhite", {-kBulbWidth, first.y, kBulbWidth, first.height});
    text = hud::TextLine(fullWidth, hud::ConsoleFormat(hud::kSmallestFontSize, kWhite, HAlign::Right));
    addChild(text);
    AddBar("barBG", first);
    img = AddBar(img2 ? "barWhite" : "barOrange", first);

    // Measured last, while both fills still have their full width, so the tap area does not shrink
    // when the values fall.
    const auto touch_bg = AddBar("pixelDirtGreen", {0, 0, width(), height()});
    touch_bg->setAlpha(0);
    touch_bg->touchable = true;
    onTouch([this](TouchEvent& event) {
        if (event.touch(*this, TouchPhase::Ended)) TargetShownShip();
    });
}

void ProgrssBarWithText::SetValue(std::string label, double fraction, double fraction2, Color color) {
    text->setText(std::move(label));
    // With a full width of 80, a fraction of 0.25 makes the fill 20 wide.
    img->setWidth(maxValue * fraction);
    img->setColor(color);
    if (img2) img2->setWidth(maxValue * fraction2);
}

void ProgrssBarWithText::SetBulb(Color color) {
    if (img3) img3->setColor(color);
}

Ref<Image> ProgrssBarWithText::AddBar(std::string_view picture, const Rect& place) {
    auto bar = hud::Bar(picture, place);
    addChild(bar);
    return bar;
}

void ProgrssBarWithText::TargetShownShip() const {
    // Both references are weak and can go empty after the row was filled, so they are tested at
    // the moment of the tap.
    if (!parentShip || !targetShip || !targetShip->IsAlive()) return;
    parentShip->targetObject = targetShip.get();
    bus.emit(Events::SET_ARROW_TO_OBJECT,
             ArrowTarget{targetShip->x, targetShip->y, targetShip.get(), targetShip->Name});
}
