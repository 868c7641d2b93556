/*
 * Exercises station services for ships: which services a dock offers, buying with trade-in, moving
 * and selling parked ships, fleet repair and the play time display. The tests share one saved
 * game: they set its purse, own station, progress and ship list, call a service, then read the
 * same save back. Most limits are tested from both sides, one credit or one cargo unit apart.
 */
#include <algorithm>

#include "rules/station/Shipyard.h"

#include "rules/career/FactionType.h"
#include "rules/common/SystemSafety.h"
#include "rules/galaxy/DBs.h"
#include "rules/goods/GoodsType.h"
#include "rules/ships/ShipHelper.h"
#include "rules/ships/ShipValue.h"
#include "rules/station/DockServices.h"
#include "rules/station/FleetService.h"
#include "rules/station/Garage.h"
#include "rules/station/PilotRecord.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

class ShipyardTest : public RulesTest {
protected:
    // Member initialisers run before this body, so the flown ship is built and the references into
    // the save are bound before the databases load.
    ShipyardTest() { LoadDatabases(); }

    // Gives the first station of that faction. The search result is dereferenced directly, so the
    // faction must own at least one station.
    static const StationDBItem& StationOf(const FactionType* faction) {
        return *std::ranges::find(DBs::STATIONS, faction->_typeName, &StationDBItem::fraction);
    }

    Ref<ShipInfo> flown = StarterShip();
    CargoData& purse = *save()._cargo;
    OwnStationData& own = save()._ownStation;
};

TEST_F(ShipyardTest, TheOwnStationOffersOnlyWhatIsBuiltAndLawlessDocksHaveABlackMarket) {
    own._level_shipsShop = 1;
    EXPECT_FALSE(DockServices::At(own._stationName, true).shipShop) << "it is still a wreck";
    // The shop level alone is not enough: all five repair goods must be down to zero before the
    // shop opens.
    own._repair_Bouxite = own._repair_Coltan = own._repair_Uraninite = own._repair_Bromellite = own._repair_Lepidolite =
        0;
    const auto home = DockServices::At(own._stationName, true);
    EXPECT_TRUE(home.shipShop);
    EXPECT_FALSE(home.moduleShop || home.engineer || home.podBuyer);

    const auto lawless = std::ranges::find_if(DBs::STATIONS, [](const StationDBItem& station) {
        // A station may have no system object, so the pointer is tested before its security is
        // read.
        return station.systemObject && station.systemObject->security == SystemSafety::Anarchy;
    });
    EXPECT_EQ(DockServices::At(lawless->Name, false).podBuyer, PodBuyer::BlackMarket);
    EXPECT_EQ(DockServices::At("Thunder Station", false).podBuyer, PodBuyer::RescueService);
}

TEST_F(ShipyardTest, RefusalsComeInTheOrderCargoMoneyReputation) {
    const ShipType& porter = *ShipType::PORTER;
    const StationDBItem& seller = StationOf(porter.fractionReq);
    EXPECT_EQ(Shipyard::ModelsAt(own._stationName).size(), 23u);
    EXPECT_EQ(Shipyard::ModelsAt(seller.Name).size(), 27u);
    EXPECT_EQ(Shipyard::ModelsAt(seller.Name).front(), ShipType::ION);

    using enum Shipyard::Verdict;
    // One credit short even with the trade-in. Cargo is overfilled as well, which shows that the
    // cargo refusal is reported before the money one.
    purse.balance = porter.baseCost - CalcCurrShipCost(flown) - 1;
    purse.AddCargo(GoodsType::Fish, 5000);
    EXPECT_EQ(Shipyard::CheckPurchase(porter, *flown), TooMuchCargo);
    purse.AddCargo(GoodsType::Fish, -5000);
    EXPECT_EQ(Shipyard::CheckPurchase(porter, *flown), TooPoor);
    EXPECT_FALSE(Shipyard::BuyWithTradeIn(porter, *flown));
    // The exact price is enough, so the next refusal is about reputation. The limit is inclusive:
    // 179.9 fails and 180 passes.
    purse.AddCredits(1);
    save()._progress.stationProgress = {{seller.Name, 179.9}};
    EXPECT_EQ(Shipyard::CheckPurchase(porter, *flown), TooLittleReputation);
    save()._progress.stationProgress = {{seller.Name, 180}};
    EXPECT_EQ(Shipyard::CheckPurchase(porter, *flown), Allowed);

    // The balance covers the price only together with the trade-in, and parking the new ship
    // brings none.
    EXPECT_FALSE(Shipyard::BuyAndPark(porter, ShipData::StartShip(), seller.Name));
    EXPECT_TRUE(Shipyard::BuyWithTradeIn(porter, *flown));
    EXPECT_EQ(purse.balance, 0u);
    // The traded ship is gone for good and does not turn up among the parked ones.
    EXPECT_TRUE(save()._ships.empty());
}

