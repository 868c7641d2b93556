#include "ui/maps/PlanetArrowInactive.h"

#include <cmath>

#include "rules/common/Main.h"
#include "ui/maps/MapParts.h"

PlanetArrowInactive::PlanetArrowInactive()
    : arrow(hud::CenteredSprite("targetArrow", 0.6)), text(maps::Caption("", 7)), text2(maps::Caption("", 7)) {
    addChild(arrow);
    addChild(text);
    addChild(text2);
}

PlanetArrowInactive::~PlanetArrowInactive() = default;

void PlanetArrowInactive::Set(double angle, const std::string& line1, const std::string& line2, int bottomShift) {
    constexpr double kArrowInset = 7, kTextInset = 20, kLinePitch = 10;
    const double reachX = screen::width / 2.0, reachY = screen::height / 2.0 - bottomShift;
    manualPos = false;
    arrow->visible = true;
    arrow->setRotation(angle);
    arrow->setPosition((reachX - kArrowInset) * std::cos(angle), (reachY - kArrowInset) * std::sin(angle));

    // A long label is pulled further in, so that it stays on the screen at the sides.
    text->setText(line1);
    text->alignPivot(0.5, 0);
    text->setPosition((reachX - text->width() * 2 / 3) * std::cos(angle),
                      (reachY - kTextInset) * std::sin(angle) - text->height() / 2);
    text2->setText(line2);
    text2->setPosition(text->x - text->width() / 2, text->y + kLinePitch);
}

void PlanetArrowInactive::SetText(const std::string& line1, const std::string& line2) {
    manualPos = true;
    arrow->visible = false;
    text->setText(line1);
    text->alignPivot();
    text2->setText(line2);
}

void PlanetArrowInactive::SetPos(double lineX, double lineY) {
    if (manualPos) text->setPosition(lineX, lineY);
}
