/*
 * Opens the screens about the system, its bodies and the player's ship in a running game, and
 * checks what they show against the state of the world. Tests open screens by setting `action` or
 * by calling the menu, move on with taps on labels, and change the world's objects directly
 * between looks. Texts are looked up by key, so the checks follow the game's language.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "playtest/GameTest.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/encounters/ArenaLevels.h"
#include "rules/encounters/RatingLadder.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/PlanetConfig.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/modules/Module.h"
#include "rules/modules/Modules.h"
#include "rules/save/Save.h"
#include "ui/HandOver.h"
#include "ui/menus/GameMenu.h"
#include "world/Universe.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/stations/StationBase.h"
#include "world/stations/StationsManager.h"

namespace {

class ExplorationScreens : public GameTest {
protected:
    // Counts labels that equal the words exactly; a longer label that contains them does not
    // count.
    long TimesShown(const std::string& words) { return std::ranges::count(game.sightings(), words, &Sighting::label); }
};

TEST_F(ExplorationScreens, AStationIsTargetedFromTheListAndAGoneOneLeavesIt) {
    const Ref<StationBase> station = Universe::getInstance()->stationsManager->stations.at(0);
    game.set("action", "BUTTON_SCREEN_SYSTEM_OBJECTS");
    game.tap("SystemObjectsHeaderStarSystem");
    const std::string row = text("StationType") + " " + station->Name;
    game.tap(row);
    EXPECT_EQ(game.valueAt("screen"), "flight");
    EXPECT_EQ(game.valueAt("ship.target"), station->Name);

    game.set("action", "BUTTON_SCREEN_SYSTEM_OBJECTS");
    EXPECT_TRUE(game.sees(row)) << "the tab is remembered";
    // Only marks the station. Its row goes in a later frame, hence the wait of up to 2 s.
    station->killMe = true;
    EXPECT_TRUE(game.waitUntil([&] { return !game.sees(row); }, 2));
}

// An empty list has two reasons, and each has its own text: sensors switched off, or working
// sensors with no ship in reach.
TEST_F(ExplorationScreens, AnEmptyContactsTabSaysWhy) {
    Module& sensors = ShipsManager::player_ship->modules->Core(Slot::Sensors);
    sensors.SetIsOnManual(false);
    game.set("action", "BUTTON_SCREEN_SYSTEM_OBJECTS");
    game.tap("SystemObjectsObjectHeader");
    EXPECT_TRUE(game.sees(text("ContactsSensorsOff")));

    game.tap("SystemObjectsHeaderStarSystem");
    EXPECT_FALSE(game.sees(text("ContactsSensorsOff")));
    sensors.SetIsOnManual(true);
    // Moves the ships far away and leaves them alive, so that the list is empty for want of reach
    // alone.
    for (const Ref<Ship>& ship : Universe::getInstance()->shipsManager->shipsNPC) ship->x = ship->y = 1e7;
    game.tap("SystemObjectsObjectHeader");
    EXPECT_TRUE(game.sees(text("ContactsNone")));
}

TEST_F(ExplorationScreens, APlanetKeepsItsMakeUpUntilItIsScanned) {
    for (const bool scanned : {false, true}) {
        // The menu is given no planet of its own: it shows what these two statics hold, so they
        // are set before it opens.
        InspectedBody::objectInfo = makeRef<PlanetConfig>(PlanetType::planetRocky, 0, 0, 300, 1);
        InspectedBody::isScanned = scanned;
        GameMenu::_instance->Open(GameMenu::SCREEN_PLANET_INFO_ID);
        // Unscanned, three readings are replaced by the notice, which the screen shows in
        // capitals; scanned, none is.
        EXPECT_EQ(TimesShown(toUpperCase(text("ScanReq"))), scanned ? 0 : 3);
        game.tap("MenuClose");
    }
}

TEST_F(ExplorationScreens, TheShipSheetLeadsToAllTypesAndToALadderWithRematches) {
    using RatingLadder::Standing;
    // Rows are named from 1 and standings are indexed from 0: with level 5 reached, "battle6" is
    // index 5, the active fight, and "battle7" is index 6, still locked.
    Game::save->_extra.arenaLVL = 5;
    game.set("action", "BUTTON_SCREEN_SPECS");
    game.tap("DiscoveredPlanetsStars");
    // A type shows one text or the other, so the sum is the number of types, whatever has been
    // discovered.
    EXPECT_EQ(TimesShown(text("PlanetsStarsDiscFound")) + TimesShown(text("PlanetsStarsDiscNotFound")), 74);
    game.tap("MenuReturn");

    game.tap("Arena_LevelsBTN");
    const auto choose = [this](const char* row) {
        game.tap(row);
        game.run("key Enter down\nkey Enter up");
    };
    // Choosing a locked row changes nothing. An earlier one becomes the active fight and turns
    // index 5 from active to open; choosing "battle6" then ends the replay.
    choose("battle7");
    EXPECT_EQ(RatingLadder::StandingOf(5), Standing::Active);
    EXPECT_EQ(RatingLadder::StandingOf(6), Standing::Locked);
    choose("battle3");
    EXPECT_EQ(RatingLadder::StandingOf(2), Standing::Active);
    EXPECT_EQ(RatingLadder::StandingOf(5), Standing::Open);
    choose("battle6");
    EXPECT_EQ(ArenaLevels::forcedArenaLevel, ArenaLevels::kNoReplay);

    // With no replay set, choosing the active fight again leads to the map, with that fight's
    // system selected.
    choose("battle6");
    game.run("expect screen == galaxyMap within 1");
    EXPECT_EQ(GalaxyMap::_instance->PointSelected->name, ArenaLevel::Levels[5].systemName);
}

}  // namespace
