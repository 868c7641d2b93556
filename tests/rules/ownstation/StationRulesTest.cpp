/*
 * Plays through the running of an own station: who is served, trade along routes, transfers,
 * upgrades, guards and raids. Calls to TradeRoutes, StationOrders, StationGuards and StationRaids
 * act on the live save, and the tests read the result from `station` and `balance`, which refer
 * into that save. Routes follow from the station's state, so a change made by hand to repairs or
 * goods shows in them only after a check. Raids advance with the play time, which the tests set
 * themselves.
 */
#include <gmock/gmock.h>

#include "rules/career/Ranks.h"
#include "rules/flight/Refusals.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/RoutePoint.h"
#include "rules/modules/Module.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/ownstation/StationGuards.h"
#include "rules/ownstation/StationRaids.h"
#include "rules/ownstation/StationSubsystem.h"
#include "rules/ownstation/TradeRoutes.h"
#include "rules/ships/ShipType.h"
#include "support/RulesTest.h"

/// A repaired station among many buyers, with gold on offer.
class WorkingStationTest : public RulesTest {
protected:
    // The order matters. Markets need the databases, the gold must be stored before row 0 can be
    // marked for sale, and the routes are worked out last because they depend on the repairs, the
    // trader level and the mark.
    WorkingStationTest() {
        LoadDatabases();
        Game::UpdateMarkets();
        station._systemName = "Sirius";
        station._repair_Bouxite = station._repair_Coltan = station._repair_Uraninite = 0;
        station._repair_Bromellite = station._repair_Lepidolite = 0;
        station._level_traders = 6;
        station.AddCargo(GoodsType::Gold, 200);
        StationOrders::ToggleForSale(0);
        TradeRoutes::CheckTradeRoutes();
    }

    // Names a subsystem by the field that holds its level. The result of the search is
    // dereferenced unchecked, so the field must belong to an entry of `all`.
    static const StationSubsystem& Subsystem(std::uint32_t OwnStationData::*level) {
        return *std::ranges::find(StationSubsystem::all, level, &StationSubsystem::level);
    }

    // A ship counts as parked here by carrying the station's name, which makes it a candidate for
    // guard duty.
    Ref<ShipData> Park() {
        save()._ships.emplace_back(ShipData::StartShip())->Station = station._stationName;
        return save()._ships.back();
    }

    // The clock is set before the check, since a raid's progress is judged by play time. Calls
    // within a test should go forward in time, as each one builds on the state the last one left.
    static bool CheckRaidsAt(double playTime, bool playerIsHere) {
        save()._progress.timeSpentInGame = playTime;
        return StationRaids::CheckEvents(playerIsHere);
    }

    OwnStationData& station = OwnStation();
    std::uint32_t& balance = save()._cargo->balance;
};

