#include "ui/maps/PlanetArrowInactive.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "rules/common/Main.h"
#include "ui/maps/MapParts.h"

namespace {

constexpr int kLabelSize = 7;

}  // namespace

PlanetArrowInactive::PlanetArrowInactive()
    : arrow(hud::CenteredSprite("targetArrow", 0.6)),
      text(maps::Caption("", kLabelSize)),
      text2(maps::Caption("", kLabelSize)) {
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
    text->setScale(1);
    text2->setScale(1);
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

/// The places that `lines` may be moved to, by the one that they stand in: their own, and each beside a place or
/// against a side of the screen, just clear of it, in either direction or both. `screen` bounds them.
std::vector<engine::Point> Candidates(const engine::Rect& lines, std::span<const engine::Rect> places,
                                      const engine::Rect& screen) {
    std::vector<double> across{lines.x, screen.x + kGap + kClearance, screen.right() - kGap - kClearance - lines.width},
        down{lines.y};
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

/// A place for the lines, by how far it lies from their arrow and from where they stood.
struct Corner {
    double fromArrow;
    double moved;
    engine::Point at;
};

/// The place for `lines` that meets none of `places` and lies nearest to `arrow`, one of them, and of those the nearest
/// to where they stand; none on a screen full of them. Whole units of the gap to the arrow count, so that the places
/// beside it are told apart by the move alone.
std::optional<Corner> NearestClear(const engine::Rect& lines, std::span<const engine::Rect> places,
                                   const engine::Rect& arrow) {
    const engine::Rect screenRect{-screen::width / 2.0, -screen::height / 2.0, 1.0 * screen::width,
                                  1.0 * screen::height};
    std::vector<Corner> corners;
    for (const engine::Point corner : Candidates(lines, places, screenRect)) {
        const engine::Rect moved{corner.x, corner.y, lines.width, lines.height};
        corners.push_back({std::round(Gap(moved, arrow)), engine::distance(corner, lines.topLeft()), corner});
    }
    // Nearest first, so that the search ends at the first clear one.
    std::ranges::stable_sort(corners, [](const Corner& a, const Corner& b) {
        return std::pair{a.fromArrow, a.moved} < std::pair{b.fromArrow, b.moved};
    });
    const auto nearest = std::ranges::find_if(corners, [&](const Corner& corner) {
        const engine::Rect moved{corner.at.x, corner.at.y, lines.width, lines.height};
        return std::ranges::none_of(places, [&moved](const engine::Rect& place) { return Meets(moved, place); });
    });
    if (nearest == corners.end()) return std::nullopt;
    return *nearest;
}

}  // namespace

/// Towards the corners the lines' path meets the arrow's, and a second line may be longer than the first.
void PlanetArrowInactive::KeepLinesClear(bool belowArrow, std::span<const engine::Rect> taken) {
    engine::Rect lines = text->bounds();
    const bool twoLines = !text2->text().empty();
    if (twoLines) lines = lines.united(text2->bounds());

    engine::Point shift{std::min(0.0, screen::width / 2.0 - kGap - lines.right()), 0};
    lines.x += shift.x;
    if (const engine::Rect byArrow = arrow->bounds().inflated(kGap); !lines.intersected(byArrow).empty()) {
        shift.y = belowArrow ? byArrow.bottom() - lines.y : byArrow.y - lines.bottom();
    }
    lines.y += shift.y;
    // Where the lines meet a control, a line of the HUD or the ship, they go to a place where they meet none: the
    // nearest to the arrow, and of those the nearest to where they stood, since lines a step from their arrow with a
    // control between are read as that control's. Only a screen full of controls leaves them where they are.
    std::vector<engine::Rect> places(taken.begin(), taken.end());
    places.push_back(arrow->bounds());
    const auto stayShifted = [&] {
        for (engine::TextField* line : {text.get(), text2.get()})
            line->setPosition(line->x + shift.x, line->y + shift.y);
    };
    if (std::ranges::none_of(places, [&lines](const engine::Rect& place) { return Meets(lines, place); })) {
        stayShifted();
        return;
    }
    // Further from the arrow than about three of their lines, with a control between, the lines are read as another
    // thing's: where no place so near is free, as in a narrow gap between controls, they stand in one row, and then
    // as small as the HUD's smallest lines, but no smaller, before they go further.
    constexpr double kByArrow = 30;
    const double smallest = hud::ConsoleFormat(hud::kSmallestFontSize).size / hud::ConsoleFormat(kLabelSize).size;
    const engine::Rect first = text->bounds(), second = text2->bounds();
    const engine::Rect both = twoLines ? first.united(second) : first;
    const double space = first.height / 3;
    struct Arrangement {
        double scale;
        bool inRow;
    };
    std::vector<Arrangement> arrangements{{1, false}};
    if (twoLines) arrangements.insert(arrangements.end(), {{1, true}, {smallest, false}, {smallest, true}});
    std::optional<Corner> best;
    Arrangement chosen = arrangements.front();
    for (const Arrangement& arrangement : arrangements) {
        const double s = arrangement.scale;
        const engine::Rect size = arrangement.inRow ? engine::Rect{0, 0, first.width + space + second.width,
                                                                   std::max(first.height, second.height)}
                                                    : engine::Rect{0, 0, lines.width, lines.height};
        const engine::Rect here{lines.x, lines.y, size.width * s, size.height * s};
        const std::optional<Corner> found = NearestClear(here, places, arrow->bounds());
        if (found && (!best || found->fromArrow < best->fromArrow)) {
            best = found;
            chosen = arrangement;
        }
        if (best && best->fromArrow <= kByArrow) break;
    }
    if (!best) {
        stayShifted();
        return;
    }
    // Each line is set by its own corner, so that its pivot need not be known.
    const auto putAt = [](engine::TextField& line, double scale, engine::Point corner) {
        line.setScale(scale);
        const engine::Rect now = line.bounds();
        line.setPosition(line.x + corner.x - now.x, line.y + corner.y - now.y);
    };
    const double s = chosen.scale;
    const engine::Point at = best->at;
    if (chosen.inRow) {
        putAt(*text, s, at);
        putAt(*text2, s, {at.x + (first.width + space) * s, at.y});
    } else {
        putAt(*text, s, at + (first.topLeft() - both.topLeft()) * s);
        putAt(*text2, s, at + (second.topLeft() - both.topLeft()) * s);
    }
}

void PlanetArrowInactive::SetText(const std::string& line1, const std::string& line2) {
    manualPos = true;
    arrow->visible = false;
    text->setScale(1);
    text2->setScale(1);
    text->setText(line1);
    text->alignPivot();
    text2->setText(line2);
}

void PlanetArrowInactive::SetPos(double lineX, double lineY) {
    if (manualPos) text->setPosition(lineX, lineY);
}
