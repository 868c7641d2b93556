// The fitting overview: the ship's main figures and all its slots. A tap on a slot opens that slot's catalogue.
#pragma once

#include "ui/outfitting/ShipScreen.h"

class ModulesShopScreen : public ShipScreen {
public:
    ModulesShopScreen();

private:
    void Build() override;
    void AddSummary();
    void AddSlots();
    void onSlotSelected(int slot);
};
