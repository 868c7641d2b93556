/*
 * Decides which loaded side quests the player can meet now, in a bar, on the map or in flight. The
 * queries walk `Game::eQuestsSettings` and weigh each header against the live save: active slots,
 * quest records, story progress and karma. Small predicates hold the single conditions, and the
 * public methods combine them differently, so a change to one predicate can shift several answers
 * at once. Returned pointers lead into the loaded list and hold only while it stays as it is.
 */
#include "rules/quests/QuestSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/career/FactionInfo.h"
#include "rules/common/Catalogue.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"
#include "rules/quests/MainStory.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"

namespace {

// Id 0 counts as done from step 69 on, before the story's end at 71. A quest without a record is
// not completed.
bool IsCompleted(uint32_t id) {
    if (id == 0) return Game::save->_progress.storyQuestID >= MainStory::LastEnemyBeaten;
    const QuestSaveData* record = Game::save->_quests.FindQuestSaveData(id);
    return record && record->isCompleted;
}

bool IsRunning(const QuestSettings& quest) {
    return std::ranges::count(Game::save->_quests.questsActiveID, quest.ID) > 0;
}

// A quest that has a record but neither runs nor is completed is open again, whereas
// `WaitsUntouchedIn` wants no record at all.
bool IsOpen(const QuestSettings& quest) {
    return !IsRunning(quest) && !IsCompleted(quest.ID);
}

bool InPlayersLanguage(const QuestSettings& quest) {
    return quest.Lang == Game::save_settings->_settings.lang;
}

bool HasFixedBar(const QuestSettings& quest) {
    return !quest.isRandomStationQuest && !quest.isRandomSpaceQuest;
}

bool WaitsForOwnStation(const QuestSettings& quest) {
    return quest.OwnStationRequired && !Game::save->_ownStation.isRepaired();
}

// The edge is outside: a point 3 and 4 light years off lies at distance 5, which radius 5 misses
// and radius 6 holds.
bool AreaHolds(const QuestSettings& quest, double x, double y) {
    const double dx = quest.RandomQuestX - x;
    const double dy = quest.RandomQuestY - y;
    return std::sqrt(dx * dx + dy * dy) < quest.RandomQuestRadius;
}

bool WaitsUntouchedIn(const QuestSettings& quest, const std::string& system) {
    return quest.SystemName == system && HasFixedBar(quest) && !IsRunning(quest) &&
           !Game::save->_quests.FindQuestSaveData(quest.ID) && quest.isReqQuestsCompleted();
}

}  // namespace

std::string QuestDifficulty::Name() const {
    return textOr("QuestDiff" + _typeName, _typeName);
}

// Has to run before quest files are read, because their trigger is looked up in
// `RandomQuestTrigger::AllTypes`.
void QuestSettings::Init() {
    // clang-format off
    BuildRows(RandomQuestTrigger::AllTypes, {
        {RandomQuestTrigger::WarpEnd,    {"warp",       0}},
        {RandomQuestTrigger::PlanetScan, {"planetScan", 1}},
    });
    BuildRows(QuestDifficulty::AllTypes, {
        {QuestDifficulty::Story,    {"Story",    0xFFE9D161}},
        {QuestDifficulty::Easy,     {"Easy",     0xFFCBE961}},
        {QuestDifficulty::Normal,   {"Normal",   0xFFE9D161}},
        {QuestDifficulty::Hard,     {"Hard",     0xFFFFAE6C}},
        {QuestDifficulty::VeryHard, {"VeryHard", 0xFFFF6C6C}},
    });
    // clang-format on
}

std::optional<int> QuestSettings::FreeSlot() {
    const auto& slots = Game::save->_quests.questsActiveID;
    const auto slot = std::ranges::find(slots, kNoQuest);
    if (slot == slots.end()) return std::nullopt;
    return static_cast<int>(slot - slots.begin());
}

const QuestSettings* QuestSettings::Find(uint32_t id) {
    const auto quest = std::ranges::find(Game::eQuestsSettings, id, &QuestSettings::ID);
    return quest == Game::eQuestsSettings.end() ? nullptr : &*quest;
}

