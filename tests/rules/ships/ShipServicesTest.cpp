/*
 * Checks what a docked pilot pays for repairs and ammunition, and what a destroyed pirate earns.
 * The service tests damage or empty a ship, compare the quoted price, then carry out the service
 * and read the state again.
 */
#include "rules/common/WorldState.h"
#include "rules/ships/Bounty.h"
#include "rules/ships/ShipHelper.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

using ShipServicesTest = RulesTest;

TEST_F(ShipServicesTest, RepairsCostNothingOrAtLeastAHundred) {
    const auto ship = FuelledShip(ShipType::ION);
    EXPECT_EQ(ShipHelper::CalculateRepairCost(ship), 0);
    // One percent of wear on a single module is enough to leave the free case and meet the minimum
    // charge of 100.
    ship->modules->Core(Slot::Sensors).integrity *= 0.99;
    EXPECT_EQ(ShipHelper::CalculateRepairCost(ship), 100);

    ShipHelper::RepairShip(ship);
    ship->SetHull(ship->HullMax / 2);
    EXPECT_EQ(ShipHelper::CalculateRepairCost(ship), 267) << "the free hull is priced from the model";
    EXPECT_EQ(ShipHelper::ServiceCost(nullptr), 0);
}

TEST_F(ShipServicesTest, ResupplyChargesForWhatIsMissingAndFillsTheReserve) {
    const auto ship = FuelledShip(ShipType::ION);
    const BaseModule* row = MissileWeapon::FirstD;
    ship->modules->AddToSlotNew(row, IonSlot::LeftLaser);
    // Brings everything else up to full first, so the later bill contains missiles alone.
    ShipHelper::Service(*ship);
    Module& launcher = *ship->modules->At(IonSlot::LeftLaser);
    launcher.totalAmmo = row->fullAmmo - 5;
    launcher.ammo = 1;
    // The loaded missile counts as owned: five are missing from the reserve, one is in the
    // launcher, so four are billed. The reserve is still refilled to fullAmmo.
    EXPECT_EQ(ShipHelper::ServiceCost(ship), 4 * row->ammoCost);

    ShipHelper::Service(*ship);
    EXPECT_EQ(launcher.totalAmmo, row->fullAmmo);
    EXPECT_EQ(ShipHelper::ServiceCost(ship), 0);
}

TEST_F(ShipServicesTest, APirateBountyIsAVoucherAndNotCash) {
    LoadDatabases();
    // PayForPirate takes no system argument; the voucher is booked under the current system, which
    // must therefore be set beforehand.
    WorldState::currSystemName = "Sol";
    Bounty::PayForPirate("Cmdr Rook", *ShipType::ION, *ShipLevel::Level1, false);
    const int bounty = save()._progress.GetSystemBounty("Sol");
    EXPECT_TRUE(bounty >= 37000 && bounty < 39000) << bounty;
    EXPECT_EQ(save()._cargo->balance, CargoData::kStartBalance);
    // Level6 is worth less than Level1, so a higher number does not mean a richer target.
    EXPECT_LT(Bounty::OnPirate(*ShipType::ION, *ShipLevel::Level6), 22000);
}

}  // namespace
