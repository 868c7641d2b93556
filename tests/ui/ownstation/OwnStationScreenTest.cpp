/*
 * Runs the player's own station through its screen: storage, guards, warping and the popups that
 * ask before an action. SetUp has the Pilot open that screen, so each test starts on it and reads
 * the results from OwnStation(). Several tests change the state while a popup or question is open,
 * to show that an answer applies to what was asked and not to what has since taken its place.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/display/Stage.h"
#include "playtest/GameTest.h"
#include "playtest/Pilot.h"
#include "rules/common/Events.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/ownstation/OwnStation.h"
#include "world/ships/Ship.h"
#include "world/stations/StationsManager.h"

class OwnStationScreenTest : public GameTest {
protected:
    // The base SetUp comes first, because the Pilot needs a running game.
    void SetUp() override {
        GameTest::SetUp();
        Pilot(game).openOwnStation();
    }
};

TEST_F(OwnStationScreenTest, AStorageAnswerGoesByTheGoodsThatWereAskedAbout) {
    game.run(R"(
        set cargo.Tea 2
        set cargo.Fish 1
        tap OwnStationCargoH6
        tap plus
        tap PopupConfirm
        tap OwnStationCargoH6
        tap PopupPicker
        tap GoodsFish
        tap plus
        tap PopupConfirm
        tap SellFish
        tap GoodsTea
    )");
    // Tea was stored first and Fish second, and the flags follow that order: 0 leaves Tea off sale
    // and 1 puts Fish on sale.
    EXPECT_EQ(OwnStation().cargoForSell, (std::vector<std::uint32_t>{0, 1}));

    // Tea disappears while the question about it is still open. If the answer went by position in
    // the list, it could fall on Fish, whose count must stay at 1.
    OwnStation().AddCargo(GoodsType::Tea, -1);
    game.tap("OwnStationCargoH3");
    EXPECT_EQ(OwnStation().GetCargoTypeCount(GoodsType::Fish), 1);
}

TEST_F(OwnStationScreenTest, AGuardThatIsReturnedInFlightAndPostedAgainFliesAgain) {
    // The upgrade uses up the whole 200,000, so a balance of 0 shows that it was paid for.
    game.run(R"(
        set ownStation parkedShip
        set balance 200000
        tap OwnStationUpgrGuardsHdr
        tap StationSystemUpdYes
        expect balance == 0
    )");
    const Ref<ShipData> guard = Game::save->_ships.at(0);
    for (int posting = 0; posting < 2; ++posting) {
        game.run("tap OwnStationGuardsH1\n tap PopupConfirm");
        ASSERT_TRUE(game.waitUntil([&] { return guard->shipLink != nullptr; }, 11));
        // The Ref keeps the ship object in existence after the guard is called back, so that
        // IsAlive() can still be asked. The second pass repeats the posting with the same
        // ShipData.
        const Ref<Ship> ship = guard->shipLink;
        game.run("tap Guard0\n tap OwnStationGuardsH2");
        EXPECT_FALSE(ship->IsAlive());
    }
}

TEST_F(OwnStationScreenTest, AWarpTakesTheStationAndLeavesTheGate) {
    // With no destination chosen yet, the warp is refused with a message, which has to be
    // dismissed before the real attempt.
    game.run("tap WarpStation\n tap OwnStationWarpHdr3\n see OwnStationWarpHdr4\n tap OkButton");

    GalaxyMap& map = *GalaxyMap::_instance;
    OwnStation()._level_warpJump = 6;
    const auto free = std::ranges::find_if(map.starsInView, [&](const MarkerInfo& star) {
        const double years = map.PointCurrent->DistanceTo(star.x_pixel, star.y_pixel) * GalaxyFrame::yearsInPixel;
        // Turns the distance on the map from pixels into years. The lower bound leaves out the
        // current star, which lies at distance 0.
        return years > 1 && years < 30 && !star.hasStations();
    });
    const std::string target = free->Name;
    map.SelectStarByName(target);
    game.run("tap WarpStation\n tap OwnStationWarpHdr3\n tap OkButton\n wait 14\n expect stations.count == 1");
    EXPECT_EQ(OwnStation()._systemName, target);
    EXPECT_FALSE(OwnStation().isRepaired());

    // After 14 seconds the save already names the new system while the station is still counted
    // here. It must leave within the next two seconds, and the gate must remain.
    game.run("expect stations.count == 0 within 2");
    EXPECT_TRUE(IsAlive(StationsManager::_instance->gate));
}

TEST_F(OwnStationScreenTest, AnOpenPopupDimsTheScreenWithoutTakingItsTouches) {
    // The shade is looked up afresh on each call, since closing the popup takes it off the stage
    // and a kept pointer would be stale.
    const auto shade = [] { return engine::stage().childByName("PopupShade"); };
    game.tap("OwnStationTypeH7");
    ASSERT_NE(shade(), nullptr);
    EXPECT_TRUE(shade()->visible);
    // The screen stays live under it: a second press finds the popup open and opens no other.
    game.tap("OwnStationGuardsH1");
    EXPECT_FALSE(game.sees("OwnStationGuardsH7"));
    game.tap("OwnStationTypeH3");
    game.run("wait 0.1");
    EXPECT_EQ(shade(), nullptr);
}

TEST_F(OwnStationScreenTest, AnAddThatCannotBeMadeSaysWhy) {
    // An empty hold leaves nothing to store; without a parked ship there is nothing to post; with one, the control
    // centre at its first level has no room.
    struct Case {
        const char *add, *reason, *then;
    };
    // The order counts: the second case needs there to be no parked ship, and its last step parks
    // one for the third.
    for (const auto& [add, reason, then] :
         {Case{"OwnStationCargoH6", "OwnStationCargoHoldEmpty", ""},
          Case{"OwnStationGuardsH1", "OwnStationGuardsNoShip", "set ownStation parkedShip"},
          Case{"OwnStationGuardsH1", "OwnStationGuardsH8", ""}}) {
        game.run(fmt::format("tap {}\n tap PopupConfirm", add));
        EXPECT_TRUE(game.sees(reason)) << reason;
        game.run(fmt::format("tap OkButton\n {}", then));
    }
    EXPECT_TRUE(OwnStation().cargoType.empty());
    EXPECT_TRUE(OwnStation()._guards.empty());
}
