// The root of the ship menu host. The HUD moves on from it at once; some screens' return buttons lead to it.
#pragma once

#include "ui/kit/MenuScreen.h"

class MainScreen : public MenuScreen {
protected:
    void initialize() override;
};