bool QuestSettings::isReqQuestsCompleted() const {
    return std::ranges::all_of(RequestedQuestIDCompleted, IsCompleted);
}

QuestRefusal QuestSettings::CheckRequirements() const {
    if (FactionMinRep > 0 && FactionInfo::GetStatus(Faction).faction_reputation < FactionMinRep) {
        return QuestRefusal::StandingTooLow;
    }
    // Both karma limits are themselves allowed: with 10 to 50, karma 10 and 50 pass, 9 is too low
    // and 51 too high.
    const int karma = Game::save->_extra.karma;
    if (karma < MinKarma) return QuestRefusal::KarmaTooLow;
    return karma > MaxKarma ? QuestRefusal::KarmaTooHigh : QuestRefusal::None;
}

// Tested from the hardest down. Against a player's ship worth 100, an enemy of 201 is VeryHard,
// 150 Hard, 100 Normal and 60 Easy; auto-levelled enemies lift that last case to Normal.
const QuestDifficulty* QuestSettings::GetDifficulty(double playerShipCost, double maxEnemyShipCost,
                                                    bool enemyAutoLevel) {
    if (maxEnemyShipCost > 2 * playerShipCost) return QuestDifficulty::VeryHard;
    if (maxEnemyShipCost > 1.3 * playerShipCost) return QuestDifficulty::Hard;
    if (maxEnemyShipCost > 0.7 * playerShipCost || enemyAutoLevel) return QuestDifficulty::Normal;
    return QuestDifficulty::Easy;
}

bool QuestSettings::isQuestInSystem(const std::string& system) {
    return std::ranges::any_of(Game::eQuestsSettings,
                               [&](const QuestSettings& quest) { return WaitsUntouchedIn(quest, system); });
}

bool QuestSettings::isQuestMarked(const std::string& system) {
    return std::ranges::any_of(Game::eQuestsSettings, [&](const QuestSettings& quest) {
        return WaitsUntouchedIn(quest, system) && !WaitsForOwnStation(quest);
    });
}

std::vector<const QuestSettings*> QuestSettings::BarOffers(const std::string& station, double x, double y) {
    std::vector<const QuestSettings*> offers;
    if (!FreeSlot()) return offers;
    for (const QuestSettings& quest : Game::eQuestsSettings) {
        const bool ownBar = HasFixedBar(quest) && quest.StationName == station && !WaitsForOwnStation(quest);
        const bool nearBar = quest.isRandomStationQuest && AreaHolds(quest, toInt(x), toInt(y));
        // Karma and standing are not tested here, so a listed quest may still be refused by
        // `CheckRequirements`.
        if ((ownBar || nearBar) && InPlayersLanguage(quest) && IsOpen(quest) && quest.isReqQuestsCompleted()) {
            offers.push_back(&quest);
        }
    }
    return offers;
}

const QuestSettings* QuestSettings::RollSpaceQuest(const RandomQuestTrigger* trigger) {
    if (!FreeSlot()) return nullptr;
    const double x = GalaxyFrame::pixelToYearX(Game::save->_player.secXf);
    const double y = GalaxyFrame::pixelToYearY(Game::save->_player.secYf);

    std::vector<const QuestSettings*> candidates;
    for (const QuestSettings& quest : Game::eQuestsSettings) {
        if (!InPlayersLanguage(quest) || !quest.isRandomSpaceQuest || quest.RandomSpaceQuestTrigger != trigger)
            continue;
        // Drawn before the tests for open quests and area, so the number of these draws does not
        // depend on where the player is. Moving it behind them would shift later results from
        // `Rndm`.
        const bool lucky = Rndm::float_(0, 1) <= quest.RandomSpaceQuestChance;
        if (lucky && IsOpen(quest) && AreaHolds(quest, x, y)) candidates.push_back(&quest);
    }
    return candidates.empty() ? nullptr : Rndm::pick(candidates);
}
