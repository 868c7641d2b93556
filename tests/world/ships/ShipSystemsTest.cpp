/*
 * Puts the player or a spawned ship into one exact state by writing its fields directly, lets the
 * world run for a stretch of game time, and checks where it ends up. PlayUntil gives each awaited
 * change a limit in seconds, so the limits also state how long an effect may take. The engine
 * flags in ShipsManager are static and belong to no single ship, so the thruster scene clears them
 * before its second part.
 */
#include "EmptySpaceTest.h"
#include "engine/display/Image.h"
#include "rules/common/ButtonNames.h"
#include "rules/modules/ModuleRows.h"
#include "rules/ships/DamageType.h"
#include "rules/ships/ShipInfo.h"
#include "world/particles/CargoBox.h"
#include "world/particles/ParticalsManager.h"
#include "world/stations/StationBase.h"
#include "world/stations/StationsManager.h"

namespace {

using ShipSystemsTest = EmptySpaceTest;

TEST_F(ShipSystemsTest, EveryModelsPictureGivesItTheHitRadiusOfItsClassAndItsPaint) {
    // Below 15 a railgun slug could pass through between two frames.
    constexpr std::pair<int, int> kRadiusBySize[] = {{16, 30}, {32, 45}, {50, 70}, {75, 90}, {110, 150}};
    for (const ShipType* model : ShipType::all) {
        SCOPED_TRACE(model->_typeName);
        const auto ship = makeRef<Ship>(model, true);
        // Sizes count from 1: a model of size 3 reads the third pair and needs a radius from 50 to
        // 70. The index is not checked, so a new size class needs its row here first.
        const auto [least, most] = kRadiusBySize[model->shipSize - 1];
        EXPECT_GE(ship->shipRadius, least);
        EXPECT_LE(ship->shipRadius, most);

        const bool alien = model->onlyDefaultModules;
        EXPECT_EQ(ship->_img_color == nullptr, alien);
        const int hullAndRearFlames = 3;
        const int frontFlames = model->enginesFrontSprite.empty() ? 0 : 2;
        // A painted model with front engines has 3 + 2 + 1 = 6 children, an alien without them has
        // 3. The paint is a child of its own.
        EXPECT_EQ(ship->numChildren(), hullAndRearFlames + frontFlames + (alien ? 0 : 1));
        ship->Destroy();
    }
}

TEST_F(ShipSystemsTest, SilentRunningHeatsTheShipAndHoldsTheShieldDownAndAHeatsinkCoolsIt) {
    ShipInfo& info = *Player().info;
    info.SetShield(0);
    info.SetShieldIsBroken(true);
    info.Temperature = 50;
    Player().silentMode = true;
    game.wait(10);
    // Ten seconds of silent running add about 2 degrees each, from 50 to 70.
    EXPECT_NEAR(info.Temperature, 70, 2);
    EXPECT_EQ(info.Shield(), 0);

    Player().silentMode = false;
    Player().HeatsinkActivated = true;
    ASSERT_TRUE(PlayUntil([] { return !Player().HeatsinkActivated; }, 11.1));
    EXPECT_LT(info.Temperature, 40);

    ASSERT_TRUE(PlayUntil([&] { return !info.ShieldIsBroken(); }, 120));
    // A broken shield counts as whole again at about half of ShieldMax, not as soon as it rises
    // above zero.
    EXPECT_NEAR(info.Shield(), info.ShieldMax / 2, info.ShieldRegBroken);
}

TEST_F(ShipSystemsTest, WornThrustersCutOutAndAreOffWhileTheyAreRepaired) {
    Modules& modules = *Player().modules;
    Module& thrusters = modules.Core(Slot::Thrusters);
    thrusters.integrity = thrusters.integrityMax * 0.3;
    ShipsManager::LEFT_ENGINE = ShipsManager::RIGHT_ENGINE = true;
    EXPECT_TRUE(PlayUntil([&] { return Shown("ModuleError"); }, 20));
    EXPECT_FALSE(Player().AnyEngineOn());
    ShipsManager::LEFT_ENGINE = ShipsManager::RIGHT_ENGINE = false;

    constexpr int kRepairSlot = 14;
    modules.AddToSlotNew(RepairModule::FirstA, kRepairSlot);
    // Only half a point is missing, so the repair ends within the short waits below.
    thrusters.integrity = thrusters.integrityMax - 0.5;
    Player().RepairProcessActivated = true;
    // RepairModuleId is the slot of the unit that does the repair, RepairId the slot of the module
    // being mended.
    Player().RepairModuleId = kRepairSlot;
    Player().RepairId = Slot::Thrusters;
    // The switched-off state has to be caught first; waiting straight for the end of the repair
    // would run past it.
    EXPECT_TRUE(PlayUntil([&] { return !thrusters.IsOn(); }, 1.1));
    ASSERT_TRUE(PlayUntil([] { return !Player().RepairProcessActivated; }, 1.1));
    EXPECT_EQ(thrusters.integrityPercent(), 1);
    EXPECT_TRUE(thrusters.IsOn());
    // Even half a point of integrity costs 20 units of repair material.
    EXPECT_EQ(modules.At(kRepairSlot)->totalAmmo, RepairModule::FirstA->repairMaterials - 20);
}

TEST_F(ShipSystemsTest, AShieldCellStartsAlikeByHandAndOnItsOwnAndOneAtATime) {
    game.run("set ship Vertex\nset module ShieldsCellBank:3D");
    const auto keeper = Spawn("Keeper", NPCType::Trader, 400, 0, ShipType::VERTEX);
    keeper->modules->AddToRandomSlot(ShieldCellBank::ThirdD);
    keeper->modules->CheckModules();
    // As in the first second after arriving in a system, when the ships' clock starts again from nothing.
    ShipsManager::currentTime = 0.5;
    // Both counters are added up, so a charge that moved from one to the other would not look
    // spent.
    const auto charges = [](const Ship& ship) { return ship.info->cellsCount + ship.info->cellsCountT; };
    const int full = charges(Player());
    // With a single charge the second attempt would fail for want of another, and would prove
    // nothing about a cell that is still working.
    ASSERT_GT(full, 1);
    ASSERT_EQ(charges(*keeper), full);
    for (Ship* ship : {&Player(), keeper.get()}) ship->info->SetShield(ship->info->ShieldMax / 4);

    SendAction(ButtonNames::BUTTON_ACTION_SHIELD_CELL);
    // The player starts a cell by an action; the keeper has no such input and reacts to being hit,
    // so one point of damage is its trigger.
    keeper->AddDamage(1, DamageType::Kinetic, &Player());
    for (const Ship* ship : {&Player(), keeper.get()}) {
        SCOPED_TRACE(ship->Name);
        EXPECT_TRUE(ship->ShieldCellRunning());
        EXPECT_EQ(ship->ShieldRegPerSec, ShieldCellBank::ThirdD->shieldPerSec);
        EXPECT_EQ(ship->ShieldCellDurationTime, ShieldCellBank::ThirdD->duration);
        EXPECT_EQ(charges(*ship), full - 1);
    }
    // Both triggers are repeated with no wait in between, while the first cells are still running.
    SendAction(ButtonNames::BUTTON_ACTION_SHIELD_CELL);
    keeper->AddDamage(1, DamageType::Kinetic, &Player());
    EXPECT_EQ(charges(Player()), full - 1) << "the pilot's second tap, while the cell works";
    EXPECT_EQ(charges(*keeper), full - 1) << "the keeper's second hit, while the cell works";
}

TEST_F(ShipSystemsTest, ALocalJumpEndsBehindANearTargetAndFacesItsWay) {
    const auto target = Spawn("Mark", NPCType::AllyAFK, 600, 0);
    target->Freeze = true;
    // Turned by kPi, the target looks towards growing y, so 400 behind it is y - 400, as checked
    // below.
    target->setRotation(kPi);
    Player().modules->AddToSlotNew(ZentarksShadowModule::ThirdD, 14);
    Player().targetObject = target;
    Player().LocalWarp();
    ASSERT_TRUE(PlayUntil([] { return Player().WarpOutScale; }, 2.1));
    EXPECT_NEAR(Player().x, target->x, 1);
    EXPECT_NEAR(Player().y, target->y - 400, 1);
    EXPECT_EQ(Player().rotation(), target->rotation());
}

TEST_F(ShipSystemsTest, AFullHoldRefusesABoxWhichATraderThenTakesWithoutBecomingThePlayer) {
    game.set("cargo.Fish", "2");
    // The weak reference does not keep the box alive. It has to outlast the player's refusal,
    // because the trader is sent to the same box afterwards.
    const WeakRef<CargoBox> box = Particles().AddCargoBox(nullptr, kFarOut + 50, 0, "Tea", 5);
    Player().targetObject = box.get();
    game.wait(0.1);
    EXPECT_TRUE(Shown("NoFreeSpaceToTakeCargo"));
    EXPECT_TRUE(Player().IsManual() && !Player().targetObject);

    const auto trader = Spawn("Finder", NPCType::Trader, 60, 0);
    const int carried = trader->info->cargo->cargoTotal();
    trader->targetObject = box.get();
    game.frame();
    EXPECT_EQ(trader->info->cargo->cargoTotal(), carried + 5);
    EXPECT_EQ(trader->behaivor, NPCType::Trader);
    // This action stands for the player's own collecting, and story steps can wait for it, so a
    // trader's pick-up must not send it.
    EXPECT_FALSE(Sent("BUTTON_COLLECT_CARGO_Tea"));
}

TEST_F(ShipSystemsTest, PoliceTakeThePlayersSideAgainstAPirate) {
    const auto pirate = Spawn("Rook", NPCType::Pirate, 2000, 0);
    pirate->Attack(&Player());
    pirate->Freeze = true;
    Player().LockBy(*pirate);
    const auto police = Spawn("Warden", NPCType::LawForces, -400, 0);
    // The police start out bound for a station, so a later target that is the pirate must be their
    // own choice.
    police->targetObject = StationsManager::_instance->stations.at(0);
    ASSERT_TRUE(PlayUntil([&] { return police->AttackMode; }, 3));
    EXPECT_EQ(police->TargetShip(), pirate.get());
    EXPECT_FALSE(Said("LawForcesMessageToPlayer"));
}

TEST_F(ShipSystemsTest, AnAllyComesToRestInItsPlaceBesideThePlayer) {
    const auto ally = Spawn("Friend", NPCType::Ally, 900, 700);
    ally->targetObject = &Player();
    ASSERT_TRUE(PlayUntil([&] { return Sent("BUTTON_SHIP_STOP_Friend_at_player"); }, 60));
    // The place is 80 units from the player for each step of AllyIDside: a value of 2 or -2 means
    // 160, give or take 50. Absolute values let either side pass.
    EXPECT_NEAR(std::abs(ally->x - Player().x), 80 * std::abs(ally->AllyIDside), 50);
    EXPECT_NEAR(ally->y, Player().y, 50);
}

}  // namespace
