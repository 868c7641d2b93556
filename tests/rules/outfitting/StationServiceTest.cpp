/*
 * Puts a ship through what a station sells (repairs, fuel, ammunition, drones) and through making
 * repair parts from ores. The ship gets the hold of the live save, so a test sets `cargo.balance`,
 * calls a service on the ship and reads the charge back from the same hold. Several balances sit
 * on a price or one credit beside it, which pins down how each service compares and rounds.
 */
#include "rules/outfitting/StationService.h"

#include "rules/outfitting/FieldRepair.h"
#include "rules/ships/ShipHelper.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

class StationServiceTest : public RulesTest {
protected:
    StationServiceTest() { ship->cargo = save()._cargo; }

    Module& Fit(const BaseModule* row) {
        ship->modules->AddToSlotNew(row, IonSlot::Spare);
        return *ship->modules->At(IonSlot::Spare);
    }

    Ref<ShipInfo> ship = StarterShip();
    CargoData& cargo = *save()._cargo;
};

TEST_F(StationServiceTest, RepairsNeedMoreThanTheirPrice) {
    ship->SetHull(ship->HullMax / 2);
    const auto slots = StationService::Receive(*ship);
    EXPECT_EQ(ShipHelper::CalculateRepairCost(*ship, slots), 267);
    // The price must be exceeded, not just met: 267 credits refuse a repair of 267, while 268
    // allow it and leave 1.
    cargo.balance = 267;
    EXPECT_FALSE(StationService::RepairAll(*ship, slots));
    cargo.balance = 268;
    EXPECT_TRUE(StationService::RepairAll(*ship, slots));
    EXPECT_EQ(ship->Hull(), ship->HullMax);

    ship->SetHull(1);
    EXPECT_TRUE(StationService::RepairOne(*ship, Slot::Hull)) << "the light hull's own row is free";
    EXPECT_EQ(cargo.balance, 1u);
}

TEST_F(StationServiceTest, ARepairedModuleRunsAgain) {
    ship->modules->Core(Slot::Thrusters).integrity = 0;
    ship->modules->CheckModules();
    ASSERT_FALSE(ship->modules->isThrustersOn());
    // No CheckModules follows here, so the repair itself has to switch the thrusters back on.
    StationService::RepairAll(*ship, StationService::Receive(*ship));
    EXPECT_TRUE(ship->modules->isThrustersOn());
}

TEST_F(StationServiceTest, FuelIsChargedToTheNextCreditAndAFullTankStillCountsForTheLesson) {
    ship->SetFuel(ship->FuelMax() - 1.234);
    cargo.balance = 12;
    EXPECT_FALSE(StationService::Refuel(*ship));
    cargo.balance = 13;
    EXPECT_TRUE(StationService::Refuel(*ship));
    EXPECT_EQ(cargo.balance, 0u);
    // The tank is full and the balance 0, yet the call succeeds and reports its action. Two
    // reports from three calls show that the refused one made none.
    EXPECT_TRUE(StationService::Refuel(*ship));
    EXPECT_EQ(actions, std::vector<std::string>(2, "BUTTON_SCREEN_ACTION_REFUEL"));
}

TEST_F(StationServiceTest, AHangarIsRestockedWithoutItsClassFactor) {
    // Fills everything else first, so that the later price is the hangar's alone.
    StationService::Resupply(*ship);
    Module& hangar = Fit(FighterHangar::FighterHangarSeven);
    const BaseModule& row = *hangar.Type();
    // One short of full: 1 + (fullAmmo - 2). Asking for the price already brings `ammo` to 0,
    // before anything is bought.
    hangar.ammo = 1;
    hangar.totalAmmo = row.fullAmmo - 2;
    cargo.balance = StationService::CalculateSupplyCost(*ship);
    EXPECT_EQ(cargo.balance, std::max(1.0, row.ammoCost));
    EXPECT_EQ(hangar.ammo, 0);
    EXPECT_TRUE(StationService::Resupply(*ship));
    EXPECT_EQ(hangar.ammo + hangar.totalAmmo, row.fullAmmo);
}

TEST_F(StationServiceTest, DronesAreCutToTheBalanceAndTheHold) {
    Fit(CargoRack::ThirdD);
    // At 100 a drone, 250 credits cut the order of 5 to 2 and leave 50.
    cargo.balance = 250;
    StationService::BuyDrones(*ship, 5);
    EXPECT_EQ(cargo.GetCargoTypeCount(GoodsType::Drone), 2);
    EXPECT_EQ(cargo.balance, 50u);
    cargo.balance = 100'000;
    StationService::BuyDrones(*ship, 99);
    EXPECT_EQ(cargo.cargoTotal(), ship->fullCargo());
    EXPECT_EQ(StationService::DronesPrice(0), 0);
    EXPECT_EQ(StationService::DronesPrice(3), 300);
}

TEST_F(StationServiceTest, RepairPartsTakeOneOfEachOreEvenWhenFewFit) {
    Module& repairer = Fit(RepairModule::FirstD);
    repairer.totalAmmo = 850;
    cargo.AddCargo(GoodsType::Coltan, 2);
    EXPECT_EQ(FieldRepair::MissingOres(*ship), std::vector{GoodsType::Bouxite});
    EXPECT_FALSE(FieldRepair::MakeParts(*ship));

    cargo.AddCargo(GoodsType::Bouxite, 2);
    EXPECT_TRUE(FieldRepair::MakeParts(*ship));
    // The step from 850 to 900 used one of each ore, so 2 of the 4 remain. At 900 the next call is
    // refused and takes nothing, though one of each is still held.
    EXPECT_FALSE(FieldRepair::MakeParts(*ship));
    EXPECT_EQ(repairer.totalAmmo, 900);
    EXPECT_EQ(cargo.cargoTotal(), 2);
}

TEST_F(StationServiceTest, ARepairInFlightNeedsARepairModuleWithParts) {
    EXPECT_EQ(FieldRepair::RepairRefusal(*ship->modules), "RepairNotEnoughParts");
    Module& repairer = Fit(RepairModule::FirstD);
    repairer.totalAmmo = 0;
    EXPECT_EQ(FieldRepair::RepairRefusal(*ship->modules), "RepairNotEnoughParts");
    repairer.totalAmmo = 1;
    EXPECT_EQ(FieldRepair::RepairRefusal(*ship->modules), std::nullopt);
}

}  // namespace
