// What ships do besides fighting: orders, escorting, mining, scanning, and what lies in wait for them.
#include "EmptySpaceTest.h"
#include "rules/common/SystemSafety.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/ModuleRows.h"
#include "rules/ships/DamageType.h"
#include "world/particles/CargoBox.h"
#include "world/planets/PlanetNew.h"
#include "world/planets/PlanetSputAst.h"
#include "world/stations/StationBase.h"

namespace {

using ShipErrandsTest = EmptySpaceTest;

// Sends an order over the bus, where ship and target are given by name: the name must be the one
// used in Spawn. The tests here also pass "player" and "self" as targets.
void Order(const std::string& name, const std::string& target, const NPCType* role, bool attack = false) {
    ShipControl order;
    order.ShipName = name;
    order.SetTarget = target;
    order.shipBehavior = role;
    order.Attack = attack;
    bus.emit(Events::CONTROL_SHIP, order);
}

TEST_F(ShipErrandsTest, AnAttackOrderIsAnsweredAndACaravanCallsItsEscort) {
    MissionTask caravan;
    caravan.shipName = "Caravan";
    caravan.shipBehavior = NPCType::Trader;
    caravan.shipType = ShipType::KRAKEN;
    caravan.isCaravan = caravan.linkRequest = true;
    caravan.supportShips = 2;
    bus.emit(Events::SPAWN_PIRATE, caravan);
    // One caravan ship and two escorts: link[0] is the one attacked, link[1] an escort that has to
    // come to its aid.
    ASSERT_EQ(caravan.link.size(), 3U);
    Player().Attack(caravan.link[0]);
    caravan.link[0]->AddDamage(1, DamageType::Kinetic, &Player());
    // Checked without a frame in between, so the reply must be sent while the damage is being
    // dealt. The escort gets up to five seconds.
    EXPECT_TRUE(Said("TraderAngry"));
    EXPECT_TRUE(PlayUntil([&] { return caravan.link[1]->AttackMode && caravan.link[1]->TargetsPlayer(); }, 5));

    // The fixture turns this setting off. With it on, the order alone has to make the player
    // target the duellist and leave manual control, again before any frame is played.
    Game::save_settings->_settings.gameplay_autoAttackAnswer = true;
    const auto duellist = Spawn("Duellist", NPCType::AllyAFK, 300, 0);
    Order("Duellist", "player", NPCType::Enemy, true);
    EXPECT_TRUE(duellist->AttackMode && duellist->TargetsPlayer() && duellist->IsLockedBy(Player()));
    EXPECT_EQ(Player().TargetShip(), duellist.get());
    EXPECT_FALSE(Player().IsManual());
}

TEST_F(ShipErrandsTest, ShotAtThePoliceFightAndAnUnarmedTraderDumpsItsHold) {
    const auto shoot = [](Ship& victim) {
        Player().targetObject = &victim;
        for (int hit = 0; hit < 2; ++hit) victim.AddDamage(1, DamageType::Kinetic, &Player());
    };
    const auto police = Spawn("Officer", NPCType::LawForces, 300, 0);
    shoot(*police);
    // Two hits cost one point of karma, not one point each.
    EXPECT_EQ(Game::save->_extra.karma, -1);
    EXPECT_TRUE(police->AttackMode && police->TargetsPlayer());

    const auto trader = Spawn("Hauler", NPCType::TraderNoWeapons, -300, 0);
    trader->info->cargo->AddCargo(GoodsType::Gold, 60);
    shoot(*trader);
    EXPECT_TRUE(Said("NoWeaponsTraderDropCargo"));
    EXPECT_EQ(trader->info->cargo->cargoTotal(), 0);
    // At 19 to a box, 60 units of gold would need at least four boxes.
    for (const CargoBox* box : CargoBox::Boxes) EXPECT_LE(box->_cargoCount, 19);
}

TEST_F(ShipErrandsTest, AMassLockSlowsTheChargeAndAnEmergencyStopWearsTheDrive) {
    // The route has to be there before jumpOut is set, since a jump without one only brings up an
    // error message.
    PlotShortJump();
    Player().info->MASS_LOCK_maxWeight = Player().type->mass;
    ShipsManager::jumpOut = true;
    // The emptiness test must come first, because back() on an empty vector is undefined.
    ASSERT_TRUE(PlayUntil([&] { return !messages.empty() && messages.back().starts_with("44."); }, 20));
    ASSERT_TRUE(PlayUntil([] { return Player().speed > 2; }, 10));
    ShipsManager::StopWarp();
    EXPECT_TRUE(Shown("EmergencyStopMsg"));
    // One stop takes a hundredth of the drive's integrity, from 1 to 0.99.
    EXPECT_NEAR(Player().modules->Core(Slot::DeepSpaceDrive).integrityPercent(), 0.99, 1e-9);
}

TEST_F(ShipErrandsTest, ThePlayerAndAnNpcMineTheBelt) {
    ASSERT_TRUE(ParkInBelt());
    AsteroidSpace& rock = *SpaceParticalsSystem::_instance->asteroids().at(0);
    rock.setPosition(0, -100);
    // The rock is stopped because the finger below is held on one point for 15 seconds and would
    // lose a drifting target.
    rock._x_speed = rock._y_speed = 0;
    rock.availableMaterials = 2;
    Player().modules->AddToSlotNew(MiningWeapon::SecondD, 8);
    Player().AttackMode = true;
    game.frame();
    const engine::Point finger = rock.localToGlobal({});
    // Start and end are the same point, which makes the drag a long press.
    game.drag(finger, finger, 15);
    EXPECT_FALSE(CargoBox::Boxes.empty());

    const auto miner = Spawn("Digger", NPCType::Trader, 0, 0, ShipType::KRAKEN);
    // Spawn parks ships at kFarOut, far from the belt, so the miner is brought over to the player.
    miner->MoveTo(Player());
    // The hold is replaced by a new one, so that anything found in it later was gathered after the
    // order.
    miner->info->cargo = makeRef<CargoData>();
    Order("Digger", "self", NPCType::Miner);
    EXPECT_TRUE(PlayUntil([&] { return miner->info->cargo->cargoTotal() > 0; }, 90));
}

TEST_F(ShipErrandsTest, AScanTakesFiveSecondsOnOneTarget) {
    Player().modules->AddToSlotNew(CargoScanner::FirstA, 10);
    Player().modules->AddToSlotNew(PirateScanner::FirstA, 11);
    const auto first = Spawn("First", NPCType::AllyAFK, 100, 0);
    const auto second = Spawn("Second", NPCType::AllyAFK, -100, 0);
    first->info->cargo->AddCargo(GoodsType::Gold, 3);
    // The first ship is targeted for 3.5 seconds twice, 7 in all, but with the second in between.
    // It must still be unscanned, so changing targets loses the progress; the 2 seconds that
    // follow bring the last stretch to 5.5.
    for (Ship* target : {first.get(), second.get(), first.get()}) {
        Player().targetObject = target;
        game.wait(3.5);
    }
    EXPECT_FALSE(first->pirateScanned);
    game.wait(2);
    EXPECT_TRUE(first->pirateScanned);
    EXPECT_EQ(first->cargoScanned, GoodsType::Gold->Name() + " 3");
}

TEST_F(ShipErrandsTest, ANeutronJetPullsAndOverchargesInSixSeconds) {
    PlanetManager& planets = *Universe::getInstance()->planetManager;
    planets.MakePlanets(PlanetType::StarN_RadioPulsar, 7, "Pulsar", 500, 500);
    const PlanetSputAst& star = *planets.Stars.at(0);
    // Runs as the PlayUntil condition, so the ship is put back into the jet and stopped on every
    // frame; otherwise the pull would carry it off.
    const auto holdInJet = [&] {
        Player().MoveTo(star);
        Player().MoveAlong(star.planet->neutronBaseAngle, 350);
        Player().SetVelocity(0, 0);
        return ShipsManager::neutronCharging >= 1;
    };
    EXPECT_FALSE(PlayUntil(holdInJet, 5.5));
    // The charge goes on from the first run, so it must fill between 5.5 and 7.5 seconds.
    EXPECT_TRUE(PlayUntil(holdInJet, 2));
    EXPECT_TRUE(Shown("Overcharge") && Shown("BlackHoleForceAlert"));
}

TEST_F(ShipErrandsTest, ALateStoryGiantNeverPreysOnItself) {
    Game::save->_progress.storyQuestID = 63;
    PlotShortJump();
    // Renamed after plotting, because the route point does not exist before. Index 1 is the
    // destination.
    GalaxyMap::_instance->route.at(1)->name = "Wolf 867";
    ShipsManager::security = SystemSafety::NoOne;
    int giants = 0;
    for (int visit = 0; visit < 30; ++visit) {
        Ships().MakeNPC();
        for (const Ship* giant : Ships().shipsNPC) {
            ++giants;
            EXPECT_FALSE(giant->TargetShip() == giant || giant->IsLockedBy(*giant));
        }
    }
    // Without this, thirty visits in which no ship appeared would pass the loop unnoticed.
    EXPECT_GT(giants, 0);
}

TEST_F(ShipErrandsTest, AGiantDragsThePlayerOutOfHyperspaceInItsCornerOfTheMap) {
    Game::save->_quests.Quests.push_back({.ID = 100032});
    GalaxyMap::_instance->PointCurrent->secXf = 1013;
    GalaxyMap::_instance->PointCurrent->secYf = 1598;
    // The hook need not come on every arrival, so the arrival is staged again, one frame each, up
    // to 30 times or until the button event is seen.
    for (int arrival = 0; arrival < 30 && !Sent("BUTTON_WARP_ALIEN_HOOK"); ++arrival) {
        ShipsManager::warpIn = true;
        ShipsManager::inWarpTime = 100;
        game.frame();
    }
    ASSERT_TRUE(Sent("BUTTON_WARP_ALIEN_HOOK"));
    const Ship& giant = *Ships().shipsNPC.back();
    EXPECT_TRUE(giant.type == ShipType::SARF_GIANT && giant.TargetsPlayer());
    EXPECT_GE(std::hypot(Player().x, Player().y), 1e6);
    EXPECT_LT(GameObject::Distance(Player(), giant), 600);
}

}  // namespace
