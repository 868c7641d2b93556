#include "ui/maps/PlanetArrowInactive.h"

#include <algorithm>
#include <array>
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
                              std::span<const engine::Rect> taken) {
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

namespace {

constexpr double kGap = 2;

/// The shorter move that takes `lines` off `place`, up or down or else sideways, on the side of the screen's centre
/// (the arrow's origin), so that a run of such moves ends in the open middle. None that would leave the screen.
engine::Point StepOff(const engine::Rect& lines, const engine::Rect& place) {
    const engine::Rect clear = place.inflated(kGap);
    const engine::Point middle = clear.center();
    const engine::Point vertical{0, middle.y < 0 ? clear.bottom() - lines.y : clear.y - lines.bottom()};
    const engine::Point sideways{middle.x < 0 ? clear.right() - lines.x : clear.x - lines.right(), 0};
    const auto onScreen = [&lines](engine::Point step) {
        const engine::Rect moved{lines.x + step.x, lines.y + step.y, lines.width, lines.height};
        return moved.x >= -screen::width / 2.0 && moved.right() <= screen::width / 2.0 &&
               moved.y >= -screen::height / 2.0 && moved.bottom() <= screen::height / 2.0;
    };
    const bool verticalFirst = std::abs(vertical.y) <= std::abs(sideways.x);
    for (const engine::Point step : verticalFirst ? std::array{vertical, sideways} : std::array{sideways, vertical}) {
        if (onScreen(step)) return step;
    }
    return {};
}

}  // namespace

/// Towards the corners the lines' path meets the arrow's, and a second line may be longer than the first. Controls
/// and other text are passed on the side of the screen's centre.
void PlanetArrowInactive::KeepLinesClear(bool belowArrow, std::span<const engine::Rect> taken) {
    engine::Rect lines = text->bounds();
    if (!text2->text().empty()) lines = lines.united(text2->bounds());

    engine::Point shift{std::min(0.0, screen::width / 2.0 - kGap - lines.right()), 0};
    lines.x += shift.x;
    if (const engine::Rect byArrow = arrow->bounds().inflated(kGap); !lines.intersected(byArrow).empty()) {
        shift.y = belowArrow ? byArrow.bottom() - lines.y : byArrow.y - lines.bottom();
    }
    lines.y += shift.y;
    // Each step leaves one place behind; a step may lead onto another, so there are a few more tries than places.
    for (size_t tries = 0; tries < 2 * taken.size(); ++tries) {
        const auto met = std::ranges::find_if(taken, [&lines](const engine::Rect& place) {
            return !place.empty() && !lines.intersected(place.inflated(kGap)).empty();
        });
        if (met == taken.end()) break;
        const engine::Point step = StepOff(lines, *met);
        if (step == engine::Point{}) break;
        lines.x += step.x;
        lines.y += step.y;
        shift = shift + step;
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
