/*
 * Draws a station's market as rows of stocked and wanted goods. The generator is reseeded from the
 * market period and the station's seed, so the same station shows the same rows until the period,
 * its roles or the player's rank changes. It remembers the last station, which lets the rotation
 * draw that market again.
 */
#include "rules/career/MarketGenerator.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/career/Ranks.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/globalSettings.h"
#include "rules/galaxy/StationDBItem.h"
#include "rules/goods/GoodsType.h"
#include "rules/goods/MarketType.h"
#include "rules/save/Save.h"

namespace {

// Price factors by a row's place in its role: the best deal, the second best, all the rest.
constexpr double sell_koef[] = {0.76, 0.84, 0.92};
constexpr double buy_koef[] = {1.24, 1.16, 1.08};
constexpr int kLastPlace = 2;
constexpr int kStrongestDemand = 3;
constexpr uint32_t kSeedsPerPeriod = 100'000;

// Draws without replacement, one draw for each item, so no entry of the role comes up twice. A
// null role takes no draws and gives no rows.
std::vector<const GoodsType*> ShuffledGoods(const MarketType* role) {
    if (!role) return {};
    std::vector<const GoodsType*> left = role->GetGoodies();
    std::vector<const GoodsType*> shuffled;
    while (!left.empty()) {
        const auto drawn = left.begin() + toInt(Rndm::float_(0, 1) * static_cast<double>(left.size()));
        shuffled.push_back(*drawn);
        left.erase(drawn);
    }
    return shuffled;
}

/// Cheap goods move in bulk.
double Volume(const GoodsType& goods) {
    // A basic cost of 0.5 gives 90.25 and a cost of 9 gives 1.
    return (10 - goods._basicCost) * (10 - goods._basicCost);
}

MarketSource WantedRow(const GoodsType* goods, double factor, int demand) {
    MarketSource row;
    row.goods = goods;
    // A basic cost of 0.5 at factor 1.24 is priced at 620.
    row.price = toInt(goods->_basicCost * MarketGenerator::baseCost * factor);
    row.sellbuyKoef = factor;
    row.demand = demand;
    row.request = Volume(*goods);
    return row;
}

MarketSource StockedRow(const GoodsType* goods, double factor, int demand) {
    MarketSource row = WantedRow(goods, factor, demand);
    row.count = toInt(Volume(*goods));
    // Stock and request exclude each other: a row that the station sells asks for nothing.
    row.request = 0;
    return row;
}

}  // namespace

MarketGenerator::~MarketGenerator() {
    // A newer generator may have taken the slot, and must keep it.
    if (_instance == this) _instance = nullptr;
}

std::vector<MarketSource> MarketGenerator::Generate(const StationDBItem& station, uint32_t stationSeed) {
    // Period 3 and station seed 42 give 300042. Unsigned arithmetic wraps for very large periods.
    Rndm::reseed(Period() * kSeedsPerPeriod + stationSeed);
    prevStation = &station;
    prevSystemSeed = stationSeed;
    // The rank's bonus works for the player on both sides: with 0.02, the best selling factor
    // falls from 0.76 to 0.74 and the best buying factor rises from 1.24 to 1.26.
    const double bonus = TraderRanks::GetRank(Game::save->_progress.tradeProgress)->_tradeBonus;
    const bool paysTopPriceForAll = station.Name == "Mining Platform";

    std::vector<MarketSource> rows;
    for (int place = 0; const GoodsType* goods : ShuffledGoods(station.GoodsSelling)) {
        rows.push_back(StockedRow(goods, sell_koef[place] - bonus, kStrongestDemand - place));
        // Places run 0, 1, 2, 2 and so on, so demand runs 3, 2, 1, 1.
        place = std::min(place + 1, kLastPlace);
    }
    for (int place = 0; const GoodsType* goods : ShuffledGoods(station.GoodsBuyingHigh)) {
        rows.push_back(WantedRow(goods, buy_koef[place] + bonus, place - kStrongestDemand));
        // Where the place stays at 0, each wanted row gets the top factor and a demand of -3.
        if (!paysTopPriceForAll) place = std::min(place + 1, kLastPlace);
    }
    for (const GoodsType* goods : ShuffledGoods(station.GoodsBuyingNeutral)) rows.push_back(WantedRow(goods, 1, 0));
    return rows;
}

std::optional<std::vector<MarketSource>> MarketGenerator::Regenarate() {
    // The station is kept by pointer, so it has to outlive its use here.
    if (!prevStation) return std::nullopt;
    return Generate(*prevStation, prevSystemSeed);
}

uint32_t MarketGenerator::Period() {
    return Game::save->_extra.marketCounter / globalSettings::marketUpdateSec;
}

uint32_t MarketGenerator::StationSeed(double x, double y) {
    // A body at (12.5, 40) gives 12540.
    return toUint(x * 1000 + y);
}
