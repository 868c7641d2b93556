#include "rules/common/Game.h"

#include "rules/quests/BarRumor.h"
#include "rules/quests/QuestSettings.h"

std::vector<QuestSettings> Game::eQuestsSettings;
std::vector<BarRumor> Game::Rumors;
