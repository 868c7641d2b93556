/*
 * Shows the dock hub and sends the player on to the service chosen. One table, kDockTiles, drives
 * both halves: AddTiles() draws the entries that the station's DockServices allow, and onAction()
 * looks a pressed button up in the same table to find its screen. AddTiles() also settles whether
 * the pod screen acts as black market or rescue service, so that flag is set before a tile can be
 * pressed.
 */
#include "ui/station/shipyard/ShipsModulesGarage.h"

#include <algorithm>

#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/station/DockServices.h"
#include "ui/HandOver.h"
#include "ui/kit/ButtonPanleWithIcon.h"
#include "ui/outfitting/fitting/SelectedSlot.h"
#include "ui/station/MarketMenu.h"
#include "ui/station/trade/RescueAndBlackMarketScreen.h"

using namespace kit;

namespace {

// The title and subtitle are language keys. isOffered is a plain function pointer, so the lambdas
// in the table must not capture anything.
struct DockTile {
    ActionName action;
    std::string_view screen;
    const char *icon, *title, *subtitle;
    bool (*isOffered)(const DockServices&);
};

// clang-format off
constexpr DockTile kDockTiles[] = {
    {ButtonNames::BUTTON_SHIPSHOP,        MarketMenu::SCREEN_SHIP_SHOP_ID,      "icon_ship",     "ShipsPanelName",  "ShipShopDescr",
     [](const DockServices& dock) { return dock.shipShop; }},
    {ButtonNames::BUTTON_MODULESSHOP,     MarketMenu::SCREEN_MODULES_SHOP_ID,   "icon_modules",  "MenuModules",     "ModulesDescr",
     [](const DockServices& dock) { return dock.moduleShop; }},
    {ButtonNames::BUTTON_ENGINEER_SCREEN, MarketMenu::SCREEN_ENGINEER_ID,       "icon_settings", "ModMenu",         "EngineerDescr",
     [](const DockServices& dock) { return dock.engineer; }},
    {ButtonNames::BUTTON_GARAGE_SCREEN,   MarketMenu::SCREEN_GARAGE_ID,         "icon_hangar",   "YourShipsHeader", "GarageDescr",
     [](const DockServices&) { return true; }},
    {ButtonNames::BUTTON_RESCUE_SCREEN,   MarketMenu::SCREEN_RESCUE_SERVICE_ID, "icon_spy",      "BlackMarket",     "BlackMarketDescr",
     [](const DockServices& dock) { return dock.podBuyer == PodBuyer::BlackMarket; }},
    {ButtonNames::BUTTON_RESCUE_SCREEN,   MarketMenu::SCREEN_RESCUE_SERVICE_ID, "icon_rescue",   "RescueService",   "RescueServiceDescr",
     [](const DockServices& dock) { return dock.podBuyer == PodBuyer::RescueService; }},
};
// clang-format on

}  // namespace

void ShipsModulesGarage::initialize() {
    setTitle(text("DockPanelName"));
    setBackButton("MenuReturn", goAway());
    setBanner("spaceport");
    centerBody();
    body().setPadding(10);
    AddTiles();
    listen(Events::BUTTON_END_TOUCH, [this](const std::string& action) { onAction(action); });
}

void ShipsModulesGarage::AddTiles() {
    const auto services = DockServices::At(SelectedStation::Name, SelectedStation::isOwnStationSelected);
    // Set even when neither pod tile is offered, so that the static flag does not keep the value
    // from an earlier station.
    RescueAndBlackMarketScreen::isBlackMarket = services.podBuyer == PodBuyer::BlackMarket;

    const auto grid = append(Grid(2));
    for (const DockTile& tile : kDockTiles) {
        if (!tile.isOffered(services)) continue;
        grid->add<ButtonPanleWithIcon>(tile.action, SpritePicture(tile.icon), text(tile.title), text(tile.subtitle));
    }
}

void ShipsModulesGarage::onAction(std::string_view action) {
    // The black market and the rescue service share one action, and the search returns the first
    // entry for both. That works because their screen is the same and isBlackMarket tells them
    // apart; two entries with one action but different screens would not.
    const auto* tile = std::ranges::find(kDockTiles, action, &DockTile::action);
    // An action that belongs to no tile is ignored, without a sound.
    if (tile == std::end(kDockTiles)) return;

    const bool toModules = action == ButtonNames::BUTTON_MODULESSHOP;
    Play(EffectsSound::button);
    // Makes the module list start from the top instead of at the scroll position of the last
    // visit.
    if (toModules) SelectedSlot::verticalScrollPositionSaved = 0;
    fire(tile->screen);
    if (toModules) SendAction(ButtonNames::BUTTON_SCREEN_PORT_MODULES);
}
