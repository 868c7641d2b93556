/*
 * Checks the goods a station trades, their prices, and the ranks and standings that go with trade.
 * UpdateMarkets hands each station its kinds of goods for the current market period, and the
 * generator then turns one station and a seed into rows, which it keeps as the open market.
 * Changing the trader rank or the period affects that open market. Several tests walk through ten
 * periods, since the rules must hold in each of them and not just in the first.
 */
#include <algorithm>

#include "rules/career/FactionInfo.h"
#include "rules/career/MarketGenerator.h"
#include "rules/career/Ranks.h"
#include "rules/common/SystemSafety.h"
#include "rules/galaxy/DBs.h"
#include "rules/goods/GoodsType.h"
#include "rules/goods/MarketType.h"
#include "support/RulesTest.h"

namespace {

using M = MarketType;

class Markets : public RulesTest {
protected:
    // The stations must be loaded before markets can be handed out to them.
    Markets() {
        LoadDatabases();
        Game::UpdateMarkets();
    }

    MarketGenerator generator;
};

TEST_F(Markets, PricesFollowTheRowsPlaceAndTheTraderRank) {
    const StationDBItem& station = DBs::STATIONS.front();
    ASSERT_EQ(station.GoodsSelling, M::Food);
    const auto rows = generator.Generate(station, MarketGenerator::StationSeed(-40.5, 3));
    EXPECT_EQ(rows.size(),
              M::Food->GetGoodies().size() + M::Medicines->GetGoodies().size() + M::Weapons->GetGoodies().size());

    const auto fish = std::ranges::find(rows, GoodsType::Fish, &MarketSource::goods);
    // The seed decides the demand for fish, so the price is checked against it: 184, less 16 for
    // each further step of demand.
    EXPECT_EQ(fish->price, fish->demand == 3 ? 152 : (fish->demand == 2 ? 168 : 184));
    EXPECT_EQ(fish->count, 96);
    // The rows for goods on sale come first, so the index just past them is the first row of goods
    // the station wants. It has none in stock, hence the count of 0.
    const MarketSource& mostWanted = rows.at(M::Food->GetGoodies().size());
    EXPECT_EQ(std::tuple(mostWanted.demand, mostWanted.sellbuyKoef, mostWanted.count), std::tuple(-3, 1.24, 0));

    save()._progress.tradeProgress = 750'000;
    const auto haggled = *generator.Regenarate();
    EXPECT_EQ(haggled[1].goods, rows[1].goods);
    // The rank takes 0.03 off the selling factor, from 0.84 to 0.81, while the goods keep their
    // rows.
    EXPECT_EQ(haggled[1].sellbuyKoef, 0.84 - 0.03);
}

TEST_F(Markets, ANewPeriodRenewsTheOpenMarket) {
    // There is no open market before the first Generate, so there is nothing to renew.
    EXPECT_FALSE(generator.Regenarate());
    generator.Generate(DBs::STATIONS.front(), 1);
    // A period is 4000 counts long, so this is the start of the second one. The open market
    // changes through UpdateMarkets, without another call to Generate.
    save()._extra.marketCounter = 4000;
    Game::UpdateMarkets();
    EXPECT_EQ(MarketGenerator::marketData.at(0).goods->_market, M::Technology);
}

TEST_F(Markets, NoRotationBreaksTheLawsOfTrade) {
    for (uint32_t period = 0; period < 10; ++period) {
        save()._extra.marketCounter = period * 4000;
        Game::UpdateMarkets();
        for (const StationDBItem& station : DBs::STATIONS) {
            const bool lawless = station.systemObject->security == SystemSafety::Anarchy;
            // Reads as an implication: if a station sells illegal goods, its system must be
            // lawless.
            EXPECT_TRUE(station.GoodsSelling != M::NonLegal || lawless) << station.Name;
            EXPECT_TRUE(station.GoodsSelling != M::Minerals && station.GoodsBuyingNeutral != M::NonLegal);
        }
        EXPECT_EQ(DBs::GetStation("Olymp City")->GoodsSelling, M::NonLegal);
        EXPECT_TRUE(generator.Generate(*DBs::GetStation("New Horizon"), 1).empty());
        for (const MarketSource& row : generator.Generate(*DBs::GetStation("Mining Platform"), 1)) {
            // Holds in both directions: minerals are in the highest demand here, and nothing else
            // is.
            EXPECT_EQ(row.demand == -3, row.goods->_market == M::Minerals);
        }
    }
}

// The trade lesson buys at whichever station of Sol the player docks at first, and sells at another one.
TEST_F(Markets, WhatAStationOfSolSellsCheapAnotherOfSolBuysDearer) {
    const auto sol = DBs::GetStations("Sol");
    for (uint32_t period = 0; period < 10; ++period) {
        save()._extra.marketCounter = period * 4000;
        Game::UpdateMarkets();
        for (const StationDBItem* seller : sol) {
            const MarketType* cheap = seller->GoodsSelling;
            // A station that sells nothing cheap cannot start the trade, so it needs no buyer.
            if (!cheap) continue;
            const bool wanted = std::ranges::any_of(sol, [&](const StationDBItem* buyer) {
                // The seller itself does not count, and neutral demand is enough.
                return buyer != seller && (buyer->GoodsBuyingHigh == cheap || buyer->GoodsBuyingNeutral == cheap);
            });
            EXPECT_TRUE(wanted) << seller->Name << " in period " << period;
        }
    }
}

TEST_F(Markets, StandingSumsAFactionsStations) {
    // Includes a name that matches no station, as an old save might. Sokol Platform's 69.9 must
    // come through unrounded.
    save()._progress.stationProgress = {
        {"Thunder Station", 100}, {"Canicula Port", 80}, {"Sokol Platform", 69.9}, {"Gone", 100}};
    const auto standings = FactionInfo::GetStatus();
    EXPECT_EQ(standings.at(1).factionLevel(), FactionLevel::Level3);
    EXPECT_EQ(standings.at(3).faction_reputation, 69.9);
    EXPECT_EQ(standings.at(3).factionLevel(), FactionLevel::Level1);
}

TEST_F(Markets, ARankStartsAtItsThresholdButMoralityAboveIt) {
    // A value below the lowest threshold still gives the first rank.
    EXPECT_EQ(CombatRanks::GetRank(-5), CombatRanks::Level1);
    EXPECT_EQ(CombatRanks::GetRank(10'000), CombatRanks::Level2);
    EXPECT_EQ(ExplorationRanks::GetRank(79'990'000), ExplorationRanks::Level9);
    EXPECT_EQ(TraderRanks::GetRank(599'999'999), TraderRanks::Level8);
    EXPECT_EQ(MoralityRanks::GetRank(-100), MoralityRanks::Despised);
    // Twenty is still Average and 21 is Liked, whereas 10,000 above is already the next combat
    // rank.
    EXPECT_EQ(MoralityRanks::GetRank(20), MoralityRanks::Average);
    EXPECT_EQ(MoralityRanks::GetRank(21), MoralityRanks::Liked);
}

}  // namespace
