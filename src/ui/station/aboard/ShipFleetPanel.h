// A wingman's row on the fleet screen: his ship, his share and his state as of now. A tap sends SHIP_FLEET_SELECTED.
#pragma once

#include "ui/kit/TapRow.h"

class Fleet;

class ShipFleetPanel : public kit::TapRow {
public:
    ShipFleetPanel(int index, const Fleet& wingman);
};
