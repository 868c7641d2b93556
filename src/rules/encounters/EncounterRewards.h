// What the random encounters pay the player for a good turn. A helped pilot pays more far from any station.
#pragma once

#include "rules/common/Reward.h"

struct StarSystemEventPlace;

namespace EncounterRewards {

/// A civilian saved from his attacker. Takes seeded draws: the fee, then the deep-space bonus.
int RescueFee(const StarSystemEventPlace* place);
/// A stranded pilot given the fuel or the repair that he asked for. Takes seeded draws, as a rescue does.
int AidFee(const StarSystemEventPlace* place);
/// The winners of a battle between pirates and the police pay the gun that helped them.
int BattleFee();

/// Adds the credits to the live save and returns the toast that tells of them.
Reward Pay(int credits);

}  // namespace EncounterRewards
