/*
 * Fills the station's root menu with buttons for the market and the ships, each bound to a
 * MarketMenu id, and a close button.
 */
#include "ui/station/StationMenu.h"

#include "ui/station/MarketMenu.h"

using engine::PushButton;

void StationMenu::initialize() {
    setTitle(text("StationPanelName"));
    centerBody();
    body().add<PushButton>("Market")->triggered.connect(goTo(MarketMenu::SCREEN_MARKET_SHOP_ID));
    body().add<PushButton>("Ships")->triggered.connect(goTo(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID));
    append(kit::TextButton("MenuClose", goAway()));
}
