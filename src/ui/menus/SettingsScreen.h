// The root of the in-game settings host. The HUD moves on from it at once, so the player does not normally see it.
#pragma once

#include "ui/kit/MenuScreen.h"

class SettingsScreen : public MenuScreen {
protected:
    void initialize() override;
};
