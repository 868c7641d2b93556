// The ends of a mission: handed in, or written off. Both take it out of the live save and return what to tell the
// player.
#pragma once

#include "rules/career/MissionCard.h"
#include "rules/common/Reward.h"

/// Whether the live save still has it. The world runs on behind the screens, and may end a mission that one shows.
bool IsHeld(const MissionCard& mission);

/// Pays the reward or takes the donation, tells the stories and saves the game.
Reward HandInMission(Ref<MissionCard> mission);
/// Costs the reputation that the mission would have brought. Its goods stay aboard.
Reward GiveUpMission(Ref<MissionCard> mission);

/// The reward less the wingmen's share.
int PlayersShare(const MissionCard& mission);
/// A job from a bar has no station to return to: it pays the player's share where it is done. Returns what it paid.
int PayOnTheSpot(const MissionCard& mission);
/// Unloads the mission's goods and counts them as trade worth `credits`.
void HandOverGoods(const MissionCard& mission, std::int64_t credits);
