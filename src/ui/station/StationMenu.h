// The root of the station window: its resting state. Every opening moves on from it at once.
#pragma once

#include "ui/kit/MenuScreen.h"

class StationMenu : public MenuScreen {
protected:
    void initialize() override;
};
