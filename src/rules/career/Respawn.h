// What losing a ship costs the player, and where the next one waits.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

class CargoData;
class Save;
struct RoutePoint;

/// Runs out the missions outside the story, and drops the unsold exploration data, the vouchers and the fines.
void ForfeitOnDeath(Save& save);

/// The system of the nearest catalogue station outside Sol and outside `here`.
Ref<RoutePoint> RespawnPoint(const RoutePoint& here);

/// Takes a tenth of the ship's base cost, or all there is, and then tops the balance up to a new game's.
/// Returns the fee.
std::uint32_t ChargeRespawnFee(CargoData& purse, double shipBaseCost);
