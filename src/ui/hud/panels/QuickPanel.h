// Five one-touch buttons for the countermeasures, each with its charges and lit while it runs. The HUD owns it.
#pragma once

#include <vector>

#include "engine/text/TextField.h"
#include "ui/hud/CanvasButton.h"

class Ship;

class QuickPanel : public engine::Container {
public:
    QuickPanel();

    /// For a live ship.
    void Show(const Ship& ship);

private:
    struct Cell {
        Ref<CanvasButton> button;
        Ref<engine::TextField> counter;
    };

    std::vector<Cell> cells_;
};
