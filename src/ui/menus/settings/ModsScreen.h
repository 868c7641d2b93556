// The title menu's screen of player mods: where each kind goes, what is there, and its switch.
#pragma once

#include "ui/kit/MenuScreen.h"

class ModsScreen : public MenuScreen {
protected:
    void initialize() override;
};
