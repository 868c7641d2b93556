/*
 * Works out a finished quest's pay and books it on the live save; `PayQuest` takes its amount from
 * `QuestCredits`, so both agree while the fleet is unchanged.
 */
#include "rules/quests/QuestReward.h"

#include "engine/core/Numbers.h"
#include "rules/common/Game.h"
#include "rules/common/Reward.h"
#include "rules/common/lang.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/Save.h"
#include "rules/ships/Fleet.h"

int QuestCredits(const QuestSettings& quest, bool endedByAnswer) {
    // With a reward of 1000 and a total share of 0.25, an answer pays 750.
    const double share = endedByAnswer ? 1 - Fleet::TotalRewardShare() : 1;
    return toInt(quest.Reward * share);
}

int PayQuest(const QuestSettings& quest, bool endedByAnswer) {
    const int credits = QuestCredits(quest, endedByAnswer);
    Save& save = *Game::save;
    if (credits > 0) {
        save._cargo->AddCredits(credits);
        ShowReward({.title = text("Ev_Reward"), .credits = credits});
    }
    if (quest.KarmaReward != 0) save._extra.AddKarma(quest.KarmaReward);
    return credits > 0 ? credits : 0;
}
