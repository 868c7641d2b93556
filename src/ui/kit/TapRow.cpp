/*
 * Turns touches into taps for any node, and builds list rows on that rule. `TapRow` installs
 * `OnTap` on itself only when it is given an action.
 */
#include "ui/kit/TapRow.h"

#include <cmath>

#include "engine/input/Touch.h"
#include "rules/common/globalSettings.h"

using namespace engine;

namespace kit {

namespace {

constexpr double kTouchedAlpha = 0.3;
constexpr double kShortestRow = 28;

}  // namespace

void OnTap(DisplayObject& node, Action onTap) {
    node.onTouch([&node, onTap = std::move(onTap)](TouchEvent& event) {
        const Touch* touch = event.touch(node);
        if (!touch) return;
        if (touch->phase != TouchPhase::Ended) return node.setAlpha(kTouchedAlpha);
        // The node is restored before the action runs and is not used after it, since the action
        // may redraw the list it belongs to.
        node.setAlpha(1);
        // Only vertical travel counts, so a sideways slide is still a tap, as is a shift of
        // exactly the threshold.
        const bool scrolled = std::abs(touch->position.y - touch->start.y) > globalSettings::ScrollMinShift;
        if (!scrolled && !touch->cancelled) onTap();
    });
}

TapRow::TapRow(const TextColorScreens* state, Action onTap, const Nodes& cells) : LayoutGroup(Layout::row(8), {5, 10}) {
    touchGroup = true;
    touchable = onTap != nullptr;
    setMinSize({0, kShortestRow});
    setState(state);
    append(cells);
    if (onTap) OnTap(*this, std::move(onTap));
}

Ref<TapRow> TappableRow(std::string name, const TextColorScreens* state, Action onTap, const Nodes& cells) {
    auto row = makeRef<TapRow>(state, std::move(onTap), cells);
    row->name = std::move(name);
    return row;
}

}  // namespace kit
