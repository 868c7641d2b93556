/*
 * Tests the ways of gaining goods from space: cargo drones, planet scans and seismic charges on an
 * asteroid. Launches go straight to the particle manager, without the ship's controls, and the
 * fixed steps of the base fixture carry them to their end. Goods are then counted in two places,
 * the save's hold and the boxes afloat, so that nothing is lost or doubled between them.
 */
#include "rules/galaxy/GalaxyMap.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/ModuleRows.h"
#include "world/particles/CargoBox.h"
#include "world/particles/Drones.h"
#include "world/particles/ParticlesTest.h"
#include "world/particles/weapons/SesmicChargeParticle.h"
#include "world/planets/AsteroidSpace.h"
#include "world/planets/PlanetManager.h"
#include "world/planets/PlanetSputAst.h"
#include "world/render/SpaceParticalsSystem.h"
#include "world/ships/ShipTarget.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Adds up units, not boxes, since one box may hold several.
int Afloat(const GoodsType* goods) {
    int units = 0;
    for (const auto& box : CargoBox::Boxes) units += box->_cargoType == goods->_typeName ? box->_cargoCount : 0;
    return units;
}

class DroneTest : public ParticlesTest {
protected:
    DroneTest() {
        Player().modules->AddToRandomSlot(CargoDroneController::FirstE);
        // The ship's figures have to be worked out again after a module is added.
        Player().info->recalc();
    }

    static int Held(const GoodsType* goods) { return Game::save->_cargo->GetCargoTypeCount(goods); }
    // The controller keeps its free drone slots as ammo.
    static int FreeSlots() { return Player().modules->First(ModuleSubType::CargoDroneController)->ammo; }
    static CargoBox& SendFor(int fish, bool wornOut) {
        CargoBox& box = *Particles().AddCargoBox(nullptr, Player().x + 200, Player().y, "Fish", fish);
        Particles().AddCargoDrone(Player(), box, 15, wornOut);
        return box;
    }
};

TEST_F(DroneTest, KeepsRoomForItselfAndDropsWhatDoesNotFit) {
    ASSERT_EQ(Player().info->fullCargo(), 2);
    const int slots = FreeSlots();
    SendFor(5, false);
    Run(10);
    // The hold takes 2 units. One place is kept for the drone itself, so 1 of the 5 fish goes in
    // and 4 stay afloat.
    EXPECT_EQ(Held(GoodsType::Fish), 1);
    EXPECT_EQ(Held(GoodsType::Drone), 1);
    EXPECT_EQ(Afloat(GoodsType::Fish), 4);
    // The direct launch took no slot, so the one given back shows as one more than before.
    EXPECT_EQ(FreeSlots(), slots + 1);
    EXPECT_TRUE(Sent("BUTTON_COLLECT_CARGO_Fish"));
}

TEST_F(DroneTest, AnnouncesNoGoodsThatFoundNoRoom) {
    // Fills the hold completely, so both fish must stay outside and no collection may be
    // announced.
    Game::save->_cargo->AddCargo(GoodsType::Robotics, Player().info->fullCargo());
    SendFor(2, false);
    Run(10);
    EXPECT_EQ(Afloat(GoodsType::Fish), 2);
    EXPECT_FALSE(Sent("BUTTON_COLLECT_CARGO_Fish"));
    EXPECT_TRUE(Shown("DroneErrorNoSpace"));
}

TEST_F(DroneTest, AWornOutOneDeliversAndIsLost) {
    SendFor(1, true);
    Run(10);
    EXPECT_EQ(Held(GoodsType::Fish), 1);
    // The fish arrives, but the worn-out drone does not come back into the hold.
    EXPECT_EQ(Held(GoodsType::Drone), 0);
    EXPECT_TRUE(Shown("DroneErrorDamaged"));
}

TEST_F(DroneTest, EndsWithItsBoxAndGivesItsSlotBackOnce) {
    const int slots = FreeSlots();
    CargoBox& box = SendFor(1, false);
    Run(0.2);
    EXPECT_TRUE(box._droneSended);
    // The box vanishes in mid-flight. The drone must end with it and return exactly one slot, not
    // one for the box and another for itself.
    box.killMe = true;
    Run(0.2);
    EXPECT_TRUE(Live<CargoDrone>().empty());
    EXPECT_EQ(FreeSlots(), slots + 1);
}

