// The player's target: keeping it, choosing one while the trigger is held, and scanning it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

class Ship;

/// Notes on the player's ship whether its target is within its weapons' reach, and returns whether it is kept.
/// With automatic selection on, a target out of reach is dropped.
bool CheckValidTarget(Ship& player);

/// Keeps a valid ship target, or else takes the nearest hostile ship in the firing cone, if any.
void ChooseTarget(Ship& player, const std::vector<Ref<Ship>>& npcs);

/// The crime and cargo scans, which run on whatever ship the player has targeted. ShipsManager owns it.
class TargetScanner {
public:
    void Update(Ship& player, double elapsed);

private:
    WeakRef<Ship> lastTarget;
};