TEST_F(ShipyardTest, TransferFeesFollowDistanceAndPurpose) {
    const struct {
        const ShipType* model;
        double lightYears;
        // Farther is not always dearer: VERTEX costs 8138 at 200 light years and 6469 at 300, and
        // for BURAN the fee drops between 1000 and 1001.
        int fee;
    } cases[] = {{ShipType::ION, 10, 1178},     {ShipType::ION, 150, 2683},       {ShipType::VERTEX, 200, 8138},
                 {ShipType::VERTEX, 300, 6469}, {ShipType::BURAN, 1000, 123'315}, {ShipType::BURAN, 1001, 100'148},
                 {ShipType::HAWK, 50, 3759}};
    for (const auto& [model, lightYears, fee] : cases) EXPECT_EQ(Garage::TransferFee(*model, lightYears), fee);

    // An origin that matches no station still gets an offer, at less than the 1178 asked for ten
    // light years.
    EXPECT_EQ(Garage::OfferTransfer(*ShipType::ION, "A station of a removed mod", "Thunder Station").fee, 1017);
    EXPECT_GT(Garage::OfferTransfer(*ShipType::ION, own._stationName, "Thunder Station").lightYears, 1);
}

TEST_F(ShipyardTest, AParkedShipIsFetchedSwappedAndSoldOnce) {
    const Ref<ShipData> parked = ShipData::StartShip(), other = ShipData::StartShip(), current = ShipData::StartShip();
    Garage::Park(parked, "There");
    Garage::Park(other, "There");
    EXPECT_EQ(Garage::Swap(parked, current, "Here"), Garage::SwapResult::ParkedElsewhere);
    // The purse starts at 20'000 and the fee must stay below it, so 19'999 passes and leaves the
    // single credit counted at the end.
    EXPECT_FALSE(Garage::Transfer(*parked, "Here", 20'000));
    EXPECT_TRUE(Garage::Transfer(*parked, "Here", 19'999));

    purse.AddCargo(GoodsType::Fish, flown->fullCargo() + 1);
    EXPECT_EQ(Garage::Swap(parked, current, "Here"), Garage::SwapResult::TooMuchCargo);
    purse.AddCargo(GoodsType::Fish, -1);
    EXPECT_EQ(Garage::Swap(parked, current, "Here"), Garage::SwapResult::Swapped);
    EXPECT_EQ(save()._shipCurrent, parked);
    // The fetched ship leaves the list and the one given up is appended, so other moves to the
    // front.
    EXPECT_EQ(save()._ships, (std::vector{other, current}));

    EXPECT_TRUE(Garage::Sell(other));
    // Selling needs the ship to be in the list still, which keeps a second sale from paying again.
    EXPECT_FALSE(Garage::Sell(other));
    EXPECT_EQ(purse.balance, 1u + CalcCurrShipDataCost(other)->cost);
}

TEST_F(ShipyardTest, RepairingTheFleetNeedsMoneyForAllAndChargesForThoseNearAStation) {
    const Ref<ShipInfo> docked = FuelledShip(ShipType::VERTEX), away = FuelledShip(ShipType::VERTEX);
    docked->SetHull(1);
    away->SetHull(1);
    const int price = ShipHelper::ServiceCost(away);
    const std::vector<FleetService::Customer> fleet{{docked, true}, {away, false}};

    // The purse must cover both ships although only the docked one will be charged.
    purse.balance = 2 * price - 1;
    EXPECT_FALSE(FleetService::RepairAll(fleet));
    // The second argument is the sum the purse must cover. Money is checked before distance, so
    // the far ship reports TooFar only once the sum is affordable.
    EXPECT_EQ(FleetService::Repair(fleet[1], 2 * price), FleetService::Result::TooPoor);
    EXPECT_EQ(FleetService::Repair(fleet[1], price), FleetService::Result::TooFar);
    purse.AddCredits(1);
    EXPECT_TRUE(FleetService::RepairAll(fleet));
    EXPECT_EQ(purse.balance, static_cast<unsigned>(price));
    EXPECT_EQ(docked->Hull(), docked->HullMax);
    EXPECT_EQ(away->Hull(), 1);
}

TEST_F(ShipyardTest, PlayTimeCountsHoursPastADay) {
    // 65.9 seconds become 01:05 because the fraction is dropped, and the hours run on past 24.
    save()._progress.timeSpentInGame = 100 * 3600 + 65.9;
    EXPECT_EQ(PilotRecord::PlayTime(), "100:01:05");
}

}  // namespace
