// The routes over which the live game's own station sells the goods marked for sale, and the sales themselves.
#pragma once

#include <string>
#include <vector>

struct GoodsType;

struct TradeRouteInfo {
    static constexpr double kNeutralDemand = 1.2, kHighDemand = 1.4;

    const GoodsType* CargoType = nullptr;
    double demand = 0;  ///< The factor on the goods' price.
    std::string SystemName;
    std::string StationName;
    int Destionation = 0;  ///< Whole light years to the buyer.
};

struct TradeRoutes {
    /// Seconds between sales while the player is away.
    static constexpr double tradeUpdateTime = 30;

    /// One for each kind of goods that has a buyer. They stay as they are until the next build, even across a load.
    inline static std::vector<TradeRouteInfo> routes;

    /// Finds the best buyers within the traders' reach and announces them. A damaged station has none.
    static void CheckTradeRoutes();

    /// One sale of a seeded size over a seeded route.
    static void SellTimed();
    /// One sale over a seeded route to a ship that has stopped at the station.
    static void TradeRouteSellRandom(int capacity);

    /// What a unit is worth to the traders, before the buyer's demand.
    static int UnitPrice(const GoodsType& goods);
    /// A rough figure for the gain over the basic prices, in credits a minute.
    static int ProfitEstimate();
};
