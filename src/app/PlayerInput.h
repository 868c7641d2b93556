// What the keyboard and the gamepad do in play. Each listens for as long as the given subscriptions are kept.
#pragma once

#include "engine/core/Signal.h"

void ListenToPlayKeys(Subscriptions& subscriptions);
/// Turns the bound gamepad buttons into the HUD's action names and the first stick into steering.
void ListenToGamepad(Subscriptions& subscriptions);
