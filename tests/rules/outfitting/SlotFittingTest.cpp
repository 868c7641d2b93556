/*
 * Buys, sells, stores and swaps modules, and moves stored ones between stations for a fee. A
 * SlotFitting stands for one slot of a ship at one station; it answers with a FitRefusal and, when
 * it accepts, changes the ship, the balance and the storage to match. Stored modules and their
 * stations are parallel lists addressed by index. The tests run at a station called "Here", so
 * what is stored under that name is at hand.
 */
#include "rules/outfitting/SlotFitting.h"

#include <algorithm>
#include <limits>

#include "rules/common/ButtonNames.h"
#include "rules/galaxy/DBs.h"
#include "rules/outfitting/ModuleFigures.h"
#include "rules/outfitting/ModuleStorage.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

class SlotFittingTest : public RulesTest {
protected:
    // Makes the ship use the save's cargo, so that its money and goods are those that balance and
    // the tests refer to.
    SlotFittingTest() { ship->cargo = save()._cargo; }

    SlotFitting In(int slot) const { return {*ship, slot, "Here"}; }
    Module& Store(const BaseModule* row, std::string station) {
        storage.Add(Module::setModule(row), std::move(station));
        return *storage.Modules.back();
    }

    Ref<ShipInfo> ship = StarterShip();
    Modules& modules = *ship->modules;
    std::uint32_t& balance = save()._cargo->balance;
    ModulesData& storage = save()._modulesStorage;
};

TEST_F(SlotFittingTest, TheLessonsShieldIsAnnouncedWhetherOrNotTheSlotWasEmpty) {
    const auto announced = [&] {
        return std::ranges::count(actions, ButtonNames::BUTTON_ACTION_SHIPYARD_MODULES_SHIELDS_2D_BUY);
    };
    EXPECT_EQ(In(IonSlot::Shields).BuyModule(*Shields::SecondD, OldModuleFate::Sell), FitRefusal::None);
    // The new shields cost 5955, and the old ones, still whole, bring in 1976.
    EXPECT_EQ(balance, CargoData::kStartBalance - 3979);
    EXPECT_EQ(announced(), 1);

    In(IonSlot::Shields).SellInstalled();
    EXPECT_EQ(modules.At(IonSlot::Shields), nullptr);
    In(IonSlot::Shields).BuyModule(*Shields::SecondD, OldModuleFate::Sell);
    EXPECT_EQ(announced(), 2);
}

TEST_F(SlotFittingTest, TheRefundCountsTowardsThePriceOnlyWhenTheOldModuleIsSold) {
    SlotFitting slot = In(IonSlot::Shields);
    balance = 3978;
    EXPECT_EQ(slot.BuyModule(*Shields::SecondD, OldModuleFate::Sell), FitRefusal::TooPoor);
    // Exactly the net price: enough when the old shields are sold, too little when they are stored
    // and their refund drops out. The 3978 above is one short.
    balance = 3979;
    EXPECT_FALSE(slot.MayStoreOld(*Shields::SecondD));
    EXPECT_EQ(slot.BuyModule(*Shields::SecondD, OldModuleFate::Store), FitRefusal::TooPoor);
    EXPECT_EQ(slot.BuyModule(*Shields::SecondD, OldModuleFate::Sell), FitRefusal::None);
    EXPECT_EQ(balance, 0u);
    EXPECT_TRUE(storage.Modules.empty());
}

TEST_F(SlotFittingTest, ASalePaysForWhatIsLeftAndNeverWrapsTheBalance) {
    modules.At(IonSlot::Shields)->integrity /= 2;
    In(IonSlot::Shields).SellInstalled();
    EXPECT_EQ(balance, CargoData::kStartBalance + 1976 / 2);

    // One below the largest value, so adding any refund above 1 would wrap round to a small
    // number; the balance stops at the top instead.
    balance = std::numeric_limits<std::uint32_t>::max() - 1;
    In(IonSlot::Scoop).SellInstalled();
    EXPECT_EQ(balance, std::numeric_limits<std::uint32_t>::max());

    // A ship must keep its power plant, so this sale does nothing.
    In(Slot::PowerPlant).SellInstalled();
    EXPECT_NE(modules.At(Slot::PowerPlant), nullptr);
}

