/*
 * Pins the figures a ship derives from its model, modules, cargo, power pips and fuel. Each test
 * starts from a fresh starter ship, changes one influence through the ship or its module set, and
 * reads the recalculated fields back. Fitting with AddToSlotNew shows in the figures at once,
 * while a cargo change is followed by an explicit recalc.
 */
#include <cmath>

#include "rules/common/Events.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

class ShipStatistics : public RulesTest {
protected:
    // The neutron charge is static, so a value set by the jump test would otherwise carry over
    // into later tests.
    ~ShipStatistics() override { ShipInfo::neutronCharging = 0; }

    std::array<int, 3> Pips() const {
        return {ship->PowerPriorityEngines(), ship->PowerPriorityWeapons(), ship->PowerPrioritySystem()};
    }

    Ref<ShipInfo> ship = StarterShip();
    // Declared after ship because it binds to that ship's module set during initialisation.
    Modules& modules = *ship->modules;
};

TEST_F(ShipStatistics, StarterShipHasItsKnownFigures) {
    EXPECT_EQ(ship->Hull(), 110);
    EXPECT_NEAR(ship->ShieldMax, 45.8976, 1e-4);
    EXPECT_DOUBLE_EQ(ship->SpeedMax, 4.84);
    EXPECT_DOUBLE_EQ(ship->DeAcceleration, 0.9777777777777775);
    EXPECT_DOUBLE_EQ(ship->Rotation, 0.484);
    EXPECT_DOUBLE_EQ(ship->AfterburnerPowerRequements, 7.128);
    EXPECT_DOUBLE_EQ(ship->armorStrenght, 1.1125);
    EXPECT_NEAR(ship->JumpMaxFullFuel, 7.65, 0.05);
    EXPECT_EQ(ship->fullCargo(), 2);
    EXPECT_EQ(ship->PlanetScannerDistance, 230);
}

TEST_F(ShipStatistics, CargoSlowsTheShipAndIsAnnouncedOnce) {
    int announced = 0;
    subscriptions += bus.on(Events::SHIP_RECALC, [&] { ++announced; });
    ship->cargo->AddCargoByName("Fish", 10);
    ship->recalc();
    EXPECT_NEAR(ship->SpeedMax, 4.1345, 1e-4);
    EXPECT_EQ(announced, 1);
}

TEST_F(ShipStatistics, HullKeepsItsShareWhenTheMaximumChanges) {
    // 55 of 110 is half. The first reinforcement raises the maximum to 190, so half becomes 95.
    ship->SetHull(55);
    modules.AddToSlotNew(HullReinforcement::FirstE, IonSlot::Spare);
    EXPECT_DOUBLE_EQ(ship->Hull(), 95);

    modules.AddToRandomSlot(HullReinforcement::FirstE);
    // With true passed, the hull points stay as they are: the maximum grows to 270, yet the hull
    // remains 95 instead of moving to 135.
    ship->recalc(true);
    EXPECT_EQ(ship->HullMax, 270);
    EXPECT_DOUBLE_EQ(ship->Hull(), 95);
}

TEST_F(ShipStatistics, BoostersAddUpWithoutCompounding) {
    const double shields = ship->ShieldMax;
    modules.AddToSlotNew(ShieldsBooster::BoosterA, IonSlot::External);
    modules.AddToSlotNew(ShieldsBooster::BoosterA, IonSlot::SecondExternal);
    // Boosts are summed before they are applied; two steps of 1.2 multiplied together would give
    // 1.44.
    EXPECT_DOUBLE_EQ(ship->ShieldMax, shields * 1.4);

    const double acceleration = ship->Acceleration;
    // Every round replaces both modules, so the expected values start from the unboosted base and
    // would expose anything left over from an earlier pair. The boosts are read from the fitted
    // modules, not from constants.
    for (int pair = 0; pair < 20; ++pair) {
        modules.AddToSlotNew(ExperimentalModule2::ModuleE, IonSlot::External);
        modules.AddToSlotNew(ExperimentalModule2::ModuleE, IonSlot::SecondExternal);
        const Module &a = *modules.At(IonSlot::External), &b = *modules.At(IonSlot::SecondExternal);
        EXPECT_NEAR(ship->ShieldMax, shields * (1 + a.shieldsBoost + b.shieldsBoost), 1e-9);
        EXPECT_NEAR(ship->Acceleration, acceleration * (1 + a.thrustersBoost + b.thrustersBoost), 1e-9);
        EXPECT_NEAR(modules.AvailablePower(), 6.5 * (1 + a.powerBoost + b.powerBoost), 1e-9);
        EXPECT_EQ(ship->dsdBoost, a.fsdBoost + b.fsdBoost);
    }
}

