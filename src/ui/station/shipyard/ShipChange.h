// How a visit to the shipyard ends when the player leaves in another ship.
#pragma once

/// Launches the newly built player ship beside the station, closes the station window and saves the game.
void LeaveInNewShip();
