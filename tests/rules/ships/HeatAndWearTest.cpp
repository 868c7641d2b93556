/*
 * Pins the arithmetic of heat, wear, air and failure chances with plain numbers, without building
 * a ship. The functions take their inputs, random draws included, as arguments, so each limit can
 * be tested exactly at its edge. Much of the value lies in those edges: which side an equal value
 * falls on, and where a result stops at zero or at its maximum.
 */
#include <gtest/gtest.h>

#include "rules/flight/StarExposure.h"
#include "rules/ships/AirSupply.h"
#include "rules/ships/ModuleWear.h"
#include "rules/ships/Reliability.h"
#include "rules/ships/ShipHeat.h"
#include "rules/ships/SilentRunning.h"

namespace {

TEST(StarExposureTest, TheStarHeatsByProximityUpToTheFastestAndMoreForALingeringShipOnTheDisc) {
    struct Case {
        double increase, proximity, speed, rate;
    };
    // The second row would reach 1 x 8 x 0.9 = 7.2 without the cap of 4. The lingering part is
    // added after it, as 3 / 1.5 = 2 and 3 / 1 = 3.
    const Case cases[] = {
        {0.25, 0.5, 10, 1},     // The ship's rate, eight times over, at half the proximity.
        {1, 0.9, 0.5, 4},       // Capped at the fastest; lingering counts only on the disc.
        {0.25, 1, 5, 2},        // On the disc but not lingering.
        {0.25, 1, 1.5, 2 + 2},  // Lingering: three degrees over the speed.
        {0.25, 1, 0.2, 2 + 3},  // A speed below 1 counts as 1.
        {0.25, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.increase << " at " << c.proximity << " going " << c.speed);
        EXPECT_DOUBLE_EQ(StarExposure::HeatingRate(c.increase, c.proximity, c.speed), c.rate);
    }
}

TEST(StarExposureTest, TheHullBurnsOnlyAboveTheOverheatAndOnceMoreForEveryFiftyDegrees) {
    // Exactly 100 burns nothing. Above that each step costs 0.003 times the second argument, with
    // a new step at 150, 200 and so on: 260 is in the fourth, so 4 x 0.003 x 0.5 = 0.006.
    EXPECT_FALSE(StarExposure::BurntShare(100, 1));
    EXPECT_DOUBLE_EQ(*StarExposure::BurntShare(100.5, 1), 0.003);
    EXPECT_DOUBLE_EQ(*StarExposure::BurntShare(149, 2), 0.006);
    EXPECT_DOUBLE_EQ(*StarExposure::BurntShare(150, 1), 0.006);
    EXPECT_DOUBLE_EQ(*StarExposure::BurntShare(260, 0.5), 0.006);
    EXPECT_DOUBLE_EQ(StarExposure::TornShare(0.5), 0.005);
    // The share is of the full hull, not of what is left: 50 - 200 x 0.1 = 30. A loss greater than
    // the rest stops at 0.
    EXPECT_DOUBLE_EQ(StarExposure::HullAfterLoss(50, 200, 0.1), 30);
    EXPECT_EQ(StarExposure::HullAfterLoss(10, 200, 0.1), 0);
}

TEST(ShipHeatTest, ChargeShotsAndTheShieldCellHeatTheShip) {
    EXPECT_EQ(ShipHeat::OfChargeSecond(), 2);
    // The second argument is a relative change, so 0.5 means half as much again: 3 x 1.5 / 2 x 0.8
    // = 1.8. A negative one lowers the heat.
    EXPECT_DOUBLE_EQ(ShipHeat::OfShot(3, 0.5, 2, 0.8), 1.8);
    EXPECT_DOUBLE_EQ(ShipHeat::OfShot(3, -0.5, 1, 1), 1.5);
    EXPECT_DOUBLE_EQ(ShipHeat::OfShieldCellSecond(25), 6);
}

TEST(ShipHeatTest, AShipCoolsTowardsItsBaseAndAVentedHeatSinkTakesMoreTheHotterItIs) {
    struct Case {
        double temperature, after;
    };
    // Base 20, sheds 3 with a boost of a half, warms by 2 x 0.5 below the base.
    const Case cases[] = {{50, 45.5}, {24, 19.5 + 1}, {20, 20}, {10, 11}};
    // Above the base 3 x 1.5 = 4.5 is shed, which may overshoot: 24 falls to 19.5, is then below
    // 20 and gains 1 in the same step. At the base nothing changes.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ShipHeat::AfterCooling(c.temperature, 20, 3, 0.5, 0.5), c.after) << c.temperature;
    }
    // Half the temperature loses a quarter as much, 5 instead of 20, so the loss grows with the
    // square.
    EXPECT_DOUBLE_EQ(ShipHeat::AfterVenting(100), 80);
    EXPECT_DOUBLE_EQ(ShipHeat::AfterVenting(50), 45);
    EXPECT_EQ(ShipHeat::VentingSeconds(), 10);
}

