// The list at the left edge: hull and shields of the ships engaged with the player or, when none is, of the nearest
// strangers. A tap on a row targets its ship. The HUD owns it.
#pragma once

#include "ui/hud/panels/SideList.h"

class enemiesControl : public SideList {
public:
    explicit enemiesControl(int listWidth);

    /// Refills the rows for the player's ship, which may be absent.
    void UpdateInfo(Ship* player);

private:
    void FillRow(size_t index, Ship& player, Ship& shown, engine::Color color, double opacity);
    void Tick() override;

    Ref<engine::Image> selection;  ///< Marks the row of the player's target.
};
