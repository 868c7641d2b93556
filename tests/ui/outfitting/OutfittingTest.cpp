/*
 * Works the garage, repair, engineer and switchboard screens and checks the module state of the
 * flown ship behind them. modules() reaches that ship through ShipsManager, so it may be called
 * only while a player ship exists. Tests open a screen directly through MarketMenu or GameMenu, or
 * by way of dockAt, without flying to a station. Several of them remove the ship under an open
 * screen, which must then still take taps and close.
 */
#include <algorithm>

#include "playtest/GameTest.h"
#include "rules/common/Game.h"
#include "rules/modules/ModuleRows.h"
#include "rules/modules/Modules.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "ui/HandOver.h"
#include "ui/menus/GameMenu.h"
#include "ui/station/MarketMenu.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

class OutfittingTest : public GameTest {
protected:
    static Modules& modules() { return *ShipsManager::player_ship->modules; }

    // No flight takes place: the station is just a name, set before the menu opens. The frame
    // gives the screen time to appear before its tile is tapped.
    void dockAt(const std::string& station, std::string_view hubTile) {
        SelectedStation::Name = station;
        MarketMenu::_instance->Open(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID);
        game.frame();
        game.tap(hubTile);
    }
};

TEST_F(OutfittingTest, AStoredModuleIsBroughtHereAndFitted) {
    Game::save->_modulesStorage.Add(Module::setModule(LaserWeapon::FirstD), "Frontier Lab");
    dockAt("Cooper City", "BUTTON_MODULESSHOP");
    // The module lies at another station, so it has to be transferred before it can be used; the
    // second tap on TransferModuleBTN accepts the question raised by the first.
    game.run(R"(tap "module8"
                tap "FromStorageModules"
                tap "module0"
                tap "GarageActionUse"
                tap "TransferModuleBTN"
                see "TransferModuleH"
                tap "TransferModuleBTN"
                tap "MissionCompletedGetAnswer"
                tap "module0"
                tap "GarageActionUse"
                see "module18")");
    EXPECT_EQ(modules().At(8)->Type(), LaserWeapon::FirstD);
    // One module went into storage and one came out, so the single entry left is the laser that
    // slot 8 held before, now kept at Cooper City.
    EXPECT_EQ(Game::save->_modulesStorage.Station, std::vector<std::string>{"Cooper City"});
}

TEST_F(OutfittingTest, AWornModulesSheetShowsAWholePercentage) {
    Module& laser = *modules().At(8);
    // Five sixths is 83.33 percent, a share that does not come out even, so the sheet has to round
    // it to 83%.
    laser.integrity = laser.integrityMax * 5 / 6;
    dockAt("Cooper City", "BUTTON_MODULESSHOP");
    game.run(R"(tap "module8"
                tap "ModuleParamBTN")");
    EXPECT_EQ(std::ranges::count(game.sightings(), "83%", &Sighting::label), 1);
}

TEST_F(OutfittingTest, AShipWithoutAPaintLayerIsOfferedNoPaint) {
    ShipsManager::player_ship->_img_color = nullptr;
    MarketMenu::_instance->Open(MarketMenu::SCREEN_REPAIR_ID);
    game.frame();
    // The drones button proves that the repair screen did open, so the absence of preset1 is not
    // just an empty screen.
    EXPECT_TRUE(game.sees("DronesBuyBtn"));
    EXPECT_FALSE(game.sees("preset1"));
}

TEST_F(OutfittingTest, TheRepairScreenOutlivesItsShip) {
    modules().AddToSlotNew(RepairModule::FirstD, 14);
    GameMenu::_instance->Open(GameMenu::SCREEN_REPAIR_MODULE_ID);
    ShipsManager::player_ship->info->SetHull(0);
    ShipsManager::player_ship->killMe = true;
    ASSERT_TRUE(game.waitUntil([] { return !ShipsManager::LivePlayer(); }, 5));
    // The menu was opened while the ship lived and is used after it has gone. The tap must not
    // lead to a complaint about materials, and the menu must still close.
    game.tap("MakeRepairParts");
    EXPECT_FALSE(game.sees("RepairNotEnoughMaterialsHeader"));
    game.tap("MenuClose");
    EXPECT_FALSE(GameMenu::_instance->visible);
}

