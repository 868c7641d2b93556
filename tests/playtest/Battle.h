// A fight staged around the player in deep space, for measuring and listening to what a battle costs.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

class Ship;

/// Moves the player far out and spawns `ships` NPCs around him in a widening spiral, enemies and allies by turns
/// (enemies at odd places), Wasps and Ions at level 3. Returns them in that order.
std::vector<Ref<Ship>> StageBattle(int ships);
