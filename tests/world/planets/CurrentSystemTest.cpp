/*
 * Plays through the current star system: building its bodies and stations, remembering
 * discoveries, moving textures on and off the graphics card, mining belts and passing gates.
 * PlanetManager builds the list of system objects, and StationsManager places stations and the
 * gate to go with it. Tests enter a system with MakePlanets or game.set, or emit bus events by
 * hand to run a single step. Both managers and the player's ship are shared instances, reached
 * through small accessors.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/display/GpuTexture.h"
#include "playtest/GameTest.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "world/Universe.h"
#include "world/planets/AsteroidSpace.h"
#include "world/planets/Globe.h"
#include "world/planets/PlanetManager.h"
#include "world/planets/PlanetNew.h"
#include "world/planets/PlanetSputAst.h"
#include "world/render/SpaceParticalsSystem.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/stations/StationsManager.h"

namespace {

class CurrentSystem : public GameTest {
protected:
    /// None of this depends on the story.
    void SetUp() override { game.newGame(false); }

    static PlanetManager& planets() { return *Universe::getInstance()->planetManager; }
    static StationsManager& stations() { return *StationsManager::_instance; }
    static Ship& player() { return *ShipsManager::player_ship; }

    /// Puts the ship into the gate at a share of its top speed, some degrees off the axis, for one step of the gate.
    static void FlyIntoGate(double speedShare, double degreesOff) {
        const Ref<Gates> gate = stations().gate;
        gate->visible = true;
        player().MoveTo(*gate);
        // Rotation is in radians, so the degrees are converted; 0 degrees off means flying exactly
        // along the gate's axis.
        player().setRotation(gate->rotation() + degreesOff * kPi / 180);
        player().speed = speedShare * player().info->SpeedMax;
        stations().Update(0.01);
    }

    Subscriptions subscriptions;
};

TEST_F(CurrentSystem, SolIsKnownAndHasItsNamesAndStations) {
    const SystemObjects& objects = planets().systemObjects;
    EXPECT_EQ(objects.at(0)->obj->Name, "A0 Sol");
    // Belts take a slot in the list but no number in the names: with belts in slots 5 and 11, slot
    // 12 holds A10.
    EXPECT_EQ(objects.at(12)->obj->Name, "A10 Pluto");
    EXPECT_EQ(objects.at(4)->gravity, 0.376);
    // A belt has a configuration but no body, so obj is null and code walking the list has to test
    // for it.
    EXPECT_EQ(objects.at(5)->obj, nullptr);
    for (const auto& object : objects) EXPECT_TRUE(object->discovered);
    EXPECT_TRUE(PlanetManager::AsteroidsExist);

    const StationBase& station = *stations().stations.at(0);
    EXPECT_EQ(station.Name, "Thunder Station");
    // planetID is an index into systemObjects, and the station lies level with that body.
    EXPECT_EQ(station.y, objects.at(station.planetID)->y_real);
    EXPECT_EQ(stations().gate, nullptr);
}

TEST_F(CurrentSystem, APlanetMapGoesToTheCardAfterTheSystemIsBuiltAndLeavesWithItAndPaintedBodiesFollowAJumpLater) {
    // Matches the end of the name because names carry a prefix, as in "A10 Pluto". Belts are
    // skipped, and an unknown body throws instead of returning a bad reference.
    const auto surfaceOf = [](std::string_view body) -> engine::GpuTexture& {
        for (const auto& object : planets().systemObjects) {
            if (object->obj && object->obj->Name.ends_with(body))
                return object->obj->planet->planetImage->texture()->gpu();
        }
        throw std::runtime_error("no such body");
    };
    EXPECT_FALSE(surfaceOf("Neptune").onCard()) << "a picture of the main atlas, drawn ahead";
    EXPECT_TRUE(surfaceOf("Pluto").onCard()) << "painted, and shown at once";

    engine::GpuTexture& neptune = surfaceOf("Neptune");
    // Uploaded by hand, so that the later check proves that leaving Sol takes it off the card.
    neptune.upload();
    // As out of a jump, in hyperspace.
    ShipsManager::warpIn = true;
    planets().MakePlanets(PlanetType::StarK_YellowOrange, GalaxyFrame::GetStarGlobalId(1000, 1400, 3), "Far away", 1000,
                          1400);
    // The flag is static and matters only while the bodies are built; left set, it would affect
    // what runs afterwards.
    ShipsManager::warpIn = false;
    EXPECT_FALSE(neptune.onCard()) << "Sol was left";
    // No body out there has a picture of the main atlas.
    const auto painted =
        std::ranges::find_if(planets().systemObjects, [](const auto& object) { return object->obj != nullptr; });
    ASSERT_NE(painted, planets().systemObjects.end());
    engine::GpuTexture& far = (*painted)->obj->planet->planetImage->texture()->gpu();
    EXPECT_TRUE(far.comingBack()) << "painted, on its way while the ship is far out";
    game.playDrawn(0.5);
    EXPECT_TRUE(far.onCard());
}

TEST_F(CurrentSystem, DeepSpaceRemembersOnlyWhatWasDiscovered) {
    int firstVisits = 0;
    subscriptions += bus.on(Events::DAILY_TASK_EVENT, [&] { ++firstVisits; });
    const uint32_t id = GalaxyFrame::GetStarGlobalId(1000, 1400, 3);
    const auto enter = [&] { planets().MakePlanets(PlanetType::StarK_YellowOrange, id, "Far away", 1000, 1400); };

    enter();
    // A copy of the list, which keeps the old configurations alive after the second entry replaces
    // them, so that both can be compared.
    const SystemObjects before = planets().systemObjects;
    for (const auto& object : before) EXPECT_FALSE(object->discovered);
    ScanData& scans = Game::save->_scan;
    // The value 1 sets only the lowest bit, and after the next entry only the first of the two
    // objects checked is known.
    scans.FreshData.at(scans.GetDataId(id)).discovered = 1;

    enter();
    // Two entries, one event: a return to a known system is no first visit.
    EXPECT_EQ(firstVisits, 1);
    // The old configuration is still held here, yet its body is gone: rebuilding the system clears
    // obj.
    EXPECT_EQ(before[0]->obj, nullptr);
    EXPECT_TRUE(planets().systemObjects[0]->discovered);
    EXPECT_FALSE(planets().systemObjects.at(1)->discovered);
    // The same id builds the same system again, down to the size of its last object.
    EXPECT_EQ(planets().systemObjects.back()->size_real, before.back()->size_real);
}

TEST_F(CurrentSystem, TheSystemLeftHasLetGoOfItsPicturesBeforeTheNextIsPainted) {
    const uint32_t id = GalaxyFrame::GetStarGlobalId(1000, 1400, 3);
    const auto enter = [&] { planets().MakePlanets(PlanetType::StarK_YellowOrange, id, "Far away", 1000, 1400); };
    enter();
    game.frame();
    // Weak references, because strong ones would keep the textures alive and the count could never
    // reach 0.
    std::vector<WeakRef<engine::GpuTexture>> left;
    for (const auto& object : planets().systemObjects) {
        if (!object->obj) continue;
        const PlanetNew& body = *object->obj->planet;
        for (const Globe* layer : {body.planetImage.get(), body.atmosphereImage.get()}) {
            if (layer) left.emplace_back(&layer->texture()->gpu());
        }
    }
    ASSERT_GT(left.size(), 3U);
    // The new bodies are announced as soon as they are painted.
    std::size_t held = left.size();
    subscriptions += bus.on(Events::PLANETS_CREATED, [&] {
        // Counted inside the handler: a count taken after enter returns could not tell whether the
        // old textures went before or after the painting.
        held = std::ranges::count_if(left, [](const WeakRef<engine::GpuTexture>& texture) { return texture.get(); });
    });
    enter();
    EXPECT_EQ(held, 0U);
}

TEST_F(CurrentSystem, TheBeltThatThePlayerIsInYieldsItsMinerals) {
    const Ref<PlanetConfig> outer = planets().systemObjects.at(11);
    // The ship is 100.5 units short of the outer belt. The distance is reported as a whole 100,
    // and the inner belt in slot 5 is still the current one.
    bus.emit(Events::SHIP_POSITION, {outer->orbitFrom * screen::systemScale - 100.5, 0});
    EXPECT_EQ(PlanetManager::currentAsteroidBeltDistance, 100);
    EXPECT_EQ(PlanetManager::currentAsteroidBelt, planets().systemObjects.at(5));
    bus.emit(Events::SHIP_POSITION, {outer->x_real, outer->y_real});
    EXPECT_EQ(PlanetManager::currentAsteroidBeltDistance, 0);
    EXPECT_EQ(PlanetManager::currentAsteroidBelt, outer);

    int yields = 0;
    subscriptions +=
        bus.on(Events::SHOW_MESSAGE, [&](const MessageInfo& line) { yields += line.type.starts_with("mining"); });
    AsteroidSpace& rock = *SpaceParticalsSystem::_instance->asteroids().at(0);
    rock.availableMaterials = 2;
    const auto mine = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Renewed before each Update, so the test does not rely on the power lasting longer
            // than one frame.
            rock.miningPower = 1;
            rock.Update(Playtest::kFrameSeconds);
        }
    };
    mine(70);
    EXPECT_EQ(yields, 1);
    // At one yield in 70 frames there would be time for more, but the rock held 2 units and one is
    // already out.
    mine(200);
    EXPECT_EQ(yields, 2);
}

TEST_F(CurrentSystem, AGatePassesAFastShipOnItsAxisOnceBothEndsAreRepaired) {
    GatesInfo& pair = Game::save->_extra2.GatesData.at(0);
    pair.repaired1 = true;
    game.set("system", "Wolf 1462");
    EXPECT_NEAR(std::hypot(stations().gate->x, stations().gate->y), 6000, 1e-6);
    // Full speed along the axis, so the end not yet repaired is what stops the ship.
    FlyIntoGate(1, 0);
    ASSERT_EQ(stations().systemName, "Wolf 1462");

    pair.repaired2 = true;
    game.set("system", "Wolf 1462");
    // This pass is too slow and the next too far off the axis. Half speed at 9 degrees succeeds
    // below, so the limits lie between 0.3 and 0.5 of top speed and between 9 and 11 degrees.
    FlyIntoGate(0.3, 0);
    FlyIntoGate(1, 11);
    ASSERT_EQ(stations().systemName, "Wolf 1462");

    const double fuel = player().info->Fuel();
    FlyIntoGate(0.5, 9);
    EXPECT_EQ(GalaxyMap::_instance->PointCurrent->name, "Isar");
    EXPECT_EQ(stations().gate->destination, "Wolf 1462");
    // The ship arrives exactly on the partner gate, and the trip costs no fuel.
    EXPECT_EQ(player().SquaredDistanceTo(*stations().gate), 0);
    EXPECT_EQ(player().info->Fuel(), fuel);
    game.wait(1);
    EXPECT_EQ(stations().systemName, "Isar");
}

TEST_F(CurrentSystem, AGateWhosePartnerIsNotOnTheMapPassesNobody) {
    Game::save->_extra2.GatesData.at(0) = {"Wolf 1462", "Isar", true, true};
    // Both ends are repaired and the approach is perfect, so the moved partner star is the one
    // thing left to stop the ship.
    std::ranges::find(DBs::STARS, "Isar", &RealStar::Name)->MoveTo(20, 20, 100);
    game.set("system", "Wolf 1462");
    FlyIntoGate(1, 0);
    EXPECT_EQ(stations().systemName, "Wolf 1462");
}

TEST_F(CurrentSystem, TheOwnStationIsPlacedLastAndAnnouncedOnce) {
    OwnStationData& own = Game::save->_ownStation;
    int announcements = 0;
    subscriptions += bus.on(Events::SHOW_DIALOG, [&] { ++announcements; });
    own._systemName = "Sol";
    // Emitted by hand to run the placing of stations again without entering a system.
    bus.emit(Events::SYSTEM_CHANGED, planets().systemObjects);
    EXPECT_EQ(stations().stations.back()->Name, own._stationName);
    EXPECT_EQ(stations().stations.back()->planetID, 1);

    // With only the star in the list, index 1 would point past its end, so the station goes to the
    // star itself, about 2000 away from it.
    SystemObjects loneStar{planets().systemObjects.front()};
    bus.emit(Events::SYSTEM_CHANGED, loneStar);
    EXPECT_EQ(stations().stations.back()->planetID, 0);
    EXPECT_NEAR(own._distanceFromStar, 2000, 1);
    // The station has been placed twice by now, but the dialog is shown only the first time.
    EXPECT_EQ(announcements, 1);
}

}  // namespace
