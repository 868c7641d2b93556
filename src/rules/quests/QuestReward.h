// What a finished side quest pays: its credits, less the wingmen's share when the player ended it by an answer in
// flight, and its karma.
#pragma once

struct QuestSettings;

/// The credits that the quest pays the player.
int QuestCredits(const QuestSettings& quest, bool endedByAnswer);
/// Pays them into the live save and shows them in the reward toast, then moves the karma. Returns the credits paid.
int PayQuest(const QuestSettings& quest, bool endedByAnswer);