TEST_F(ShipStatistics, PipsComeFromTheFullerLine) {
    ship->addPowerPriorityWeapons();
    EXPECT_EQ(Pips(), (std::array{2, 2, 2}));
    ship->addPowerPrioritySystem();
    // Engines and weapons both held two pips, and the tie is settled by taking from weapons. The
    // total stays at six.
    EXPECT_EQ(Pips(), (std::array{2, 1, 3}));
    // Three presses move only two pips, both from the system line: engines stop at four and the
    // weapons keep their last one.
    for (int press = 0; press < 3; ++press) ship->addPowerPriorityEngines();
    EXPECT_EQ(Pips(), (std::array{4, 1, 1}));
    EXPECT_DOUBLE_EQ(ship->SpeedMaxWithPriority, ship->SpeedMax * 1.3);
    EXPECT_EQ(ship->ShieldsPipDmgKoefDecrease, 1);
}

TEST_F(ShipStatistics, JumpFuelDependsOnDistanceChargeAndModel) {
    const struct {
        const ShipType* model;
        double neutronCharge, ranges, exponent;
    } cases[] = {
        {ShipType::ION, 0, 1, 1},        {ShipType::ION, 1, 5, 1},    {ShipType::PHASIS, 0, 0.5, 0.5},
        {ShipType::PHASIS, 0, 1.5, 0.5}, {ShipType::PHASIS, 1, 5, 1},
    };
    // An uncharged PHASIS burns the square root of its drive's maxFuel, at half a range and at one
    // and a half alike. With a charge it burns the full maxFuel, as ION does, even over five
    // ranges.
    for (const auto& [model, charge, ranges, exponent] : cases) {
        const auto jumper = FuelledShip(model);
        ShipInfo::neutronCharging = charge;
        jumper->CalcJump(jumper->FuelMax(), ranges * jumper->JumpMaxFullFuel);
        EXPECT_NEAR(jumper->FuelJump, std::pow(model->defaultDSD->maxFuel, exponent), 1e-9);
    }
    // Five light years is within the starter ship's range of about 7.65, but with 0.5 in the tank
    // no jump fuel is set.
    ship->SetFuel(0.5);
    ship->CalcJump(ship->FuelMax(), 5);
    EXPECT_EQ(ship->FuelJump, 0);
}

TEST_F(ShipStatistics, EveryChargeOfEveryLauncherFiresOnce) {
    EXPECT_FALSE(ship->ActivateExternal(ModuleSubType::Heatsink));
    modules.AddToSlotNew(Heatsink::HeatsinkE, IonSlot::External);
    modules.AddToSlotNew(Heatsink::HeatsinkE, IonSlot::SecondExternal);
    EXPECT_EQ(ship->heatCount, 1);
    // Two launchers hold eight charges between them. The sum of both counters must drop by exactly
    // one per activation, whichever launcher fires.
    for (int left = 8; left > 0; --left) {
        EXPECT_EQ(ship->heatCount + ship->heatCountT, left);
        EXPECT_TRUE(ship->ActivateExternal(ModuleSubType::Heatsink));
    }
    EXPECT_FALSE(ship->ActivateExternal(ModuleSubType::Heatsink));
}

TEST_F(ShipStatistics, WeaponSlotsAreGroupedBySize) {
    // The position in the outer list carries the size, so sizes without slots keep an empty entry.
    EXPECT_EQ(ShipInfo::Create(ShipType::SCORPION)->weaponIDs(),
              (std::vector<std::vector<int>>{{}, {8, 9, 10, 11}, {}, {12}}));
}

}  // namespace
