/*
 * Checks the record of the player's own station: where it starts, how minerals from the hold
 * repair it, how its storage is bounded, and how reading it back evens out lists that belong
 * together by index.
 */
#include <gmock/gmock.h>

#include <set>

#include "rules/galaxy/DBs.h"
#include "support/RoundTrip.h"
#include "support/RulesTest.h"

using testing::ElementsAre;
using OwnStationRecord = RulesTest;

TEST_F(OwnStationRecord, StartsInOneOfFiveCatalogueSystemsWithoutStations) {
    LoadDatabases();
    std::set<std::string> systems;
    // If the draws are even, 200 records miss one of five systems with a chance far below one in a
    // billion.
    for (int i = 0; i < 200; ++i) systems.insert(OwnStationData()._systemName);
    EXPECT_EQ(systems.size(), 5U);
    for (const std::string& system : systems) {
        EXPECT_TRUE(DBs::GetSystem(system) && DBs::GetStations(system).empty()) << system;
    }
}

TEST_F(OwnStationRecord, RepairTakesOnlyWhatIsNeededAndDamagePutsSomeBack) {
    OwnStationData& station = save()._ownStation;
    CargoData& hold = *save()._cargo;
    hold.AddCargo(GoodsType::Bouxite, 150);
    station.Repair();
    EXPECT_EQ(station.GetRepairState().at(0).needed, "50");
    EXPECT_FALSE(station.isRepaired());

    for (const GoodsType* mineral : GoodsType::enumMinerals) hold.AddCargo(mineral, 200);
    station.Repair();
    EXPECT_TRUE(station.isRepaired());
    EXPECT_EQ(hold.GetCargoTypeCount(GoodsType::Uraninite), 190);

    station.AddDamage(0.01);
    EXPECT_FALSE(station.isRepaired());
    // The damage has a ceiling: a hundred further hits leave 180 Coltan to bring, not more.
    for (int i = 0; i < 100; ++i) station.AddDamage(0.5);
    EXPECT_EQ(station._repair_Coltan, 180U);
}

TEST_F(OwnStationRecord, StorageTakesWhatFitsAndGivesWhatItHas) {
    OwnStationData station;
    EXPECT_EQ(station.AddCargo(GoodsType::Tea, 120), 120);
    EXPECT_EQ(station.AddCargo(GoodsType::Gold, 300), 80);
    EXPECT_EQ(station.AddCargo(GoodsType::Fish, 1), 0);
    // Marks Gold, the second row. When Tea is used up its row goes from every list, so the mark
    // has to move to index 0 along with Gold.
    station.cargoForSell.at(1) = 1;
    EXPECT_EQ(station.AddCargo(GoodsType::Tea, -500), -120);
    EXPECT_THAT(station.cargoType, ElementsAre("Gold"));
    EXPECT_THAT(station.cargoForSell, ElementsAre(1));
}

TEST_F(OwnStationRecord, ReadingBringsTheListsBackInStep) {
    Save::RegisterAliases();
    OwnStationData station;
    // One guard without experience or condition, and two goods with one count. Reading fills the
    // guard's gaps with 0 and 1, and drops Gold, which has no count.
    station._guards = {ShipData::StartShip()};
    station.cargoType = {"Tea", "Gold"};
    station.cargoCount = {5};
    station._eventParam.clear();

    station = RoundTrip(station);
    EXPECT_THAT(station._guardsExp, ElementsAre(0));
    EXPECT_THAT(station._guardsDamage, ElementsAre(1));
    EXPECT_THAT(station.cargoType, ElementsAre("Tea"));
    EXPECT_THAT(station.cargoForSell, ElementsAre(0));
    EXPECT_EQ(station._eventParam.size(), 10U);
}
