// The ship models that the docked station sells, cheapest first. A row leads to the model's overview.
#pragma once

#include <vector>

#include "ui/kit/MenuScreen.h"

class ShipShopScreen : public MenuScreen {
protected:
    void initialize() override;

private:
    void Show(const ShipType* model);

    std::vector<const ShipType*> SortedShips;
};
