/*
 * Sets up the host of the ship menu from one table of routes. Each route ties a screen class to
 * its id and to the ids that the screen leads to, and the screens themselves move on by those ids.
 * The constructor hands the table to `ScreenHost` and leaves itself in `_instance` for other code
 * to find.
 */
#include "ui/menus/GameMenu.h"

#include "ui/exploration/ladder/RatingBattlesScreen.h"
#include "ui/exploration/objects/SystemObjectsScreen.h"
#include "ui/exploration/survey/PlanetInfoScreen.h"
#include "ui/exploration/survey/StarPlanetDiscovery.h"
#include "ui/exploration/survey/TypeCatalogues.h"
#include "ui/menus/MainScreen.h"
#include "ui/missions/log/MissionsShipScreen.h"
#include "ui/outfitting/flight/ModulesScreen.h"
#include "ui/outfitting/flight/RepairModuleScreen.h"
#include "ui/station/aboard/CargoScreen.h"
#include "ui/station/aboard/FleetScreen.h"
#include "ui/station/aboard/ShipInfoScreen.h"

using engine::route;

// `Routes` has to be static: it is called for the base's argument, before the base exists.
// `_instance` is weak, so it does not keep the host alive.
GameMenu::GameMenu() : ScreenHost(Routes()) {
    _instance = this;
    // Its screens are opaque menus: what lies below them is not drawn.
    hidesSiblingsBelow = true;
}

// An id that a screen moves to belongs in that screen's braces. The stars, for example, are
// reached by way of `SCREEN_DISCOVERIES_ID` and lead back there, not to the main screen.
std::vector<engine::ScreenRoute> GameMenu::Routes() {
    // clang-format off
    return {
        route<MainScreen>(SCREEN_MAIN_ID, {
            SCREEN_DISCOVERIES_ID, SCREEN_CARGO_ID, SCREEN_OBJECTs_ID, SCREEN_MODULES_ID, SCREEN_SHIP_MISSIONS_ID,
            SCREEN_PLANET_INFO_ID, SCREEN_REPAIR_MODULE_ID, SCREEN_INFO_ID, SCREEN_FLEET_ID}),
        route<PlanetInfoScreen>(SCREEN_PLANET_INFO_ID, {SCREEN_MAIN_ID}),
        route<RepairModuleScreen>(SCREEN_REPAIR_MODULE_ID, {SCREEN_MAIN_ID}),
        route<FleetScreen>(SCREEN_FLEET_ID, {SCREEN_MAIN_ID}),
        route<DiscoveriesScreen>(SCREEN_DISCOVERIES_ID, {SCREEN_MAIN_ID, SCREEN_STARS_ID, SCREEN_PLANETS_ID}),
        route<StarsScreen>(SCREEN_STARS_ID, {SCREEN_DISCOVERIES_ID}),
        route<PlanetsScreen>(SCREEN_PLANETS_ID, {SCREEN_DISCOVERIES_ID}),
        route<CargoScreen>(SCREEN_CARGO_ID, {SCREEN_MAIN_ID}),
        route<SystemObjectsScreen>(SCREEN_OBJECTs_ID, {SCREEN_MAIN_ID}),
        route<ModulesScreen>(SCREEN_MODULES_ID, {SCREEN_MAIN_ID}),
        route<MissionsShipScreen>(SCREEN_SHIP_MISSIONS_ID, {SCREEN_MAIN_ID}),
        route<ShipInfoScreen>(SCREEN_INFO_ID, {
            SCREEN_MAIN_ID, SCREEN_DISCOVERIES_PLANETS_ID, SCREEN_RATING_BATTLES_ID}),
        route<StarPlanetDiscovery>(SCREEN_DISCOVERIES_PLANETS_ID, {SCREEN_INFO_ID}),
        route<RatingBattlesScreen>(SCREEN_RATING_BATTLES_ID, {SCREEN_INFO_ID, SCREEN_MAIN_ID}),
    };
    // clang-format on
}
