// What a landing needs before the surface game can start: its description, its pictures and the ship's part in it.
#pragma once

#include <optional>

#include "rules/galaxy/PlanetConfig.h"
#include "rules/modules/Module.h"
#include "rules/surface/PlanetGenInfo.h"

namespace engine {
class DrawingAhead;
}

/// Nothing for a body that cannot be landed on; otherwise it reseeds `Rndm`.
std::optional<PlanetGenInfo> DescribeLanding(const PlanetConfig& body, const SystemObjects& system);

/// The player's rover module, or null.
Module* VehicleModule();
/// The paint of the player's ship; white without a ship or a paint layer.
std::uint32_t ShipPaint();

/// The landing atlas is drawn with the pages drawn for later, and kept packed until a landing.
void DrawLandingAhead(engine::DrawingAhead& drawing);
/// Drops what was drawn ahead; before the drawing goes, as at the end of the run.
void ForgetLanding();

/// Sets `Game::VECTOR_SPRITES_LANDING`, from what was drawn ahead if anything was, and sends it to the card in bands;
/// what is left is drawn when the surface first shows it.
void LoadLandTextures();
/// Keeps the atlas while texture packs are on. What was drawn ahead leaves the card and stays packed for the next
/// landing.
void UnLoadLandTextures();

/// The pictures that flight shows and the surface does not leave the card for the surface's time, as far as they keep
/// a packed copy to come back from.
void PutAwayFlightPictures();
/// Brings them back in bands, at the end of the surface's time.
void ReturnToFlight();

/// Between flight and the surface the screen stands still for a few frames, showing what it showed last, while the
/// pictures of the scene that goes leave the card and those of the scene to come arrive in bands: so the two are never
/// on the card together, and the first frame of the new scene has all it shows. Nothing is held where nothing has to
/// come in bands.
void HoldTheScreenForLanding();
void HoldTheScreenForTakeOff();
/// Whether the screen stands still: the scene behind it waits.
bool ScreenHeld();
