// The in-flight tasks of missions: what a card asks for on entering its system, and how a task that is due is done.
#pragma once

#include <optional>

#include "rules/common/Payloads.h"

class MissionCard;

namespace MissionTasks {

/// Nothing for the kinds that are settled at stations alone. Draws from `Rndm`.
std::optional<MissionTask> Plan(const MissionCard& card);
/// Whether the task's ships appear beside the player, who must then be in normal flight and nearly at rest.
bool ArrivesAtPlayer(const MissionTask& task);
void CarryOut(MissionTask& task);

}  // namespace MissionTasks
