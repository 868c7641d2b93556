/*
 * Builds the navigation table of the station window and hands it to the generic host. Each route
 * ties one screen class to its id and lists ids of other screens in the same table; StationMenu
 * and GarageScreen, for instance, both pass ids from their own lists to goTo. The class adds no
 * control flow of its own: what remains is a weak pointer to the live host and one drawing flag,
 * both set in the constructor. A new screen therefore needs an id in the header, a route here, and
 * a mention in the list of every screen that leads to it.
 */
#include "ui/station/MarketMenu.h"

#include "ui/exploration/survey/DiscoveriesPortMenu.h"
#include "ui/missions/bar/BarScreen.h"
#include "ui/missions/board/MissionResultScreen.h"
#include "ui/missions/board/MissionsScreen.h"
#include "ui/outfitting/engineer/EngineerScreen.h"
#include "ui/outfitting/fitting/BuySellModuleScreen.h"
#include "ui/outfitting/fitting/ModuleInfoScreen.h"
#include "ui/outfitting/fitting/ModulesAvailableScreen.h"
#include "ui/outfitting/fitting/ModulesShopScreen.h"
#include "ui/outfitting/fitting/ModulesStorageScreen.h"
#include "ui/outfitting/service/RepairScreen.h"
#include "ui/ownstation/OwnStationScreen.h"
#include "ui/station/StationMenu.h"
#include "ui/station/shipyard/GarageScreen.h"
#include "ui/station/shipyard/ShipShopDetailsScreen.h"
#include "ui/station/shipyard/ShipShopScreen.h"
#include "ui/station/shipyard/ShipsModulesGarage.h"
#include "ui/station/trade/BuySellScreen.h"
#include "ui/station/trade/FinesBountiesPort.h"
#include "ui/station/trade/MarketScreen.h"
#include "ui/station/trade/RescueAndBlackMarketScreen.h"

using engine::route;

// Routes() runs while the base class is still being constructed, before this object has any state.
// The table can therefore depend on constants only.
MarketMenu::MarketMenu() : ScreenHost(Routes()) {
    // Weak, so this pointer does not keep the window alive. Constructing another MarketMenu would
    // make it point to the newer one.
    _instance = this;
    // Its screens are opaque menus: what lies below them is not drawn.
    hidesSiblingsBelow = true;
}

// Links are one-way, so a way back has to be listed on its own side. SCREEN_BUY_SELL_ID lists the
// station, for example, but the station does not list SCREEN_BUY_SELL_ID. Deep screens return in
// steps: module info lists only the available modules, these list the modules shop, and the shop
// lists the station. Each id that appears in a list must also have a route of its own here.
std::vector<engine::ScreenRoute> MarketMenu::Routes() {
    // clang-format off
    return {
        route<StationMenu>(SCREEN_STATION_ID, {
            SCREEN_MARKET_SHOP_ID, SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_REPAIR_ID, SCREEN_DISCOVERIES_ID,
            SCREEN_BAR_ID, SCREEN_MISSIONS_ID, SCREEN_PAYMENTS_ID, SCREEN_OWNSTATION_ID}),
        route<ShipsModulesGarage>(SCREEN_SHIP_MODULES_GARAGE_ID, {
            SCREEN_STATION_ID, SCREEN_SHIP_SHOP_ID, SCREEN_MODULES_SHOP_ID, SCREEN_GARAGE_ID, SCREEN_ENGINEER_ID,
            SCREEN_RESCUE_SERVICE_ID}),
        route<MissionsScreen>(SCREEN_MISSIONS_ID, {SCREEN_STATION_ID, SCREEN_MISSION_RESULT_ID}),
        route<MissionResultScreen>(SCREEN_MISSION_RESULT_ID, {SCREEN_MISSIONS_ID}),
        route<OwnStationScreen>(SCREEN_OWNSTATION_ID, {SCREEN_STATION_ID}),
        route<MarketScreen>(SCREEN_MARKET_SHOP_ID, {SCREEN_BUY_SELL_ID, SCREEN_STATION_ID}),
        route<BuySellScreen>(SCREEN_BUY_SELL_ID, {SCREEN_MARKET_SHOP_ID, SCREEN_STATION_ID}),
        route<ShipShopScreen>(SCREEN_SHIP_SHOP_ID, {
            SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_STATION_ID, SCREEN_SHIP_SHOP_OVERVIEW_ID}),
        route<ShipShopDetailsScreen>(SCREEN_SHIP_SHOP_OVERVIEW_ID, {
            SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_STATION_ID, SCREEN_SHIP_SHOP_ID}),
        route<GarageScreen>(SCREEN_GARAGE_ID, {SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_STATION_ID}),
        route<EngineerScreen>(SCREEN_ENGINEER_ID, {SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_STATION_ID}),
        route<ModulesShopScreen>(SCREEN_MODULES_SHOP_ID, {
            SCREEN_STATION_ID, SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_MODULES_SHOP_AVAILABLE_ID}),
        route<ModulesAvailableScreen>(SCREEN_MODULES_SHOP_AVAILABLE_ID, {
            SCREEN_MODULES_SHOP_ID, SCREEN_MODULES_SHOP_BUY_ID, SCREEN_MODULES_STORAGE_AVAILABLE_ID,
            SCREEN_MODULES_MODULE_INFO_ID}),
        route<ModulesStorageScreen>(SCREEN_MODULES_STORAGE_AVAILABLE_ID, {
            SCREEN_MODULES_SHOP_AVAILABLE_ID, SCREEN_MODULES_SHOP_ID}),
        route<BuySellModuleScreen>(SCREEN_MODULES_SHOP_BUY_ID, {
            SCREEN_MODULES_SHOP_AVAILABLE_ID, SCREEN_MODULES_SHOP_ID}),
        route<ModuleInfoScreen>(SCREEN_MODULES_MODULE_INFO_ID, {SCREEN_MODULES_SHOP_AVAILABLE_ID}),
        route<RepairScreen>(SCREEN_REPAIR_ID, {SCREEN_STATION_ID}),
        route<DiscoveriesPortMenu>(SCREEN_DISCOVERIES_ID, {SCREEN_STATION_ID}),
        route<BarScreen>(SCREEN_BAR_ID, {SCREEN_STATION_ID}),
        route<RescueAndBlackMarketScreen>(SCREEN_RESCUE_SERVICE_ID, {SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_STATION_ID}),
        route<FinesBountiesPort>(SCREEN_PAYMENTS_ID, {SCREEN_STATION_ID}),
    };
    // clang-format on
}
