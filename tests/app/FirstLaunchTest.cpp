// A first start on a new machine: what the game draws in flight, in a jump and on its screens was readied while the
// title stood, so that no frame there waits for the driver to compile the code of a drawing.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/display/DrawStates.h"
#include "engine/platform/Engine.h"
#include "playtest/Pilot.h"
#include "playtest/Playtest.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/WorldState.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/RealStar.h"
#include "world/ships/ShipsManager.h"

namespace {

using namespace ButtonNames;

TEST(FirstLaunch, FlightAJumpAndTheScreensDrawOnlyWhatWasReadiedWhileTheTitleStood) {
    Playtest game({.atlasPagesAtStart = true});
    Pilot pilot(game);
    ASSERT_TRUE(game.waitForTitlePictures(60));
    // The title's first frames may come before their states are readied; what comes after may not.
    const std::vector<engine::TargetedDrawState> atTitle = game.engine().drawnUnreadied();

    game.newGame(true);
    game.playDrawn(1);
    const RealStar* sol = DBs::GetSystem("Sol");
    game.set("arrive", "Alpha Centauri");
    game.readDialogs();
    pilot.plotRoute({sol->x_pixel, sol->y_pixel});
    pilot.stop();
    ShipsManager::jumpOut = true;
    for (int frame = 0; frame < 60 * 30 && WorldState::currSystemName != "Sol"; ++frame) game.playDrawn(1.0 / 60);
    game.playDrawn(2);
    ASSERT_EQ(WorldState::currSystemName, "Sol");
    game.readDialogs();

    game.set("near", "station");
    for (const std::string_view screen : {BUTTON_SCREEN_PORT_MARKET, BUTTON_SCREEN_PORT_SHIPYARD,
                                          BUTTON_SCREEN_PORT_MISSIONS, BUTTON_SCREEN_PORT_SERVICE}) {
        pilot.dockAt(DBs::GetStations(WorldState::currSystemName).at(0)->Name);
        game.tap(screen);
        game.playDrawn(0.5);
        pilot.backToFlight();
    }
    for (const std::string_view screen : {BUTTON_SCREEN_CARGO, BUTTON_SCREEN_MODULES, BUTTON_SCREEN_GALAXY_MAP}) {
        pilot.openShipMenu();
        game.tap(screen);
        game.playDrawn(0.5);
        pilot.backToFlight();
    }
    EXPECT_EQ(game.engine().drawnUnreadied().size(), atTitle.size());
}

}  // namespace
