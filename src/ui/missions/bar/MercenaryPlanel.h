// The row of a pilot for hire, red when the player may not lead him. A tap sends `MERCENARY_SELECTED` with its index.
#pragma once

#include "ui/kit/TapRow.h"

class Fleet;

class MercenaryPlanel : public kit::TapRow {
public:
    MercenaryPlanel(const Fleet& pilot, int index);
};
