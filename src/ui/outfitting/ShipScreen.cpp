/*
 * Takes hold of the live player's ship when the screen is made, and later compares it with the
 * live one, so that a replaced ship counts as gone too.
 */
#include "ui/outfitting/ShipScreen.h"

#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

ShipScreen::ShipScreen(std::string title) : MenuScreen(std::move(title)), ship_(ShipsManager::LivePlayer()) {}

ShipScreen::~ShipScreen() = default;

void ShipScreen::initialize() {
    if (HasShip()) Build();
}

bool ShipScreen::HasShip() const {
    return ship_ && ship_.get() == ShipsManager::LivePlayer();
}

ShipInfo& ShipScreen::info() const {
    return *ship_->info;
}

Modules& ShipScreen::modules() const {
    return *ship_->modules;
}
