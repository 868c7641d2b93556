// Deals every station its three market roles for the current period of the market clock.
#include <algorithm>
#include <string_view>

#include "rules/career/MarketGenerator.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/goods/MarketType.h"
#include "rules/quests/MainStory.h"

namespace {

// A station that deals in contraband, and whether it does so in even periods, odd periods or both.
struct BlackMarket {
    std::string_view station;
    bool inEvenPeriods;
    bool inOddPeriods;
};

// clang-format off
constexpr BlackMarket kBlackMarkets[] = {
    {"Meridian City",   true,  false},
    {"Storm Hub",       true,  false},
    {"Nova Citadel",    true,  false},
    {"Faos Station",    true,  false},
    {"Sokol Platform",  false, true},
    {"Jack Outpost",    false, true},
    {"Saraf Station",   false, true},
    {"Olymp City",      true,  true},
    {"Namannic U9 Hub", true,  true},
};
// clang-format on

bool SellsContraband(std::string_view station, uint32_t period) {
    const auto* market = std::ranges::find(kBlackMarkets, station, &BlackMarket::station);
    // The end check must come first, as an unlisted station has no entry to read. In period 7,
    // Sokol Platform sells contraband and Storm Hub does not.
    return market != std::end(kBlackMarkets) && (period % 2 == 0 ? market->inEvenPeriods : market->inOddPeriods);
}

// The order is selling, neutral, high. All three have the same type, so the compiler won't catch a
// swap.
void SetRoles(StationDBItem& station, const MarketType* selling, const MarketType* neutral, const MarketType* high) {
    station.GoodsSelling = selling;
    station.GoodsBuyingNeutral = neutral;
    station.GoodsBuyingHigh = high;
}

// Later rules overwrite earlier ones, so their order matters: a story system ends up with no roles
// whatever its stations were dealt before.
void ApplyLocalRules(StationDBItem& station, uint32_t period) {
    using M = MarketType;
    if (SellsContraband(station.Name, period)) station.GoodsSelling = M::NonLegal;
    // Runs after the contraband role is set, so that it sees the final choice of goods for sale.
    station.ApplyLegalityRule();

    if (station.Name == "Frontier Lab") SetRoles(station, M::Chemicals, M::Medicines, M::Other);
    if (station.Name == "Mining Platform") SetRoles(station, M::Metals, M::Food, M::Minerals);
    // Null roles produce no rows, which leaves the market empty.
    if (MainStory::IsStorySystem(station.system)) SetRoles(station, nullptr, nullptr, nullptr);

    // Minerals come from mining alone, and always fetch a premium.
    if (station.GoodsSelling == M::Minerals) station.GoodsSelling = nullptr;
    // The high role is left alone, so minerals can still be bought there.
    if (station.GoodsBuyingNeutral == M::Minerals) station.GoodsBuyingNeutral = nullptr;
}

}  // namespace

// Stations are dealt in pairs, in catalogue order. In period 5, before wrapping, the first sells
// category 7, takes 6 at par and pays extra for 5. The second sells 6, takes 7 at par and pays
// extra for 8. So each takes at par what the other sells, until local rules change it. The next
// pair starts at 9.
void Game::UpdateMarkets() {
    const uint32_t period = MarketGenerator::Period();
    uint32_t cursor = period;
    const auto category = [&](uint32_t ahead) {
        // The modulo wraps the growing cursor round the list of categories.
        return MarketType::enum_[(cursor + ahead) % MarketType::enum_.size()];
    };

    for (bool opensPair = true; StationDBItem & station : DBs::STATIONS) {
        if (opensPair) {
            SetRoles(station, category(2), category(1), category(0));
        } else {
            SetRoles(station, category(0), category(1), category(2));
        }
        ApplyLocalRules(station, period);
        // A pair moves the cursor on by four in all. Inserting a station shifts the roles of those
        // after it.
        cursor += opensPair ? 1 : 3;
        opensPair = !opensPair;
    }

    bus.emit(Events::MARKET_MAP_FILTER_CHANGE, std::string(GalaxyMap::goodsFilter));
    // Has to follow the loop, since the redrawn market reads the station's new roles. If no market
    // has been drawn yet, the rows are cleared.
    if (MarketGenerator* markets = MarketGenerator::_instance) {
        MarketGenerator::marketData = markets->Regenarate().value_or(std::vector<MarketSource>{});
    }
}
