// The states of the card that the game draws with, for the engine to ready while the game starts.
#pragma once

#include <vector>

#include "engine/display/DrawStates.h"

/// The title's first, then those of flight, the jump, the screens, battles and the surface, each in the order that
/// they are first met. `vorthane-bench` lists any that a change adds.
std::vector<engine::DrawState> DrawingsToReady();
