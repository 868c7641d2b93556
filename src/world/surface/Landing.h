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

/// The drawing of the start-up chain where atlas pages are drawn ahead of their showing; null where each is drawn when
/// first shown, and then the landing atlas waits for the surface.
inline engine::DrawingAhead* landingDrawing = nullptr;
/// A landing is likely: the planet menu of a body that the rover can land on is open. The landing atlas is drawn on the
/// worker threads, so that the surface's first frame has no drawing left to do.
void ExpectLanding();
/// It no longer is, as the ship moves on. What was drawn is kept packed for the next approach.
void DoubtLanding();
/// Drops what was drawn ahead; before the drawing goes, as at the end of the run.
void ForgetLanding();

/// Sets `Game::VECTOR_SPRITES_LANDING`, from what was drawn ahead if anything was; what is left is drawn when the
/// surface first shows it.
void LoadLandTextures();
/// Keeps the atlas while texture packs are on.
void UnLoadLandTextures();

/// The pictures that flight shows and the surface does not leave the card for the surface's time, as far as they keep
/// a packed copy to come back from.
void PutAwayFlightPictures();
/// They go to the card again in bands over the next frames, as the take-off nears, so that flight's first frame has
/// them all.
void BringBackFlightPictures();
/// Brings them back, at the end of the surface's time.
void ReturnToFlight();
