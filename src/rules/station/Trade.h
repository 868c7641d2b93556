// Buying and selling goods at a station's market, with the live game's hold and purse.
#pragma once

#include <cstdint>
#include <string>

#include "rules/goods/MarketSource.h"

namespace Trade {

/// Where goods were last bought. Selling them back there does not count as trade between stations. Not saved.
inline std::string prevStationName;

std::int64_t Total(const MarketSource& offer, int amount);
/// How far the price lies from the base price, either way, in whole per cent.
int MarginPercent(const MarketSource& offer);

/// The free space; none of what the station itself pays a premium for.
int MostToBuy(const MarketSource& offer);
/// The units aboard that no delivery needs.
int MostToSell(const MarketSource& offer);

/// Buys as much of the amount as fits. False, with nothing changed, when the balance does not cover the amount.
bool Buy(const MarketSource& offer, int amount, const std::string& station);
/// Sells as much of the amount as may be sold. That can rotate the markets, so `offer` must not be one of their rows.
void Sell(const MarketSource& offer, int amount, const std::string& station);

}  // namespace Trade
