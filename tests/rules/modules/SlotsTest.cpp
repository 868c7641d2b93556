/*
 * Works on the modules of a starter ship: which slot takes a module, which modules may run on the
 * power at hand, and how weapons are armed. Tests change the fit, the wear or the power limit and
 * then read the switches, the ship's shield and hull, or the active weapon group. Slots are plain
 * numbers, and the ship and its modules act on each other, so a new part can change the ship's
 * totals.
 */
#include "rules/common/Events.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

class Slots : public RulesTest {
protected:
    std::vector<int> ShedSlots() const {
        std::vector<int> shed;
        // Empty slots are passed over. The list runs by slot number, so it tells what was switched
        // off but not in which order.
        for (int slot = 0; slot < modules.SlotCount(); ++slot) {
            if (modules.At(slot) && !modules.At(slot)->IsOnAuto()) shed.push_back(slot);
        }
        return shed;
    }

    void Wear(int slot, double share) {
        modules.At(slot)->integrity = modules.At(slot)->integrityMax * share;
        // Integrity is a plain field, so the switches follow it only once this check has run.
        modules.CheckModules();
    }

    Ref<ShipInfo> ship = StarterShip();
    Modules& modules = *ship->modules;
};

TEST_F(Slots, DefaultFitTakesTheFirstSlotsThatAcceptIt) {
    EXPECT_EQ(modules.SlotCount(), 19);
    EXPECT_EQ(modules.GetModulesIndexesByCategory(ModuleSubType::PulseLaserWeapon), (std::vector{8, 9}));
    EXPECT_EQ(modules.GetModulesIndexByCategory(ModuleSubType::Shields), 17);
    // -1 means that no slot took the module; otherwise the slot's number is returned.
    EXPECT_EQ(modules.AddToRandomSlot(CargoRack::SecondD), -1);
    EXPECT_EQ(modules.AddToRandomSlot(HullReinforcement::FirstD), 14);

    const auto vertex = makeRef<Modules>(ShipType::VERTEX);
    EXPECT_EQ(vertex->GetModulesIndexByCategory(ModuleSubType::Shields), 20);
    EXPECT_EQ(vertex->AddToRandomSlot(ShieldCellBank::ThirdD), 19);
    EXPECT_EQ(makeRef<Modules>(ShipType::KRAKEN)->GetModulesByCategory(ModuleSubType::CargoRack).size(), 5u);
}

TEST_F(Slots, NewShieldsAndHullsComeFull) {
    // Lowered first, so that a full hull below can come only from the new module.
    ship->SetHull(10);
    modules.AddToSlotNew(Hull::Military, Slot::Hull);
    modules.AddToSlotNew(Shields::SecondD, IonSlot::Shields);
    EXPECT_DOUBLE_EQ(ship->Hull(), 143);
    EXPECT_NEAR(ship->Shield(), 49, 0.1);

    modules.Remove(IonSlot::Shields, false);
    EXPECT_EQ(ship->ShieldMax, 0);
    EXPECT_TRUE(ship->ShieldIsBroken());
}

TEST_F(Slots, DamagedSavedListStillGivesAWorkingShip) {
    std::vector<Ref<Module>> saved = {nullptr, Module::setModule(CargoRack::FirstD),
                                      Module::setModule(Thrusters::SecondA)};
    // One list is shorter than the ship's 19 slots and one longer, with nulls added by resize. The
    // power plant's slot gets a default plant, the laser's slot stays empty, and the saved
    // thrusters are used as the same object, not as a copy.
    for (const size_t length : {3, 40}) {
        saved.resize(length);
        modules.LoadSlots(saved);
        modules.CheckModules();
        EXPECT_EQ(modules.SlotCount(), 19);
        EXPECT_EQ(modules.Core(Slot::PowerPlant).Type(), PowerPlant::SecondE);
        EXPECT_EQ(modules.At(Slot::Thrusters), saved[Slot::Thrusters].get());
        EXPECT_EQ(modules.At(IonSlot::LeftLaser), nullptr);
    }
}

