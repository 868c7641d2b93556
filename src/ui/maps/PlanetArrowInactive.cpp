#include "ui/maps/PlanetArrowInactive.h"

#include <algorithm>
#include <cmath>
#include <utility>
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
/// Keeps a line placed beside a place from touching it through rounding.
constexpr double kClearance = 0.01;

bool Meets(const engine::Rect& lines, const engine::Rect& place) {
    return !place.empty() && !lines.intersected(place.inflated(kGap)).empty();
}

/// How far apart two rectangles are: none where they meet.
double Gap(const engine::Rect& a, const engine::Rect& b) {
    const double across = std::max({0.0, b.x - a.right(), a.x - b.right()});
    const double down = std::max({0.0, b.y - a.bottom(), a.y - b.bottom()});
    return std::hypot(across, down);
}

/// The places that `lines` may be moved to, by the one that they stand in: their own, and each beside a place, just
/// clear of it on one of its sides, in either direction or both. `screen` bounds them.
std::vector<engine::Point> Candidates(const engine::Rect& lines, std::span<const engine::Rect> places,
                                      const engine::Rect& screen) {
    std::vector<double> across{lines.x}, down{lines.y};
    for (const engine::Rect& place : places) {
        const engine::Rect clear = place.inflated(kGap + kClearance);
        across.insert(across.end(), {clear.x - lines.width, clear.right()});
        down.insert(down.end(), {clear.y - lines.height, clear.bottom()});
    }
    std::vector<engine::Point> corners;
    for (const double x : across) {
        if (x < screen.x || x + lines.width > screen.right()) continue;
        for (const double y : down) {
            if (y >= screen.y && y + lines.height <= screen.bottom()) corners.push_back({x, y});
        }
    }
    return corners;
}

}  // namespace

/// Towards the corners the lines' path meets the arrow's, and a second line may be longer than the first.
void PlanetArrowInactive::KeepLinesClear(bool belowArrow, std::span<const engine::Rect> taken) {
    engine::Rect lines = text->bounds();
    if (!text2->text().empty()) lines = lines.united(text2->bounds());

    engine::Point shift{std::min(0.0, screen::width / 2.0 - kGap - lines.right()), 0};
    lines.x += shift.x;
    if (const engine::Rect byArrow = arrow->bounds().inflated(kGap); !lines.intersected(byArrow).empty()) {
        shift.y = belowArrow ? byArrow.bottom() - lines.y : byArrow.y - lines.bottom();
    }
    lines.y += shift.y;
    // Where the lines meet a control, a line of the HUD or the ship, they go to a place where they meet none: the
    // nearest to the arrow, itself one of the places, and of those the nearest to where they stood, since lines a
    // step from their arrow with a control between are read as that control's. Only a screen full of controls leaves
    // them where they are.
    std::vector<engine::Rect> places(taken.begin(), taken.end());
    places.push_back(arrow->bounds());
    const auto clearAt = [&](engine::Point corner) {
        const engine::Rect moved{corner.x, corner.y, lines.width, lines.height};
        return std::ranges::none_of(places, [&moved](const engine::Rect& place) { return Meets(moved, place); });
    };
    if (!clearAt(lines.topLeft())) {
        const engine::Rect screenRect{-screen::width / 2.0, -screen::height / 2.0, 1.0 * screen::width,
                                      1.0 * screen::height};
        // Nearest first, so that the search ends at the first clear one. Whole units of the gap to the arrow count,
        // so that the places beside it are told apart by the move alone.
        struct Corner {
            double fromArrow;
            double moved;
            engine::Point at;
        };
        std::vector<Corner> corners;
        for (const engine::Point corner : Candidates(lines, places, screenRect)) {
            const engine::Rect moved{corner.x, corner.y, lines.width, lines.height};
            corners.push_back(
                {std::round(Gap(moved, arrow->bounds())), engine::distance(corner, lines.topLeft()), corner});
        }
        std::ranges::stable_sort(corners, [](const Corner& a, const Corner& b) {
            return std::pair{a.fromArrow, a.moved} < std::pair{b.fromArrow, b.moved};
        });
        const auto nearest = std::ranges::find_if(corners, clearAt, &Corner::at);
        if (nearest != corners.end()) shift = shift + (nearest->at - lines.topLeft());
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
