/*
 * Sees the player off in a ship the caller has already made: plays the sound, asks for the spawn
 * at the station's coordinates, closes the menu and saves last.
 */
#include "ui/station/shipyard/ShipChange.h"

#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/save/Save.h"
#include "ui/HandOver.h"
#include "ui/kit/Compose.h"
#include "ui/station/MarketMenu.h"
#include "world/sound/EffectsSound.h"

void LeaveInNewShip() {
    kit::Play(EffectsSound::out_of_station);
    bus.emit(Events::SPAWN_PLAYER_SHIP, engine::Point{static_cast<double>(SelectedStation::stationX),
                                                      static_cast<double>(SelectedStation::stationY)});
    MarketMenu::_instance->Close();
    Game::save->SaveGame();
}
