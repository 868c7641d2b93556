// The pirates whom the player's mining attracts.
#pragma once

/// Brings in a pirate, perhaps with escorts, to match the player's ship. Does nothing without a living one.
void SpawnPirateToMiner();
