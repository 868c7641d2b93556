/*
 * Ranks a level against the first unwon one in the save and the replay chosen for this session.
 */
#include "rules/encounters/RatingLadder.h"

#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/encounters/ArenaLevels.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/save/Save.h"

namespace RatingLadder {

Standing StandingOf(int level) {
    if (level == ArenaLevels::ActiveNumber()) return Standing::Active;
    return level <= Game::save->_extra.arenaLVL ? Standing::Open : Standing::Locked;
}

void Choose(int level) {
    const int firstUnwon = Game::save->_extra.arenaLVL;
    if (level > firstUnwon) return;
    // With 7 the first unwon, choosing 3 sets a replay, and choosing 7 clears it so that progress
    // decides again.
    ArenaLevels::forcedArenaLevel = level < firstUnwon ? level : ArenaLevels::kNoReplay;
    bus.emit(Events::MARKET_MAP_FILTER_CHANGE, std::string(GalaxyMap::goodsFilter));
}

}  // namespace RatingLadder
