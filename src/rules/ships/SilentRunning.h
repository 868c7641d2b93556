// What running silent costs the player's ship: its shield, and heat it can no longer shed.
#pragma once

namespace SilentRunning {

/// Degrees that each tick of silent running adds, in place of the ship's cooling.
double HeatPerTick();

/// Going silent switches a shield generator off and breaks its shield; a ship without one has no shield to lose.
bool DropsShield(bool goingSilent, bool hasShieldGenerator);

}  // namespace SilentRunning