TEST(ModuleWearTest, LightningShotsRepairAndTheRoverMoveAModulesIntegrity) {
    EXPECT_EQ(ModuleWear::kLightningPartsFrom, 20);
    EXPECT_EQ(ModuleWear::kLightningPartsTo, 40);
    // Lightning takes the full integrity divided by the parts: 100 / 20 = 5. More parts mean a
    // smaller loss.
    EXPECT_DOUBLE_EQ(ModuleWear::AfterLightning(80, 100, 20), 75);
    EXPECT_DOUBLE_EQ(ModuleWear::AfterLightning(80, 100, 39), 80 - 100.0 / 39);
    EXPECT_EQ(ModuleWear::AfterLightning(2, 100, 20), 0);

    // A shot costs 100 / 200 = 0.5, and a last argument of 1 halves that.
    EXPECT_DOUBLE_EQ(ModuleWear::AfterShot(50, 100, 200, 0), 49.5);
    EXPECT_DOUBLE_EQ(ModuleWear::AfterShot(50, 100, 200, 1), 49.75);
    EXPECT_EQ(ModuleWear::AfterShot(0.1, 100, 200, 0), 0);

    // One repair spends at most 10 units, or what there is if less. Each restores 2.5 here, so 50
    // + 10 x 2.5 = 75, and the result stops at the full integrity.
    EXPECT_EQ(ModuleWear::RepairMaterialSpent(25), 10);
    EXPECT_EQ(ModuleWear::RepairMaterialSpent(4), 4);
    EXPECT_DOUBLE_EQ(ModuleWear::AfterRepair(50, 100, 10, 2.5), 75);
    EXPECT_EQ(ModuleWear::AfterRepair(90, 100, 10, 2.5), 100);

    // The result is in proportion: 200 x 30 / 120 = 50.
    EXPECT_DOUBLE_EQ(ModuleWear::VehicleAfterDrive(200, 30, 120), 50);
}

TEST(AirSupplyTest, ASecondCostsASecondOfAirAndALeakTwoMore) {
    // The limit itself does not leak, only values below it; likewise a draw equal to the integrity
    // is no leak.
    EXPECT_FALSE(AirSupply::MayLeak(0.8));
    EXPECT_TRUE(AirSupply::MayLeak(0.79));
    EXPECT_FALSE(AirSupply::Leaks(0.5, 0.5));
    EXPECT_TRUE(AirSupply::Leaks(0.5, 0.51));
    EXPECT_EQ(AirSupply::AirSpent(false), 1);
    EXPECT_EQ(AirSupply::AirSpent(true), 3);
}

TEST(SilentRunningTest, GoingSilentHeatsTheShipAndDropsOnlyAGeneratorsShield) {
    EXPECT_EQ(SilentRunning::HeatPerTick(), 2);
    EXPECT_TRUE(SilentRunning::DropsShield(true, true));
    EXPECT_FALSE(SilentRunning::DropsShield(true, false));
    EXPECT_FALSE(SilentRunning::DropsShield(false, true));
}

TEST(ReliabilityTest, AWornModuleMayFailBelowItsReliableIntegrityWhenTheDrawLandsAboveIt) {
    struct Case {
        // A plain function pointer lets both checks share one table; each limit is tested at its
        // value and just below it.
        bool (*mayFail)(double);
        double integrity;
        bool mayFailThen;
    };
    const Case cases[] = {
        {Reliability::DriveMayFail, 0.9, false},
        {Reliability::DriveMayFail, 0.89, true},
        {Reliability::ThrustersMayFail, 0.7, false},
        {Reliability::ThrustersMayFail, 0.69, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mayFail(c.integrity), c.mayFailThen) << c.integrity;
    EXPECT_FALSE(Reliability::Fails(0.6, 0.6));
    EXPECT_TRUE(Reliability::Fails(0.6, 0.61));

    EXPECT_TRUE(Reliability::ShieldChargeWorks(0.6, 0.59));
    // A draw equal to the integrity counts against the shield charge, while for Fails above it
    // counts in the module's favour. Swapping < for <= in either would change this.
    EXPECT_FALSE(Reliability::ShieldChargeWorks(0.6, 0.6));
    // Half the shield is not enough; it must be more than half.
    EXPECT_FALSE(Reliability::ShieldStandsAgain(50, 100));
    EXPECT_TRUE(Reliability::ShieldStandsAgain(50.5, 100));
}

}  // namespace
