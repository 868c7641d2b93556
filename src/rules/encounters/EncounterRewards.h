// What the random encounters pay the player for a good turn. A helped pilot pays more far from any station.
#pragma once

#include <optional>
#include <vector>

#include "rules/common/Reward.h"

struct StarSystemEventPlace;
struct StationDBItem;

namespace EncounterRewards {

/// A civilian saved from his attacker. Takes seeded draws: the fee, then the deep-space bonus.
int RescueFee(const StarSystemEventPlace* place);
/// A stranded pilot given the fuel or the repair that he asked for. Takes seeded draws, as a rescue does.
int AidFee(const StarSystemEventPlace* place);
/// The winners of a battle between pirates and the police pay the gun that helped them.
int BattleFee();

/// The stations of a system thank the player for a pirate gang beaten there: the first of them that can still think
/// better of him gains a seeded draw of reputation (the first station when none can), and he is given a legacy
/// firmware. Applied to the live save; nothing for a system without stations, and then nothing is drawn.
std::optional<Reward> ThankForBeatenGang(const std::vector<const StationDBItem*>& stations);

/// Adds the credits to the live save and returns the toast that tells of them.
Reward Pay(int credits);

}  // namespace EncounterRewards
