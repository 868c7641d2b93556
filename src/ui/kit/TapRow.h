// Rows and tiles that are tapped. They fade under the finger, and a touch that travelled up or down was a scroll.
#pragma once

#include <string>

#include "ui/kit/Compose.h"

namespace kit {

/// Makes any node follow the tap rule.
void OnTap(engine::DisplayObject& node, Action onTap);

/// A row of a list, on the ground of its state: `append` its cells. Give it a `name` for tests to find it by.
class TapRow : public engine::LayoutGroup {
public:
    /// Without an action the row only looks like the others, and takes no touches.
    TapRow(const TextColorScreens* state, Action onTap, const Nodes& cells = {});

    void setState(const TextColorScreens* state) { setBackground(RowGround(state)); }
};

Ref<TapRow> TappableRow(std::string name, const TextColorScreens* state, Action onTap, const Nodes& cells);

}  // namespace kit
