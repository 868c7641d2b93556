// The dock hub: a tile for each service that the docked station's shipyard offers.
#pragma once

#include "ui/kit/MenuScreen.h"

class ShipsModulesGarage : public MenuScreen {
protected:
    void initialize() override;

private:
    void AddTiles();
    void onAction(std::string_view action);
};
