// What a landing needs before the surface game can start: its description, its pictures and the ship's part in it.
#pragma once

#include <optional>

#include "rules/galaxy/PlanetConfig.h"
#include "rules/modules/Module.h"
#include "rules/surface/PlanetGenInfo.h"

/// Nothing for a body that cannot be landed on; otherwise it reseeds `Rndm`.
std::optional<PlanetGenInfo> DescribeLanding(const PlanetConfig& body, const SystemObjects& system);

/// The player's rover module, or null.
Module* VehicleModule();
/// The paint of the player's ship; white without a ship or a paint layer.
std::uint32_t ShipPaint();

/// Sets `Game::VECTOR_SPRITES_LANDING`.
void LoadLandTextures();
/// Keeps the atlas while texture packs are on.
void UnLoadLandTextures();
