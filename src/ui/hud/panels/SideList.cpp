/*
 * Moves a list between its two resting places and keeps it hidden while it is outside the screen.
 * Sliding happens in each Update, while visibility and Tick wait for every tenth one. KeepClearOf
 * only sets a flag that overrides the destination, so the list later returns to wherever SlideIn
 * or Hide last sent it.
 */
#include "ui/hud/panels/SideList.h"

#include <optional>

#include "rules/common/Main.h"
#include "ui/hud/inGameUI.h"

namespace {

constexpr double kSlideRate = 10;  // of the way left, per second
constexpr int kFramesPerTick = 10;
constexpr double kRowOverlap = 4;

}  // namespace

SideList::SideList(int listWidth, double shownX, double hiddenX)
    : listWidth_(listWidth), shownX_(shownX), hiddenX_(hiddenX), destX(hiddenX) {
    x = hiddenX;
}

void SideList::Update(double dt) {
    x += ((aside ? hiddenX_ : destX) - x) * dt * kSlideRate;
    if (++frameCount < kFramesPerTick) return;
    frameCount = 0;
    // Easing only approaches its goal, so hiddenX_ has to lie beyond these limits for the list to
    // be switched off.
    if (x > screen::width || x < -listWidth_) {
        visible = false;
    } else if (!inGameUI::prevVis) {
        visible = true;
    }
    Tick();
}

void SideList::KeepClearOf(const engine::Rect& place) {
    std::optional<engine::Rect> rows;
    for (const Ref<ProgrssBarWithText>& row : bars) {
        if (row->visible) rows = rows ? rows->united(row->bounds()) : row->bounds();
    }
    if (!rows || place.empty() || !parent()) {
        aside = false;
        return;
    }
    // Uses the shown position, not the current x; otherwise a list that had moved aside would
    // count as clear and come straight back.
    const engine::Point corner = parent()->localToGlobal({shownX_ + rows->x, y + rows->y});
    const engine::Point across = parent()->localToGlobal({shownX_ + rows->right(), y + rows->bottom()});
    const engine::Rect standing{corner.x, corner.y, across.x - corner.x, across.y - corner.y};
    aside = !standing.intersected(place).empty();
}

Ref<ProgrssBarWithText> SideList::AddRow(int lines, bool bulb) {
    auto row = add<ProgrssBarWithText>(listWidth_, lines, bulb);
    row->y = (row->height() - kRowOverlap) * static_cast<double>(bars.size());
    bars.push_back(row);
    return row;
}