TEST_F(SlotFittingTest, RefusalsChangeNothing) {
    // Sets up the causes for the refusals: so much money that the price cannot decide, a damaged
    // hull, and a full hold that still needs its rack.
    balance = 100'000'000;
    ship->SetHull(1);
    save()._cargo->AddCargo(GoodsType::Fish, ship->fullCargo());
    const struct {
        int slot;
        const BaseModule* row;
        FitRefusal refusal;
    } cases[] = {
        {Slot::Hull, Hull::Reinforced, FitRefusal::HullDamaged},
        {IonSlot::Spare, Shields::SecondD, FitRefusal::SecondCopy},
        {IonSlot::LeftLaser, LaserWeapon::FourD, FitRefusal::WrongSize},
        {IonSlot::Rack, CargoRack::FirstD, FitRefusal::RackNeeded},
    };
    const auto before = modules.ModulesBlocks;
    for (const auto& [slot, row, refusal] : cases) EXPECT_EQ(In(slot).BuyModule(*row, OldModuleFate::Store), refusal);
    EXPECT_EQ(In(IonSlot::Rack).SellInstalled(), FitRefusal::RackNeeded);
    EXPECT_EQ(In(IonSlot::Rack).PutInStorage(), FitRefusal::RackNeeded);
    EXPECT_TRUE(modules.ModulesBlocks == before);
    EXPECT_EQ(balance, 100'000'000u);
    EXPECT_TRUE(storage.Modules.empty());
}

TEST_F(SlotFittingTest, FuelMovesToABoughtTankButNotToAStoredOne) {
    // Read before the purchase, because the old tank goes into storage with this amount while the
    // ship keeps no more than the new tank holds.
    const double full = ship->Fuel();
    ASSERT_EQ(In(Slot::FuelTank).BuyModule(*FuelTank::FirstC, OldModuleFate::Store), FitRefusal::None);
    EXPECT_EQ(ship->Fuel(), std::min(full, FuelTank::FirstC->tank));
    EXPECT_EQ(ModuleStorage::At(0).fuel, full);

    ASSERT_EQ(In(Slot::FuelTank).UseModule(0), FitRefusal::None);
    // The stored tank brings no fuel back into the ship. The two tanks change places, so the
    // storage still has one entry.
    EXPECT_EQ(ship->Fuel(), 0);
    ASSERT_EQ(storage.Station, std::vector<std::string>{"Here"});
    EXPECT_EQ(ModuleStorage::At(0).Type(), FuelTank::FirstC);
}

TEST_F(SlotFittingTest, StorageListsWhatSuitsTheSlotAndKeepsWearAndUpgrade) {
    storage.Add(nullptr, "Here");
    Store(PowerPlant::SecondA, "Here");
    Store(LaserWeapon::FirstD, "Far away");
    Module& laser = Store(LaserWeapon::FirstE, "none");
    laser.integrity = 7;
    laser.SetUpgradeType(1);
    laser.SetLevel(9);

    // The power plant has index 0, so adding null left no entry.
    EXPECT_EQ(In(Slot::PowerPlant).StoredChoices(), std::vector{0});
    EXPECT_EQ(In(IonSlot::LeftLaser).StoredChoices(), (std::vector{1, 2}));
    EXPECT_TRUE(In(IonSlot::Spare).StoredChoices().empty());

    // Modules are listed wherever they lie, but this one must be brought here before it can be
    // fitted. The one stored under "none" can be used at once.
    EXPECT_EQ(In(IonSlot::LeftLaser).UseModule(1), FitRefusal::Elsewhere);
    EXPECT_EQ(In(IonSlot::LeftLaser).UseModule(2), FitRefusal::None);
    EXPECT_EQ(modules.At(IonSlot::LeftLaser)->integrity, 7);
    EXPECT_EQ(modules.At(IonSlot::LeftLaser)->level(), 9u);
    EXPECT_EQ(storage.Station, (std::vector<std::string>{"Here", "Far away", "Here"}));
}

