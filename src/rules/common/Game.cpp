/*
 * Holds the registry members that need the complete quest and save types.
 */
#include "rules/common/Game.h"

#include "rules/quests/BarRumor.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/Save.h"

std::vector<QuestSettings> Game::eQuestsSettings;
std::vector<BarRumor> Game::Rumors;

double Game::PlayTime() {
    return save ? save->_progress.timeSpentInGame : 0;
}
