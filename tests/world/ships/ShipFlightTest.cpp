/*
 * Flies the player's ship by hand, by stick and by autopilot, and follows it through boosts,
 * jumps, a star's heat and death. Manual thrust goes through two static flags on ShipsManager,
 * which HoldEngines sets and then releases. The autopilot takes over when the ship has a target
 * and a role other than the player's, and arrival is recognised by the target being dropped or
 * control returning to manual. Death replaces the ship, so the tests call Player() afresh instead
 * of keeping a reference across it.
 */
#include "EmptySpaceTest.h"
#include "rules/common/Main.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/goods/GoodsType.h"
#include "rules/input/StickControl.h"
#include "rules/modules/ModuleRows.h"
#include "world/particles/CargoBox.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/PlanetManager.h"
#include "world/planets/PlanetNew.h"
#include "world/planets/PlanetSputAst.h"
#include "world/ships/FleetManager.h"
#include "world/stations/StationBase.h"
#include "world/stations/StationsManager.h"

namespace {

class ShipFlightTest : public EmptySpaceTest {
protected:
    // Both flags are static and would outlast the call, so they are cleared at the end and the
    // ship coasts afterwards.
    void HoldEngines(bool left, bool right, double seconds) {
        ShipsManager::LEFT_ENGINE = left;
        ShipsManager::RIGHT_ENGINE = right;
        game.wait(seconds);
        ShipsManager::LEFT_ENGINE = ShipsManager::RIGHT_ENGINE = false;
    }
};

TEST_F(ShipFlightTest, OneButtonTurnsBothThrustAndOnlyAssistedFlightBrakes) {
    HoldEngines(false, true, 1);
    EXPECT_GT(Player().rotationInert, 0) << "the right button turns clockwise";
    EXPECT_EQ(Player().speed, 0);

    HoldEngines(true, true, 8);
    EXPECT_GT(Player().speed, Player().info->SpeedMaxWithPriority) << "nothing holds the ship to its top speed";

    Game::save_settings->_settings.gameplay_assist = false;
    // The short wait lets the new setting take effect before the speed is read; after that it must
    // stay exactly the same for two seconds.
    game.wait(0.1);
    const double drifting = Player().speed;
    game.wait(2);
    EXPECT_EQ(Player().speed, drifting);

    Game::save_settings->_settings.gameplay_assist = true;
    EXPECT_TRUE(PlayUntil([&] { return Sent("BUTTON_PLAYER_SHIP_STOP"); }, 10));

    Player().modules->Core(Slot::Thrusters).SetIsOnManual(false);
    HoldEngines(true, true, 1);
    // Zero can be expected because the assisted stop above has already brought the ship to rest,
    // and the switched-off thrusters add nothing.
    EXPECT_EQ(Player().speed, 0);
    EXPECT_TRUE(Shown("NoPower"));
}

TEST_F(ShipFlightTest, TheStickBringsTheNoseRoundFromAnyHeading) {
    Game::save_settings->_settings2.stickControl = true;
    game.wait(1);  // The HUD lets go of all controls when the scheme changes.
    // Each turn starts from the heading the last one ended on, so the list covers turns of
    // different sizes in both directions.
    for (const double direction : {0.3, 2.5, 5.0, 1.6, 3.3}) {
        StickControl::InjectPos(std::cos(direction), std::sin(direction));
        game.wait(8);
        // The remainder brings the difference to within half a turn either way: a heading of 6.2
        // against a direction of 0.1 gives about -0.18, not 6.1.
        EXPECT_NEAR(std::remainder(Player().Heading() - direction, kTwoPi), 0, 0.3) << direction;
    }
}

TEST_F(ShipFlightTest, ABoostCostsEngineEnergyAndLastsFiveSeconds) {
    Player().modules->powerEng = 0;
    Player().EnginesBoost();
    EXPECT_TRUE(Shown("BoostNoEnergy"));

    // The energy is set to exactly the price, so the boost must be allowed at the limit and leave
    // nothing.
    Player().modules->powerEng = Player().info->AfterburnerPowerRequements;
    Player().EnginesBoost();
    EXPECT_EQ(Player().modules->powerEng, 0);
    game.wait(3);
    EXPECT_GT(Player().speed, 6) << "it pushes with no control held";
    game.wait(2.1);
    // After 5.1 seconds the factor is back at 1, its value without a boost.
    EXPECT_EQ(Player().enginesBoost, 1);

    // Parking again sets y to 0, so the final y of about -800 is the distance covered straight
    // ahead with the module fitted below.
    Park(Player(), 0, 0);
    Player().modules->AddToSlotNew(ZentarksShadowModule::ThirdD, 14);
    Player().modules->powerEng = 100;
    Player().EnginesBoost();
    game.wait(2.5);
    EXPECT_NEAR(Player().y, -800, 10);
    EXPECT_EQ(Player().scale(), Ship::shipBaseScale);
}

TEST_F(ShipFlightTest, TheAutopilotFetchesWhatFitsAndStopsAtAStation) {
    const WeakRef<CargoBox> box = Particles().AddCargoBox(nullptr, kFarOut + 500, 300, "Fish", 5);
    Player().targetObject = box.get();
    ASSERT_TRUE(PlayUntil([&] { return Sent("BUTTON_COLLECT_CARGO_Fish"); }, 60));
    // Two of the five are taken and three stay behind, so the box must outlive the pickup.
    EXPECT_EQ(Game::save->_cargo->GetCargoTypeCount(GoodsType::Fish), 2);
    EXPECT_EQ(box->_cargoCount, 3);
    EXPECT_TRUE(Player().IsManual());

    StationBase& station = *StationsManager::_instance->stations.at(0);
    Player().setPosition(station.x + 3000, station.y);
    Player().targetObject = &station;
    Player().behaivor = NPCType::Trader;
    ASSERT_TRUE(PlayUntil([] { return Player().IsManual(); }, 90));
    EXPECT_TRUE(Sent("BUTTON_SHIP_STOP_player_at_" + station.Name));
    EXPECT_LT(GameObject::Distance(Player(), station), 200);
}

TEST_F(ShipFlightTest, TheAutopilotOfEveryModelArrivesAtASteadyFrameRate) {
    constexpr int kLongestTripSeconds = 120;
    StationBase& station = *StationsManager::_instance->stations.at(0);
    for (const ShipType* model : ShipType::enum_) {
        for (const int fps : {60, 30}) {
            // The assumed frame rate and the step given to Update must agree, so both come from
            // fps.
            screen::calc_fps = fps;
            const auto ship = makeRef<Ship>(model, true);
            ship->info->recalc();
            ship->behaivor = NPCType::Explorer;
            ship->autoPilotAccuracy = Player().autoPilotAccuracy;
            ship->targetObject = &station;
            ship->setPosition(station.x + 40000, station.y + 13000);
            ship->setRotation(2);
            // The loop ends when the ship drops its target on arrival, or after 7200 frames at 60
            // a second and 3600 at 30. The trip is about 42,000 units long.
            for (int frame = 0; frame < kLongestTripSeconds * fps && ship->targetObject; ++frame)
                ship->Update(1.0 / fps);
            EXPECT_LT(GameObject::Distance(*ship, station), 200) << model->_typeName << " at " << fps;
            ship->Destroy();
        }
    }
}

TEST_F(ShipFlightTest, AJumpBurnsFuelAndTheWingmanFollowsWithTheSameShip) {
    // No route has been plotted yet, so this first attempt must be refused with a message.
    ShipsManager::jumpOut = true;
    game.frame();
    EXPECT_TRUE(Shown("WarpRouteError"));

    const auto wingman = Fleet::GetFleet("Wing#Atom#77#Expert#50#100#0#1#Pirate1|").at(0);
    FleetManager::fleet.push_back(wingman);
    // SpawnFleet takes positions divided by 20, so 60000 is passed as 3000 to put the wingman
    // beside the player.
    FleetManager::SpawnFleet(*wingman, kFarOut / 20, 0, 0, 0, 0, false);
    const int firepower = wingman->damage;

    PlotShortJump();
    const std::string destination = GalaxyMap::_instance->route.at(1)->name;
    // Worked out before the jump, from the fuel and the price as they stand now.
    const double fuelLeft = Player().info->Fuel() - Player().info->FuelJump;
    ShipsManager::jumpOut = true;
    ASSERT_TRUE(PlayUntil([] { return ShipsManager::warpIn; }, 30));
    EXPECT_EQ(Player().info->Fuel(), fuelLeft);
    // The wingman's ship is gone during the jump while its fleet record remains; the record gets a
    // ship again some time after arrival.
    EXPECT_FALSE(wingman->shipLink);

    ASSERT_TRUE(PlayUntil([&] { return Sent("BUTTON_ACTION_WARP_END_SYSTEM_" + destination); }, 7));
    EXPECT_NEAR(std::hypot(Player().x, Player().y), PlanetManager::warpOutDist + 150, 1);
    ASSERT_TRUE(PlayUntil([&] { return wingman->shipLink != nullptr; }, 25));
    // Equal damage before and after the jump shows that the new ship carries the same armament.
    EXPECT_EQ(wingman->damage, firepower);
    EXPECT_NEAR(wingman->Hull, 50, 2);

    wingman->shipLink->SelfDestruct(1e6);
    EXPECT_TRUE(PlayUntil([] { return FleetManager::fleet.empty(); }, 1));
}

TEST_F(ShipFlightTest, AStarFillsTheTankAndThenBurnsTheHull) {
    const PlanetSputAst& star = *Universe::getInstance()->planetManager->Stars.at(0);
    // If the star's type gave no fuel, the wait for a filling tank could not succeed, so the test
    // stops here instead.
    ASSERT_TRUE(star.planet->planetType->fuel);
    Player().info->SetFuel(0);
    Player().MoveTo(star);
    EXPECT_TRUE(PlayUntil([] { return Player().info->Fuel() > 0.05; }, 12));
    EXPECT_TRUE(PlayUntil([] { return Player().info->Hull() < Player().info->HullMax; }, 30));
    // One more frame lets canSave catch up with the burning hull.
    game.frame();
    EXPECT_FALSE(Game::save->_player.canSave);
}

TEST_F(ShipFlightTest, WithoutAirThePlayerDiesAndComesBackWithWhatWasFitted) {
    Player().modules->AddToSlotNew(CanonWeapon::FirstD, 8);
    Player().modules->Core(Slot::LifeSupport).totalAmmo = 2;
    Player().info->SetHull(10);
    // The pointer is null between death and return, so these conditions test it directly instead
    // of calling Player(). The low hull keeps the wait short once the air runs out.
    ASSERT_TRUE(PlayUntil([] { return !ShipsManager::player_ship; }, 5));
    ASSERT_TRUE(PlayUntil([] { return ShipsManager::LivePlayer() != nullptr; }, 10));
    EXPECT_EQ(Player().modules->At(8)->Type(), CanonWeapon::FirstD);
    EXPECT_EQ(Player().info->Hull(), Player().info->HullMax);
    EXPECT_GT(Player().modules->Core(Slot::LifeSupport).totalAmmo, 2);
}

}  // namespace
