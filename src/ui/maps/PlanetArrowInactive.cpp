#include "ui/maps/PlanetArrowInactive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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

/// Where `lines` would stand after `step`.
engine::Rect Moved(const engine::Rect& lines, engine::Point step) {
    return {lines.x + step.x, lines.y + step.y, lines.width, lines.height};
}

bool Meets(const engine::Rect& lines, const engine::Rect& place) {
    return !place.empty() && !lines.intersected(place.inflated(kGap)).empty();
}

/// The shorter move that takes `lines` off `place`, up or down or else sideways, on the side of the screen's centre
/// (the arrow's origin), so that a run of such moves ends in the open middle. A move that lands on none of `places`
/// goes before one that lands on another, so that two neighbours do not hand the lines back and forth, and none may
/// leave the screen.
engine::Point StepOff(const engine::Rect& lines, const engine::Rect& place, std::span<const engine::Rect> places) {
    const engine::Rect clear = place.inflated(kGap);
    const engine::Point middle = clear.center();
    const engine::Point vertical{0, middle.y < 0 ? clear.bottom() - lines.y : clear.y - lines.bottom()};
    const engine::Point sideways{middle.x < 0 ? clear.right() - lines.x : clear.x - lines.right(), 0};
    const auto onScreen = [&lines](engine::Point step) {
        const engine::Rect moved = Moved(lines, step);
        return moved.x >= -screen::width / 2.0 && moved.right() <= screen::width / 2.0 &&
               moved.y >= -screen::height / 2.0 && moved.bottom() <= screen::height / 2.0;
    };
    const auto inTheOpen = [&](engine::Point step) {
        return std::ranges::none_of(places,
                                    [&](const engine::Rect& other) { return Meets(Moved(lines, step), other); });
    };
    const bool verticalFirst = std::abs(vertical.y) <= std::abs(sideways.x);
    const std::array steps = verticalFirst ? std::array{vertical, sideways} : std::array{sideways, vertical};
    for (const engine::Point step : steps) {
        if (onScreen(step) && inTheOpen(step)) return step;
    }
    for (const engine::Point step : steps) {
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
    // The arrow itself is passed as the rest are: a step off a button beside it must not lead onto it.
    std::vector<engine::Rect> places(taken.begin(), taken.end());
    places.push_back(arrow->bounds());
    // Each step leaves one place behind; a step may lead onto another, so there are a few more tries than places.
    for (size_t tries = 0; tries < 2 * places.size(); ++tries) {
        const auto met =
            std::ranges::find_if(places, [&lines](const engine::Rect& place) { return Meets(lines, place); });
        if (met == places.end()) break;
        const engine::Point step = StepOff(lines, *met, places);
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
