// The ships that guard the live game's own station: posting, repairing and returning them, and how they are fitted.
// A guard is named by its index in the station's lists.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

class ShipData;
struct CombatRanks;

namespace StationGuards {

/// The ships parked at the station, in the order of the save.
std::vector<Ref<ShipData>> Candidates();
/// Takes the ship from the parked ones. False when the control centre has no room for it.
bool Post(const Ref<ShipData>& ship);
/// Parks the guard again, without its experience. False unless it is intact. Its ship in flight is the caller's to end.
bool Return(int guard);

/// In proportion to the health that is left, so a wreck costs nothing.
double RepairPrice(int guard);
/// False when the balance does not cover the price. A guard in flight also has its modules repaired and refilled.
bool Repair(int guard);

/// Null for one that has not earned the first yet.
const CombatRanks* GetGuardRank(int guard);
/// Damage a second, from all its weapons.
double CalcDamage(const ShipData& guard);
/// Sets the switches and priorities for a fight, and takes out any mining laser for good.
void FitForDuty(ShipData& guard);

}  // namespace StationGuards
