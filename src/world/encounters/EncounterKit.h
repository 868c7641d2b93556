// What the source files of the encounters all use. For this folder only.
#pragma once

#include "engine/core/Numbers.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/Reward.h"
#include "rules/common/Rndm.h"
#include "rules/common/Speech.h"
#include "rules/common/WorldState.h"
#include "rules/common/lang.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/quests/AnswerIds.h"
#include "rules/save/Save.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "world/encounters/Encounter.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/stations/EventPoint.h"

using AnswerIds::EVENT_ANSWER_A;
using AnswerIds::EVENT_ANSWER_B;
using AnswerIds::EVENT_ANSWER_C;
using AnswerIds::EVENT_ANSWER_D;

/// The two answers that most encounters offer: keeping out of it, then stepping in.
inline std::string TwoAnswers(std::string_view keepOutKey, std::string_view stepInKey) {
    return Speech::Answer(EVENT_ANSWER_A, keepOutKey) + Speech::Answer(EVENT_ANSWER_B, stepInKey);
}

/// Takes a draw that nothing reads, which keeps the draws after it in their places.
inline void SkipDraw() {
    Rndm::random();
}
