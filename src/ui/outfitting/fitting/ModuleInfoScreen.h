// The sheet of the module in the selected slot, with its upgrade counted in. It changes nothing.
#pragma once

#include "ui/outfitting/fitting/SlotScreen.h"

class ModuleInfoScreen : public SlotScreen {
public:
    ModuleInfoScreen();

private:
    void Build() override;
};
