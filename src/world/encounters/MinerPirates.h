// The pirates whom the player's mining attracts.
#pragma once

struct ShipType;

/// A fighting ship that is a fair match for a player whose own costs that much. Draws from `Rndm`.
const ShipType* ModelToMatch(double playerCost);

/// Brings in a pirate, perhaps with escorts, to match the player's ship. Does nothing without a living one.
void SpawnPirateToMiner();
