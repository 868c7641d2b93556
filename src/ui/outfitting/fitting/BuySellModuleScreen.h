// The purchase of a module: it is set beside the installed one, which is sold or stored when the player buys.
#pragma once

#include "ui/outfitting/fitting/SelectedSlot.h"
#include "ui/outfitting/fitting/SlotScreen.h"

class BuySellModuleScreen : public SlotScreen {
public:
    BuySellModuleScreen();

private:
    void Build() override;
    void Order();
    void BuyModule(OldModuleFate fate);

    const BaseModule& offer_ = *SelectedSlot::NewModule;
};
