// The table of all types of star and planet: how rare each is, whether the player has found one, and what it pays.
#pragma once

#include "ui/kit/MenuScreen.h"

class StarPlanetDiscovery : public MenuScreen {
protected:
    void initialize() override;
};