TEST_F(SlotFittingTest, TransferFees) {
    // The last two rows straddle a step: going from 1000 to 1000.1 adds 400 to the fee.
    const struct {
        int mass;
        double distance;
        int fee;
    } cases[] = {{16, 150, 560}, {16, 300, 563}, {64, 2000, 688}, {4, 1, 500}, {100, 1000, 530}, {100, 1000.1, 930}};
    for (const auto& [mass, distance, fee] : cases) EXPECT_EQ(ModuleStorage::TransferFee(mass, distance), fee);
}

TEST_F(SlotFittingTest, ATransferNeedsBothEndsAndMoreThanItsFee) {
    LoadDatabases();
    Store(LaserWeapon::FirstD, "Frontier Lab");
    save()._ownStation._stationName = "Home";
    save()._ownStation._secX = DBs::GetStation("Frontier Lab")->systemObject->x + 150;
    save()._ownStation._secY = DBs::GetStation("Frontier Lab")->systemObject->y;
    const auto quote = ModuleStorage::QuoteTransfer(0, "Home");
    ASSERT_TRUE(quote);
    EXPECT_NEAR(quote->distance, 150, 1e-9);

    balance = quote->fee;
    EXPECT_FALSE(ModuleStorage::Transfer(0, "Home", *quote));
    // A balance equal to the fee is refused. With one more it passes, and the 1 left over shows
    // that the refusal took nothing.
    ++balance;
    EXPECT_TRUE(ModuleStorage::Transfer(0, "Home", *quote));
    EXPECT_EQ(balance, 1u);
    EXPECT_EQ(ModuleStorage::StationOf(0), "Home");

    std::deque<StationDBItem> stations;
    // The table is shared by the whole program, so it must be swapped back. A failed EXPECT still
    // reaches the second swap, where ASSERT would return before it.
    stations.swap(DBs::STATIONS);
    EXPECT_FALSE(ModuleStorage::QuoteTransfer(0, "Nowhere"));
    stations.swap(DBs::STATIONS);
}

TEST_F(SlotFittingTest, FiguresShowTheDirectionAndColourItsWorth) {
    EXPECT_EQ(AddUpgradeBoost({.shieldStrength = 0.25}, "shieldStrength", 5), 6.25);
    // The boost leaves this figure as it is, and two decimals are cut, not rounded, or it would
    // read 3.46.
    EXPECT_EQ(AddUpgradeBoost({.shipMassOptimal = 0.25}, "shipMassOptimal", 3.456), 3.45);

    BaseModule old;
    old.mass = 10;
    old.shown = {{"damage", 100.0}, {"reg", 0.0}};
    BaseModule offer = old;
    offer.mass = 12.5;
    offer.shown = {{"damage", 87.7}, {"reg", 1.0}, {"fighters", 0.125}, {"ammoPack", 0.1 + 0.2}};
    const auto figures = CompareFigures(offer, Module::setModule(&old));

    using Change = ModuleFigure::Change;
    // Percentages round down, so -12.3 shows as -13. A rise from 0 counts as 100%, with no
    // division by 0. Figures that the old row lacks get no comparison, and 0.1 + 0.2 is shown
    // without its binary remainder.
    for (const ModuleFigure& expected : {ModuleFigure{"mass", "12.5 (+25%) t", Change::Worse},
                                         {"damage", "87.7 (-13%)", Change::Worse},
                                         {"reg", "1 (+100%) MJ/s", Change::Better},
                                         {"fighters", "0.125", Change::None},
                                         {"ammoPack", "0.3", Change::None}}) {
        const auto figure = std::ranges::find(figures, expected.key, &ModuleFigure::key);
        ASSERT_NE(figure, figures.end());
        EXPECT_EQ(figure->value, expected.value);
        EXPECT_EQ(figure->change, expected.change) << expected.key;
    }
}

}  // namespace
