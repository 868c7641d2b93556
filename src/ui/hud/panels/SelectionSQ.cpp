/*
 * Draws a bracket frame that starts too large and shrinks onto its object, with two bars that
 * follow its width. Frame must come first, since it sets the size that Update eases toward. Both
 * pass through SetSize, which moves the corners and then lays out the bars from the corners' new
 * place.
 */
#include "ui/hud/panels/SelectionSQ.h"

#include "engine/core/Numbers.h"
#include "ui/hud/HudParts.h"

using namespace engine;

namespace {

constexpr double kCloseInRate = 4;  // of the way left, per second
constexpr Point kCornerDirections[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

Ref<Image> MakeBar(Color color) {
    auto bar = hud::Sprite("selectionHullShieldBar");
    bar->scaleY = 0.25;
    bar->setColor(color);
    return bar;
}

}  // namespace

SelectionSQ::SelectionSQ() : imageHull(MakeBar(0xFF37C7E6)), imageShields(MakeBar(0xFFD2F7FF)) {
    touchable = false;
    visible = false;
    imageShields->alignPivot(1, 0);
    addChild(imageHull);
    addChild(imageShields);
    double turn = 0;
    for (auto& corner : corners_) {
        corner = hud::CenteredSprite("selectionPart", 0.35);
        corner->setAlpha(0.8);
        corner->setRotation(turn);
        addChild(corner);
        turn += kPi / 2;
    }
    SetSize(0);
}

void SelectionSQ::Frame(GameObject& object, double size) {
    tag = &object;
    tagSize = size;
    CurrSizeTemp = 1.5 * size;
    visible = true;
    SetSize(CurrSizeTemp);
}

void SelectionSQ::Update(double dt, double viewScale) {
    const double destSize = tagSize * viewScale;
    // For a target size of 100 the frame starts at 150; a step of 0.02 s takes off 50 * 4 * 0.02 =
    // 4 and leaves 146.
    CurrSizeTemp += (destSize - CurrSizeTemp) * kCloseInRate * dt;
    SetSize(CurrSizeTemp);
}

void SelectionSQ::SetHullShieldsValues(double hullShare, double shieldsShare, bool broken) {
    hull = hullShare;
    shields = shieldsShare;
    imageShields->setAlpha(broken ? 0.5 : 1);
    SetHullShieldsBarSize();
}

void SelectionSQ::SetColor(Color color) {
    for (const auto& corner : corners_) corner->setColor(color);
}

void SelectionSQ::SetSize(double size) {
    // Skips the layout while the whole-number size stays the same. currSize starts empty, so even
    // the constructor's SetSize(0) gets through.
    if (toUint(size) == currSize) return;
    currSize = toUint(size);
    for (size_t i = 0; i < corners_.size(); ++i) {
        const Point place = kCornerDirections[i] * (size / 2);
        corners_[i]->setPosition(place.x, place.y);
    }
    SetHullShieldsBarSize();
}

void SelectionSQ::SetHullShieldsBarSize() {
    // The top right corner's x is half the side. Hull grows right from the left edge and shields
    // grow left from the right edge, so two full bars meet in the middle.
    const double half = corners_[1]->x;
    const double top = -half - corners_[0]->width() - 2;
    imageHull->setPosition(-half, top);
    imageHull->setWidth(half * hull);
    imageShields->setPosition(half, top);
    imageShields->setWidth(half * shields);
}
