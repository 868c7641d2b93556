#pragma once

#include <string>

#include "rules/career/MissionCard.h"

struct QuestSettings;
struct RandomQuestTrigger;

/// What concerns all four of the world's story engines at once.
namespace Stories {

/// Starts the quest in the lowest free slot. Returns false when all are taken.
bool StartSideQuest(const QuestSettings& quest);
/// Gives the quests that start by themselves their chance.
void CheckRandomSpaceQuest(const RandomQuestTrigger* trigger);
/// Puts the current steps' cards at the head of a station's board.
void AddStoryCards(MissionCards& board, const std::string& station);
/// Whether a side quest waits for that action.
bool SideQuestAwaits(const std::string& action);

}  // namespace Stories