TEST_F(OutfittingTest, TheEngineerRaisesAnUpgradeToItsCapAndAnotherKindStartsAgain) {
    game.set("materials", "2");
    dockAt("Frontier Lab", "BUTTON_ENGINEER_SCREEN");
    Module& sensors = modules().Core(Slot::Sensors);
    sensors.SetUpgradeType(2);
    // From level 14 one purchase reaches the cap, so the second tap on SensorsRange is refused.
    // Choosing Weight then replaces the upgrade, and its level starts from 1 instead of carrying
    // over.
    sensors.SetLevel(14);
    game.run(R"(tap "SensorsRange"
                tap "ModOverrideYes"
                tap "SensorsRange"
                see "ModEngineerMaxLevel"
                tap "OkButton"
                tap "Weight"
                see "ModOverride_"
                tap "ModOverrideYes")");
    EXPECT_EQ(sensors.upgradeType(), 1u);
    EXPECT_EQ(sensors.level(), 1u);
}

TEST_F(OutfittingTest, TheServicePaintsForFreeAndShowsTheBalanceAfterBuyingDrones) {
    MarketMenu::_instance->Open(MarketMenu::SCREEN_REPAIR_ID);
    // Paint and drones are taken in one visit, so a charge for the paint would push the balance
    // below 19,900.
    game.run(R"(wait 0.1
                tap "preset6"
                tap "plus"
                tap "DronesBuyBtn"
                see "19,900 CR")");
    EXPECT_EQ(ShipsManager::LiveShipRecord()->color, 0xC0CC3333);
}

TEST_F(OutfittingTest, AFieldRepairRunsOnlyWhileItsScreenIsOpen) {
    modules().AddToSlotNew(RepairModule::FirstD, 14);
    Module& thrusters = modules().Core(Slot::Thrusters);
    thrusters.integrity = 20;
    GameMenu::_instance->Open(GameMenu::SCREEN_REPAIR_MODULE_ID);
    game.frame();
    // The row is found by its visible label, which is put together here from the slot's largest
    // size, the module's type and its class.
    game.tap("[" + std::to_string(modules().ModulesSizeMax[Slot::Thrusters]) + "] " +
             thrusters.Type()->ModuleSubTypeName() + " " + thrusters.Type()->ModuleClassName());
    ASSERT_TRUE(game.waitUntil([&] { return thrusters.integrity > 20; }, 2));
    game.run("tap \"MenuClose\"\nwait 2");
    // The 0.16 was gained before the menu closed. Had the repair gone on during the two seconds
    // after that, the value would be higher.
    EXPECT_NEAR(thrusters.integrity, 20.16, 1e-9);
}

TEST_F(OutfittingTest, TheSwitchboardArmsChangedGroupsAndOutlivesItsShip) {
    // Row 2 belongs to the thrusters, as the checks of their priority and switch show.
    game.run(R"(set action BUTTON_SCREEN_MODULES
                tap "priority2"
                tap "switch2"
                tap "WeaponGroupsH"
                tap "weaponA1"
                tap "MenuClose")");
    EXPECT_EQ(modules().Core(Slot::Thrusters).priority(), 2u);
    EXPECT_FALSE(modules().isThrustersOn());
    EXPECT_EQ(modules().AttackModeWeaponGroup, 1);
    EXPECT_FALSE(modules().At(8)->IsOnManual());
    EXPECT_TRUE(modules().At(9)->IsOnManual());

    game.run("set action BUTTON_SCREEN_MODULES\ntap \"weaponB1\"");
    ShipsManager::player_ship->info->SetHull(0);
    ShipsManager::player_ship->killMe = true;
    // The ship is lost with a group change still open. The screen must take another tap and close,
    // and asking for it again without a ship must leave the menu hidden.
    game.run(R"(wait 0.5
                tap "weaponB2"
                tap "MenuModules"
                tap "MenuClose"
                set action BUTTON_SCREEN_MODULES)");
    EXPECT_FALSE(GameMenu::_instance->visible);
}

}  // namespace
