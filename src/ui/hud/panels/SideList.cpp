#include "ui/hud/panels/SideList.h"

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
    x += (destX - x) * dt * kSlideRate;
    if (++frameCount < kFramesPerTick) return;
    frameCount = 0;
    if (x > screen::width || x < -listWidth_) {
        visible = false;
    } else if (!inGameUI::prevVis) {
        visible = true;
    }
    Tick();
}

Ref<ProgrssBarWithText> SideList::AddRow(int lines, bool bulb) {
    auto row = add<ProgrssBarWithText>(listWidth_, lines, bulb);
    row->y = (row->height() - kRowOverlap) * static_cast<double>(bars.size());
    bars.push_back(row);
    return row;
}
