/*
 * Passes one call on to the world's story engines and keeps no state of its own. A new quest goes
 * to the engine of the free slot, while cards and awaited actions are found by asking the engines
 * in turn.
 */
#include "world/story/Stories.h"

#include <algorithm>

#include "rules/quests/QuestSettings.h"
#include "world/Universe.h"
#include "world/story/StoryManager.h"

bool Stories::StartSideQuest(const QuestSettings& quest) {
    const std::optional<int> slot = QuestSettings::FreeSlot();
    StoryManager* engine = slot ? Universe::getInstance()->sideStoryManagers().at(*slot) : nullptr;
    if (engine) engine->StartQuest(quest);
    return engine != nullptr;
}

void Stories::CheckRandomSpaceQuest(const RandomQuestTrigger* trigger) {
    if (const QuestSettings* quest = QuestSettings::RollSpaceQuest(trigger)) StartSideQuest(*quest);
}

void Stories::AddStoryCards(MissionCards& board, const std::string& station) {
    const auto addFrom = [&](const StoryManager* engine) {
        // Each card goes in at the front, so the board ends in reverse order of asking: a side
        // quest's card stands above the main story's.
        if (const auto card = engine ? engine->CardForStation(station) : nullptr) board.insert(board.begin(), card);
    };
    addFrom(Universe::getInstance()->storyManager);
    std::ranges::for_each(Universe::getInstance()->sideStoryManagers(), addFrom);
}

bool Stories::SideQuestAwaits(const std::string& action) {
    return std::ranges::any_of(Universe::getInstance()->sideStoryManagers(), [&](const StoryManager* engine) {
        return engine && engine->CheckEventsForComplete(action);
    });
}
