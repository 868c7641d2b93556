// The docked station's market: a row for each kind of goods, under its category. A row leads to buying and selling.
#pragma once

#include <vector>

#include "rules/goods/MarketSource.h"
#include "ui/kit/MenuScreen.h"

class MarketScreen : public MenuScreen {
public:
    /// The row last chosen. A copy, so that a rotation of the markets leaves its price alone.
    inline static MarketSource selectedGoods;

protected:
    void initialize() override;

private:
    void Draw();
    void Choose(int index);

    /// The market as it was drawn; the stored one can rotate under the open list.
    std::vector<MarketSource> rows;
};
