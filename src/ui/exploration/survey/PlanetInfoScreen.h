// The sheet of the star or planet in `InspectedBody`. What a planet is made of shows only once it has been scanned.
#pragma once

#include "ui/kit/MenuScreen.h"

class PlanetInfoScreen : public MenuScreen {
protected:
    void initialize() override;
};
