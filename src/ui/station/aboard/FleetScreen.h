// In flight: the hired wingmen, their repair and dismissal, and their orders. The fleet lives on behind the screen,
// so it is drawn again every few seconds and every answer looks for its wingman anew.
#pragma once

#include "ui/kit/MenuScreen.h"

class Fleet;

class FleetScreen : public MenuScreen {
protected:
    void initialize() override;

private:
    void DrawPanels();
    void onSlotSelected(int index);
    void Repair(const Ref<Fleet>& wingman, int quotedPrice);
    void OfferDismissal(const Ref<Fleet>& wingman);
    void RepairAll();

    /// Seconds.
    static constexpr double updateInterval = 3;
    double timeSpent = 0;

    Ref<kit::CellRow> totals;
    Ref<engine::LayoutGroup> FleetPanels;
};
