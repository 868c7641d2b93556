/*
 * Fills the static tables of the rules by running their set-up functions one after another, in a
 * fixed order. Nothing is remembered between calls, so calling this again would run every step
 * again.
 */
#include "rules/Catalogues.h"

#include "rules/career/FactionType.h"
#include "rules/career/MissionType.h"
#include "rules/career/Ranks.h"
#include "rules/common/CharacterType.h"
#include "rules/common/DrunkLevel.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/TaskTypes.h"
#include "rules/encounters/StarSystemEvent.h"
#include "rules/galaxy/Composition.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/galaxy/StationType.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/BaseModule.h"
#include "rules/modules/Engineer.h"
#include "rules/modules/ModuleUpgrades.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/Achievements.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"

// A new table goes after those whose rows it reads while it is being built. Some headers declare
// more than one table, such as the daily tasks and expeditions, so the calls do not pair off with
// the includes.
void BuildCatalogues() {
    SystemSafety::Init();
    DrunkLevel::Init();
    CharacterType::Init();
    DailyTaskType::Init();
    ExpeditionType::Init();
    Achievement::Init();
    Leaderboard::Init();
    PlanetType::Init();
    CompositionType::Init();
    AtmosphereType::Init();
    VulcanismType::Init();
    StationType::Init();
    MarketType::Init();
    GoodsType::Init();
    CraftMaterial::Init();
    FactionType::Init();
    MissionType::Init();
    InitRanks();
    QuestSettings::Init();
    StarSystemEventType::Init();

    // The order is data: modules come before the ship types that are fitted with them, and fix the order of the shop.
    BaseModule::Init();
    // These follow `BaseModule::Init()` so that ship types find their modules already built.
    ShipLevel::Init();
    NPCType::Init();
    ShipType::Init();
    ModuleUpgrades::MakeUpgrades();
    Engineer::MakeEngineers();
}