TEST_F(WorkingStationTest, ItServesOnlyInItsOwnSystemAndOnlyWhatItHasBuilt) {
    const RoutePoint sirius(0, 0, 0, 0, "Sirius", nullptr, 0, nullptr, nullptr);
    const RoutePoint sol(0, 0, 0, 0, "Sol", nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(OwnStationAwayRefusal(station, &sirius), std::nullopt);
    EXPECT_EQ(OwnStationAwayRefusal(station, &sol), "OwnStationWarpHdr10");
    EXPECT_EQ(OwnStationAwayRefusal(station, nullptr), "OwnStationWarpHdr10");

    EXPECT_EQ(PublicServiceRefusal(true), "OwnStationSubModuleNoneError");
    EXPECT_EQ(PublicServiceRefusal(false), std::nullopt);
    // Level 0 means not built. Outstanding repairs close even a built facility, as the 5 Coltan
    // below show.
    EXPECT_EQ(OwnFacilityRefusal(station, 0), "OwnStationSubModuleNoneError");
    EXPECT_EQ(OwnFacilityRefusal(station, 2), std::nullopt);
    station._repair_Coltan = 5;
    EXPECT_EQ(OwnFacilityRefusal(station, 2), "OwnStationDamaged");
}

TEST_F(WorkingStationTest, SellsMarkedGoodsToTheEagerestBuyerUntilTheyRunOut) {
    ASSERT_EQ(TradeRoutes::routes.size(), 1U);
    EXPECT_EQ(TradeRoutes::routes[0].demand, TradeRouteInfo::kHighDemand);
    EXPECT_LE(TradeRoutes::routes[0].Destionation, 20);

    balance = 0;
    TradeRoutes::TradeRouteSellRandom(150);
    // The high demand pays 1.47 times the basic cost, which is counted in thousands. The tolerance
    // of 1 allows for the cut to whole credits.
    EXPECT_NEAR(balance, 150 * GoodsType::Gold->_basicCost * 1000 * 1.47, 1);
    EXPECT_EQ(station.cargoTotal(), 50);

    // Takes the mark off again: the 50 left are then not sold by the timed sale. The next toggle
    // restores the mark.
    StationOrders::ToggleForSale(0);
    TradeRoutes::SellTimed();
    EXPECT_EQ(station.cargoTotal(), 50);

    StationOrders::ToggleForSale(0);
    // An order above the stock sells just the 50 that are left. Experience grows by one for each
    // unit sold, 150 + 50, and the emptied row takes its route with it.
    TradeRoutes::TradeRouteSellRandom(1000);
    EXPECT_EQ(station._tradeExp, 200);
    EXPECT_TRUE(station.cargoType.empty());
    EXPECT_TRUE(TradeRoutes::routes.empty());
}

TEST_F(WorkingStationTest, TheEstimateCutsItsProduct) {
    station._level_traders = 1;
    // A route put in by hand keeps the markets out of the sum, so the estimate rests on the good,
    // its demand and the trader level.
    TradeRoutes::routes = {{GoodsType::Robotics, TradeRouteInfo::kNeutralDemand, "", "", 0}};
    EXPECT_EQ(TradeRoutes::ProfitEstimate(), 31'999);
}

TEST_F(WorkingStationTest, ACompletedRepairTakesUpTradeAgain) {
    station._repair_Coltan = 9;
    TradeRoutes::CheckTradeRoutes();
    EXPECT_TRUE(TradeRoutes::routes.empty());
    save()._cargo->AddCargo(GoodsType::Coltan, 9);
    // The repair works out the routes again by itself. The gold is still marked for sale, so its
    // route returns without a call to CheckTradeRoutes.
    StationOrders::Repair();
    EXPECT_EQ(TradeRoutes::routes.size(), 1U);
}

TEST_F(WorkingStationTest, TransfersAreBoundByTheRoomOnTheOtherSide) {
    EXPECT_EQ(StationOrders::Take("Gold", 8), 8);
    // The first 8 filled the hold, so nothing more fits.
    EXPECT_EQ(StationOrders::Take("Gold", 8), 0);
    save()._cargo->AddCargo(GoodsType::Tea, 20);
    // Taking 8 gold left 192 of 200 in the storage, so 8 of the 20 tea go over and 12 stay in the
    // hold.
    StationOrders::Deposit("Tea", 20);
    EXPECT_EQ(save()._cargo->GetCargoTypeCount(GoodsType::Tea), 12);
    // Goods that the station does not have are passed over without effect.
    StationOrders::ThrowAway("Fish");
    StationOrders::ThrowAway("Gold");
    EXPECT_THAT(station.cargoType, testing::ElementsAre("Tea"));
    EXPECT_THAT(station.cargoForSell, testing::ElementsAre(0));
}

TEST_F(WorkingStationTest, UpgradesAskForQuestExperienceAndCreditsInThatOrder) {
    const StationSubsystem& traders = Subsystem(&OwnStationData::_level_traders);
    station._level_traders = 1;
    // Quest, experience and credits are all lacking at first, so each answer shows which condition
    // is asked for next. The balance is one credit below the price of 400,000.
    balance = 399'999;
    EXPECT_EQ(traders.Upgrade(), SubsystemRefusal::QuestRequired);
    save()._quests.SaveQuestStep(100'040, 0);
    EXPECT_EQ(traders.Upgrade(), SubsystemRefusal::TooLittleTrade);
    station._tradeExp = 400;
    EXPECT_EQ(traders.Upgrade(), SubsystemRefusal::TooPoor);
    // An upgrade may take the last credit, unlike a new look, which must leave at least one.
    ++balance;
    EXPECT_EQ(traders.Upgrade(), SubsystemRefusal::None);
    EXPECT_EQ(balance, 0U);
    // The three refusals reported no action; just the completed upgrade did.
    EXPECT_THAT(actions, testing::ElementsAre("BUTTON_OWNSTATION_UPGRADE_TRADE"));

    const StationSubsystem& shipyard = Subsystem(&OwnStationData::_level_shipsShop);
    balance = 1'000'000;
    EXPECT_EQ(shipyard.Upgrade(), SubsystemRefusal::None);
    EXPECT_EQ(shipyard.Upgrade(), SubsystemRefusal::AtMaximum);
}

TEST_F(WorkingStationTest, ANewLookNeedsMoreThanItsPrice) {
    balance = 10'000'000;
    EXPECT_FALSE(StationOrders::ChangeLook(3));
    ++balance;
    EXPECT_TRUE(StationOrders::ChangeLook(3));
    EXPECT_EQ(balance, 1U);
}

TEST_F(WorkingStationTest, AGuardIsPostedWithinTheLimitAndReturnedOnlyIntact) {
    const Ref<ShipData> ship = Park();
    // Without a level of the control center there is no place for a guard; level 1 gives the
    // first.
    EXPECT_FALSE(StationGuards::Post(ship));
    station._level_guardsControlCenter = 1;
    EXPECT_TRUE(StationGuards::Post(ship));
    EXPECT_TRUE(StationGuards::Candidates().empty());
    EXPECT_EQ(StationGuards::GetGuardRank(0), nullptr);
    station._guardsExp[0] = 2.5;
    EXPECT_EQ(StationGuards::GetGuardRank(0), CombatRanks::Level2);

    balance = 0;
    // A condition of 1 is whole. At 0.995 the guard is not given back, and an empty balance does
    // not pay for the repair.
    station._guardsDamage[0] = 0.995;
    EXPECT_FALSE(StationGuards::Return(0));
    EXPECT_FALSE(StationGuards::Repair(0));
    station._guardsDamage[0] = 0;
    EXPECT_TRUE(StationGuards::Repair(0));
    EXPECT_TRUE(StationGuards::Return(0));
    EXPECT_EQ(save()._ships.at(0), ship);
    EXPECT_TRUE(station._guardsExp.empty());
}

TEST_F(WorkingStationTest, AnUnguardedStationIsPlunderedTwoThirdsIntoTheRaid) {
    // Each check moves the raid on by what the clock allows: the first sets it up, and by 611 it
    // has begun. The storage is whole at 1010 and empty at 1012, so the plunder falls about 400
    // seconds after 611.
    for (const double playTime : {10, 611, 1010}) CheckRaidsAt(playTime, false);
    EXPECT_EQ(station.cargoTotal(), 200);
    CheckRaidsAt(1012, false);
    EXPECT_EQ(station.cargoTotal(), 0);
    EXPECT_FALSE(station.isRepaired());
}

TEST_F(WorkingStationTest, ASurvivingGuardSavesTheStorageAndLearnsFromIt) {
    station._level_guardsControlCenter = 1;
    const Ref<ShipData> ship = Park();
    // A hundred weapons make the guard strong enough to survive whatever the raid rolls. They are
    // fitted before the posting.
    ship->Modules.assign(100, Module::setModule(ShipType::ION->weaponsDefault.at(0)));
    StationGuards::Post(ship);
    StationRaids::SimulatePirateEvent();
    EXPECT_EQ(station.cargoTotal(), 200);
    // Surviving is not the same as unharmed: the condition drops below 1 even in a raid that is
    // won.
    EXPECT_LT(station._guardsDamage[0], 1);
    EXPECT_GT(station._guardsExp[0], 0);
}

TEST_F(WorkingStationTest, ARaidThatWasPaidOffIsNotFoughtOutLater) {
    CheckRaidsAt(10, true);
    ASSERT_TRUE(CheckRaidsAt(611, true));
    StationRaids::MarkArrived();
    EXPECT_FALSE(CheckRaidsAt(621, true));

    // The ransom is 1,400,000. Settling afterwards must find nothing to fight out: the balance is
    // charged once and the 200 gold stay.
    balance = 3'000'000;
    StationRaids::PayRansom();
    StationRaids::SettleAbandoned();
    EXPECT_EQ(balance, 1'600'000U);
    EXPECT_EQ(station.cargoTotal(), 200);
}