TEST_F(DroneTest, AScanTakesEightSecondsAndLeavesTheBodyAsItWas) {
    PlanetSputAst& body = *Universe::getInstance()->planetManager->Stars.at(0);
    const engine::Image& globe = *body.planet->planetImage;
    // The colour is noted before the launch, because the scan changes the look of the shared image
    // and has to restore it.
    const engine::Color color = globe.color();
    int completed = 0;
    subscriptions += bus.on(Events::PLANET_SCAN_COMPLETED, [&] { ++completed; });
    Player().setPosition(body.x + 1000, body.y);

    Particles().AddPlanetScanDrone(Player(), body);
    Run(4);
    // Half of the eight seconds puts the drone midway between its start, 1,000 from the centre,
    // and the surface. With a radius of 300 that would be 650.
    EXPECT_NEAR(GameObject::Distance(*Live<Drone>().at(0), body), (1000 + body.planet->planetSize / 2.0) / 2, 2);
    EXPECT_NE(globe.filter(), nullptr);
    Run(4.1);
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(messages, Contains(text("PlanetScanMessage") + "100%"));
    EXPECT_EQ(globe.color(), color);
    EXPECT_EQ(globe.filter(), nullptr);
}

class SeismicTest : public ParticlesTest {
protected:
    SeismicTest() {
        rock.visible = true;
        rock.setPosition(250, 0);
        // The rock must not drift, or the directions of the charges would no longer be the ones
        // asked for.
        rock._x_speed = rock._y_speed = 0;
        rock.deepMaterials = 4;
    }

    /// Fires from a ship that stands in that direction from the asteroid.
    void Attach(double degrees) {
        // The rock's position is relative to the player, so the two are added to place the hidden
        // target, which stands in for the rock when the charge is fired.
        ShipsManager::hiddenTarget->MoveTo(Player().position() + rock.position());
        launcher->MoveTo(ShipsManager::hiddenTarget->position() + Polar(degrees * kPi / 180, 250));
        Particles().AddSesmicChargeParticle(*launcher, *ShipsManager::hiddenTarget, 300, 0);
        Run(1);
    }
    static void Detonate() {
        // Moves the play time past the charges' delay without running 41 seconds of frames. The
        // short run then lets them notice it.
        Game::save->_progress.timeSpentInGame += 41;
        Run(0.1);
    }

    AsteroidSpace& rock = *SpaceParticalsSystem::_instance->asteroids().at(0);
    Ref<Ship> launcher = Spawn("Launcher", NPCType::Trader, 0, 0);
};

TEST_F(SeismicTest, ThreeSpreadChargesReleaseTheCore) {
    RoutePoint& here = *GalaxyMap::_instance->PointCurrent;
    here.secX = 1000;
    here.secY = 1001;
    for (const double degrees : {0, 120, 240}) Attach(degrees);
    EXPECT_THAT(actions, IsSupersetOf({"BUTTON_ACTION_SEISMIC_CHRG_33", "BUTTON_ACTION_SEISMIC_CHRG_66",
                                       "BUTTON_ACTION_SEISMIC_CHRG_100"}));

    Detonate();
    EXPECT_FALSE(rock.visible);
    EXPECT_EQ(Afloat(GoodsType::VoidOpal), 4);
    // The four opals come with the two fixed boxes that the next test sees on their own.
    EXPECT_EQ(CargoBox::Boxes.size(), 6u);
    EXPECT_TRUE(Live<SesmicChargeParticle>().empty());
}

TEST_F(SeismicTest, WithoutBeltGoodsOnlyTheTwoFixedBoxesCome) {
    rock.deepMaterials = 0;
    // With no core material and no belt there are no other goods to draw from.
    PlanetManager::currentAsteroidBelt = nullptr;
    for (const double degrees : {0, 120, 240}) Attach(degrees);
    Detonate();
    EXPECT_EQ(Afloat(GoodsType::LithiumHydroxide) + Afloat(GoodsType::Bromellite), 2);
    EXPECT_EQ(CargoBox::Boxes.size(), 2u);
}

TEST_F(SeismicTest, TwoChargesCrackNothingButHurtAPlayerNearby) {
    for (const double degrees : {0, 180}) Attach(degrees);
    // Brings the rock from 250 to 100 from the player. The charges get a step to follow it before
    // the health is noted.
    rock.x = 100;
    Run(0.1);
    const double health = Health(Player());
    Detonate();
    // Two charges leave the rock whole, even on opposite sides, but their blast still reaches the
    // player.
    EXPECT_TRUE(rock.visible);
    EXPECT_LT(Health(Player()), health);
}

TEST_F(SeismicTest, ChargesEndQuietlyWithThePlayersShip) {
    for (const double degrees : {0, 120, 240}) Attach(degrees);
    // The ship is marked dead before the delay runs out. The charges must still leave their shared
    // list, and without breaking the rock.
    Player().killMe = true;
    Detonate();
    EXPECT_TRUE(SesmicChargeParticle::all.empty());
    EXPECT_TRUE(rock.visible);
}

}  // namespace
