#include "ui/maps/PlanetArrowInactive.h"

#include <algorithm>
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

void PlanetArrowInactive::Set(double angle, const std::string& line1, const std::string& line2, int bottomShift,
                              const engine::Rect& taken) {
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
    KeepLinesClear(std::sin(angle) < 0, taken);
}

/// Towards the corners the lines' path meets the arrow's, and a second line may be longer than the first. Other text
/// is passed on the side of the screen's centre, which is the arrow's origin.
void PlanetArrowInactive::KeepLinesClear(bool belowArrow, const engine::Rect& taken) {
    constexpr double kGap = 2;
    engine::Rect lines = text->bounds();
    if (!text2->text().empty()) lines = lines.united(text2->bounds());

    engine::Point shift{std::min(0.0, screen::width / 2.0 - kGap - lines.right()), 0};
    lines.x += shift.x;
    if (const engine::Rect byArrow = arrow->bounds().inflated(kGap); !lines.intersected(byArrow).empty()) {
        shift.y = belowArrow ? byArrow.bottom() - lines.y : byArrow.y - lines.bottom();
    }
    lines.y += shift.y;
    if (const engine::Rect byText = taken.inflated(kGap); !taken.empty() && !lines.intersected(byText).empty()) {
        shift.y += byText.y + byText.height / 2 < 0 ? byText.bottom() - lines.y : byText.y - lines.bottom();
    }
    for (engine::TextField* line : {text.get(), text2.get()}) line->setPosition(line->x + shift.x, line->y + shift.y);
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