TEST_F(Slots, ShortageShedsByPriorityThenSlotAndOnlyOnLimitedShips) {
    EXPECT_NEAR(modules.UsingPower(), 4.25, 1e-9);
    EXPECT_EQ(modules.AvailablePower(), 6.5);

    modules.AddToSlotNew(Thrusters::SecondA, Slot::Thrusters);
    modules.AddToSlotNew(Shields::SecondA, IonSlot::Shields);
    // Arming adds to the demand of the new thrusters and shields, and together they exceed the
    // supply.
    modules.TurnOnOffWeapons(true);
    EXPECT_EQ(ShedSlots(), (std::vector<int>{IonSlot::LeftLaser, IonSlot::RightLaser, IonSlot::Scanner}));
    EXPECT_LE(modules.UsingPower(), modules.AvailablePower());

    modules.usePowerLimit = false;
    modules.CheckModules();
    EXPECT_TRUE(ShedSlots().empty());
}

TEST_F(Slots, WreckedModulesStopAndComeBackWhenRepaired) {
    Wear(IonSlot::Scanner, 0.19);
    EXPECT_EQ(ShedSlots(), std::vector<int>{IonSlot::Scanner});
    // The limit lies between 0.19 and 0.21 of full integrity, and rising above it is enough to
    // bring the module back.
    Wear(IonSlot::Scanner, 0.21);

    Wear(Slot::PowerPlant, 0.15);
    EXPECT_FALSE(modules.isThrustersOn());
    EXPECT_TRUE(ship->ShieldIsBroken());
    Wear(Slot::PowerPlant, 1);
    EXPECT_TRUE(ShedSlots().empty()) << "the plant's own switch comes back too";
}

TEST_F(Slots, WeaponSwitchCyclesThroughTheGroupsInUse) {
    // Bit n - 1 stands for group n, so 0b100 is group 3, and press value 0 means weapons put away.
    // With one group in use the presses pass through 0, as in 1, 0, 1; with two they go 1, 3, 1.
    const struct {
        uint32_t left, right;  // group bits
        std::vector<int> presses;
    } cases[] = {
        {0b001, 0b001, {1, 0, 1}},
        {0b001, 0b100, {1, 3, 1}},
        {0b100, 0b100, {3, 0, 3}},
        {0b000, 0b000, {0, 0}},
    };
    int announced = 0;
    subscriptions += bus.on(Events::CHANGED_WEAPONS_ATTACK, [&] { ++announced; });
    for (const auto& [left, right, presses] : cases) {
        modules.At(IonSlot::LeftLaser)->weaponGroups = left;
        modules.At(IonSlot::RightLaser)->weaponGroups = right;
        announced = 0;
        for (const int group : presses) {
            EXPECT_EQ(modules.SwitchWeaponsGroup(), group != 0);
            EXPECT_EQ(modules.AttackModeWeaponGroup, group);
            EXPECT_EQ(modules.isOnModule(IonSlot::LeftLaser), modules.At(IonSlot::LeftLaser)->InWeaponGroup(group));
        }
        // Puts the weapons away, so that the next row starts from 0. This is announced too, hence
        // the + 1 below, and so is a press that finds no group.
        EXPECT_FALSE(modules.SwitchWeaponsGroup(true));
        EXPECT_EQ(announced, std::ssize(presses) + 1);
    }
}

TEST_F(Slots, ArmingClearsJamsAndIgnoresMiningLasers) {
    modules.AddToSlotNew(MiningWeapon::FirstD, IonSlot::RightLaser, true);
    modules.At(IonSlot::LeftLaser)->needReset = true;
    EXPECT_TRUE(modules.TurnOnOffWeapons(true));
    EXPECT_FALSE(modules.At(IonSlot::LeftLaser)->needReset);
    EXPECT_FALSE(modules.isOnModule(IonSlot::RightLaser));

    modules.Remove(IonSlot::LeftLaser, true);
    // Only the mining laser is left, and it does not count as a weapon to arm.
    EXPECT_FALSE(modules.TurnOnOffWeapons(true));
}

}  // namespace
