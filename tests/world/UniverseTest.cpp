/*
 * Runs the whole world through its large transitions: time steps, jumps, death and the loading of
 * another save. The tests change the save, the map or the player directly, then let frames or an
 * event carry the change through, and read the outcome from the shared state of the universe, the
 * ships manager and the current save. Because that state is shared, values needed for comparison
 * are taken before the transition.
 */
#include "engine/platform/Engine.h"
#include "rules/career/Respawn.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/quests/MainStory.h"
#include "rules/ships/ShipInfo.h"
#include "world/particles/CargoBox.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/PlanetManager.h"
#include "world/ships/EmptySpaceTest.h"
#include "world/story/DialogManager.h"
#include "world/story/StoryManager.h"

namespace {

class UniverseTest : public EmptySpaceTest {
protected:
    static Universe& World() { return *Universe::getInstance(); }
    static GalaxyMap& Map() { return *GalaxyMap::_instance; }
    // WARPED carries no destination, so the route has to be set before it is emitted.
    static void JumpTo(const Ref<RoutePoint>& point) {
        Map().SetDirectRoute(Map().PointCurrent, point);
        bus.emit(Events::WARPED);
    }
};

TEST_F(UniverseTest, AStallCountsATenthOfASecondAndAPauseNothing) {
    const double before = Game::PlayTime();
    // A single step of three seconds adds 0.1 to play time. The paused second afterwards adds
    // nothing, so the total is still 0.1.
    game.engine().step(3);
    EXPECT_NEAR(Game::PlayTime() - before, 0.1, 1e-9);
    World().setPause(true);
    game.wait(1);
    EXPECT_NEAR(Game::PlayTime() - before, 0.1, 1e-9);
}

TEST_F(UniverseTest, SlowMotionSlowsTheShipsButNotPlayTime) {
    const double played = Game::PlayTime();
    const double simulated = ShipsManager::currentTime;
    DialogView::_isOpened = true;
    game.frame();
    // With a dialog marked as open the ships' clock runs at a tenth of play time, so one frame
    // gives a ratio of 10.
    EXPECT_NEAR((Game::PlayTime() - played) / (ShipsManager::currentTime - simulated), 10, 1e-6);
}

TEST_F(UniverseTest, DistanceFromTheCentreIsAnnouncedOncePerStep) {
    Player().setPosition(0, 44'500);
    game.wait(3);
    EXPECT_EQ(std::ranges::count(actions, "BUTTON_ACTION_PLAYER_DIST_2200"), 1);
}

TEST_F(UniverseTest, ArrivalReplacesTheSystemSavesAndLateInTheStoryFindsSolCollapsed) {
    // The starting point is cloned because PointCurrent is a different point after the first jump,
    // and the test has to come back here.
    const auto sol = Map().PointCurrent->Clone();
    const auto elsewhere = RespawnPoint(*sol);
    // This box is left behind on purpose, to show that arrival clears what floated in the old
    // system.
    Particles().AddCargoBox(nullptr, 0, 0, "Fish", 1);
    JumpTo(elsewhere);
    EXPECT_EQ(PlanetManager::systemSeed, elsewhere->GlobalId());
    EXPECT_TRUE(CargoBox::Boxes.empty());
    EXPECT_EQ(Save::LoadGame(Game::save->_slot)->_extra.lastVisitedSystem, elsewhere->name);

    // The story stage is set before the second jump, since it is arrival that turns the system
    // into Black Sol.
    World().storyManager->storyQuestID = MainStory::BlackSol;
    JumpTo(sol);
    EXPECT_EQ(Universe::currSystemName, "Black Sol");
    EXPECT_EQ(Map().PointCurrent->star, PlanetType::BlackHole);
}

TEST_F(UniverseTest, DeathEndsAtAnotherStationWithDebtsAndDataGone) {
    Save& save = *Game::save;
    save._cargo->balance = 100'000;
    save._progress.AddBounty("Cmdr Test", "Sol", 500);
    save._progress.AddSystemFine("Sol", 300);
    Player().info->SetHull(0);
    Player().killMe = true;
    // There is no player ship 4.9 seconds after death, and by 5.2 seconds a new one exists.
    game.wait(4.9);
    EXPECT_EQ(ShipsManager::player_ship.get(), nullptr);
    game.wait(0.3);

    EXPECT_EQ(Player().info->Hull(), Player().info->HullMax);
    EXPECT_NE(Universe::currSystemName, "Sol");
    // The fee is a tenth of the ship's base cost. The exact sum holds while the fee leaves at
    // least the starting balance, 20,000, below which the purse would be topped up.
    EXPECT_EQ(save._cargo->balance, 100'000u - Player().type->baseCost / 10);
    EXPECT_TRUE(save._progress.bounty.empty());
    EXPECT_EQ(save._progress.GetSystemFine("Sol"), 0);
    EXPECT_TRUE(Said("PlayerShipRestoreMessage"));

    // The new place must be a real star of the generated galaxy: looking up its sector and star
    // number has to give the same name.
    const RoutePoint& here = *Map().PointCurrent;
    EXPECT_EQ(GalaxyMap::GetStars(here.secX, here.secY).at(here.starId).Name, here.name);
}

TEST_F(UniverseTest, AnotherSaveBringsItsSystemShipMarketsAndKarmaClock) {
    const auto elsewhere = RespawnPoint(*Map().PointCurrent);
    const auto* sold = DBs::STATIONS.front().GoodsSelling;
    // Holding the old ship keeps its memory in use, so the new player cannot get the same address
    // and the comparison at the end means something.
    const Ref<Ship> abandoned = &Player();
    // Gives the old save a late clock and lets a frame see it. Timers that kept this mark after
    // the load would be far ahead of the new save.
    Game::save->_progress.timeSpentInGame = 10'000;
    game.frame();

    const auto other = makeRef<Save>();
    other->_player.secXf = elsewhere->secXf;
    other->_player.secYf = elsewhere->secYf;
    other->_progress.storyQuestID = World().storyManager->storyQuestID;
    other->_extra.marketCounter = 4000;
    other->_extra.karma = -3;
    Save::MakeLive(other);
    World().ReLoadGame();

    EXPECT_EQ(Universe::currSystemName, elsewhere->name);
    EXPECT_TRUE(Sent("BUTTON_ACTION_WARP_END_SYSTEM_" + elsewhere->name));
    EXPECT_EQ(other->_extra.saveTime, 0);
    EXPECT_NE(DBs::STATIONS.front().GoodsSelling, sold);

    // After 481 more seconds on the new save's clock karma moves one step towards zero, from -3 to
    // -2.
    other->_progress.timeSpentInGame += 481;
    game.wait(0.1);
    EXPECT_EQ(other->_extra.karma, -2);
    EXPECT_NE(&Player(), abandoned.get());
    EXPECT_EQ(Player().info->cargo.get(), other->_cargo.get());
}

TEST(RespawnFee, IsATenthOfTheShipAndLeavesAtLeastAStartingBalance) {
    const auto purse = makeRef<CargoData>();
    purse->balance = 15'000;
    // A tenth of 400,000 is 40,000, more than the purse holds. All 15,000 are charged, and the
    // purse is then filled up to 20,000.
    EXPECT_EQ(ChargeRespawnFee(*purse, 400'000), 15'000u);
    EXPECT_EQ(purse->balance, 20'000u);
}

}  // namespace
