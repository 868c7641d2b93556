/*
 * Matches the goods marked for sale at the own station with buyers in reach, sells over the
 * resulting routes and estimates what they yield. `CheckTradeRoutes` fills the shared `routes`,
 * and until it has found a buyer both sale methods return at once. A sale draws one route and
 * leaves the rest to `SellOver`, which takes the goods from the station, pays the purse and adds
 * trade experience. When the last of the goods is gone, `SellOver` calls `CheckTradeRoutes` again,
 * so the list can change in the middle of a sale.
 */
#include "rules/ownstation/TradeRoutes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Numbers.h"
#include "rules/career/MarketGenerator.h"
#include "rules/common/Events.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/DBs.h"
#include "rules/goods/GoodsLists.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/save/SaveBounds.h"

namespace {

constexpr int kMostPerShip = 400;
/// The size of a sale, as the estimate assumes it.
constexpr int kTypicalSale = 80;

// A fraction that is added to the demand factor, not multiplied with it: 10 percent and high
// demand give 1.4 + 0.1 = 1.5 times the basic price.
double TradersBonus() {
    return OwnStation().SS_tradersPricesBonusPercent() / 100.0;
}

/// The stations in reach.
std::vector<const StationDBItem*> Buyers() {
    LocateOwnStation();
    const OwnStationData& station = OwnStation();
    return DBs::GetNearestStations(station._systemName, station._secX, station._secY, station.SS_tradersMaxDistance());
}

// Zero means that the station does not buy these goods. The neutral market is tested first, so it
// wins if both name the same one.
double DemandAt(const StationDBItem& buyer, const GoodsType& goods) {
    if (buyer.GoodsBuyingNeutral == goods._market) return TradeRouteInfo::kNeutralDemand;
    return buyer.GoodsBuyingHigh == goods._market ? TradeRouteInfo::kHighDemand : 0;
}

/// Of equally eager buyers, the last.
std::optional<TradeRouteInfo> BestRoute(const GoodsType& goods, const std::vector<const StationDBItem*>& buyers) {
    std::optional<TradeRouteInfo> best;
    for (const StationDBItem* buyer : buyers) {
        const double demand = DemandAt(*buyer, goods);
        if (demand == 0 || (best && demand < best->demand)) continue;
        const double years = std::sqrt(buyer->systemObject->SquaredDistanceTo(OwnStation()._secX, OwnStation()._secY));
        best = {&goods, demand, buyer->system, buyer->Name, toInt(years)};
    }
    return best;
}

// Takes two draws whichever band is hit, so the seeded sequence moves on evenly. A percentile of
// 45 gives a sale of 30 to 80.
int DrawSaleSize() {
    const int percentile = Rndm::integer(0, 100);
    if (percentile < 30) return Rndm::integer(8, 20);
    if (percentile < 60) return Rndm::integer(30, 80);
    return percentile < 80 ? Rndm::integer(100, 160) : Rndm::integer(170, 250);
}

/// Returns whether the route's goods were on offer. May rebuild the routes, so `route` must be a copy.
bool SellOver(const TradeRouteInfo& route, int wanted) {
    OwnStationData& station = OwnStation();
    const GoodsType* goods = route.CargoType;
    const auto entry = GoodsLists::IndexOf(station.cargoType, goods->_typeName);
    if (!entry || station.cargoForSell[*entry] == 0) return false;

    // Payment and experience follow the amount that `AddCargo` reports, not the amount wanted.
    const int sold = -station.AddCargo(goods, -wanted);
    const double earned = sold * goods->_basicCost * MarketGenerator::baseCost * (route.demand + TradersBonus());
    // It is the new balance that is cut to whole credits, so earnings a rounding error short of one are not lost.
    CargoData& purse = *Game::save->_cargo;
    purse.AddCredits(static_cast<std::int64_t>(purse.balance + earned) - purse.balance);
    SaveBounds::AddRankPoints(station._tradeExp, sold);
    if (station.GetCargoTypeCount(goods) == 0) TradeRoutes::CheckTradeRoutes();
    return true;
}

}  // namespace

void TradeRoutes::CheckTradeRoutes() {
    // Emptied before the test for repair, so that a damaged station keeps no old routes.
    routes.clear();
    const OwnStationData& station = OwnStation();
    if (!station.isRepaired()) return;

    const std::vector<const StationDBItem*> buyers = Buyers();
    for (std::size_t i = 0; i < station.cargoType.size(); ++i) {
        const GoodsType* goods = GoodsType::getByName(station.cargoType[i]);
        // `cargoForSell` runs parallel to `cargoType`, so one index serves both.
        if (!goods || station.cargoForSell[i] == 0) continue;
        if (auto route = BestRoute(*goods, buyers)) routes.push_back(std::move(*route));
    }
    bus.emit(Events::OWNSTATION_UPDATE_TRADE_ROUTES_INFO);
}

void TradeRoutes::SellTimed() {
    if (routes.empty()) return;
    const TradeRouteInfo route = Rndm::pick(routes);
    SellOver(route, DrawSaleSize());
}

void TradeRoutes::TradeRouteSellRandom(int capacity) {
    if (routes.empty()) return;
    // A capacity of 1000 is cut to 400, and a negative one becomes 0, which keeps the sale from
    // turning into a purchase.
    if (SellOver(Rndm::pick(routes), std::clamp(capacity, 0, kMostPerShip))) bus.emit(Events::OWNSTATION_UPDATE_CARGO);
}

int TradeRoutes::UnitPrice(const GoodsType& goods) {
    return toInt(goods._basicCost * MarketGenerator::baseCost * (1 + TradersBonus()));
}

int TradeRoutes::ProfitEstimate() {
    int total = 0;
    for (const TradeRouteInfo& route : routes) {
        // Taking off 1 leaves the gain over the basic price: 1.4 with a bonus of 0.1 counts as
        // 0.5.
        const double gain =
            route.CargoType->_basicCost * MarketGenerator::baseCost * (route.demand - 1 + TradersBonus());
        // A sale every 30 seconds makes two a minute, or 160 units at the typical size.
        total = toInt(total + gain * kTypicalSale * 60 / tradeUpdateTime);
    }
    // The mean over the routes, since a sale uses just one of them. The test for empty also
    // prevents a division by zero.
    return routes.empty() ? 0 : total / static_cast<int>(routes.size());
}
