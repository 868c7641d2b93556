// One row of a market or of a cargo list. Made for each listing, never saved.
#pragma once

#include <string>

#include "rules/goods/GoodsType.h"

struct MarketSource {
    const GoodsType* goods = nullptr;
    int count = 0;           ///< Units on offer, or held.
    int price = 0;           ///< Credits a unit.
    double request = 1;      ///< Units that the station asks for.
    int demand = 0;          ///< 1 to 3 where it is sold here, -1 to -3 where it is bought at a premium, else 0.
    double sellbuyKoef = 1;  ///< The price against the base price: below 1 it is sold cheap, above 1 bought dear.
    int cargo = 0;           ///< Units in the player's hold.

    std::string name() const { return goods->Name(); }
};
