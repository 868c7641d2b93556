/*
 * Keeps the month's set of expedition tasks in CurrentExpeditions and its packed form in the save.
 * A time answer restores or draws the set once the exploration rank is high enough, progress
 * events raise its tasks, and ClaimReward pays it. Two things guard the payment: the flag in the
 * set, and a list of paid seeds kept apart from it.
 */
#include "rules/career/ExpeditionProcessor.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "rules/career/Ranks.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/modules/Module.h"
#include "rules/modules/ModuleRows.h"
#include "rules/save/Save.h"

namespace {

constexpr uint32_t kMinExplorationLevel = 7;

void Store(const ExpeditionTasksItem& set) {
    Game::save->_extra2.expeditionsData = ExpeditionTask::PackTasks(set);
}

// A life search takes either of two bodies and ignores the task's info; the other kinds need the
// event to name their target.
bool Counts(const ExpeditionEvent& event, const ExpeditionTask& task) {
    const PlanetType* body = PlanetType::FindByTypeName(event.info);
    if (task.type == ExpeditionType::LifeSearcher) {
        return body == PlanetType::planetGasGiantAmmoniaLife || body == PlanetType::planetGasGiantWaterLife;
    }
    // Older saves name a hunted body by its shown name.
    const bool isHunt = task.type == ExpeditionType::PlanetHunter || task.type == ExpeditionType::StarHunter;
    return event.info == task.info || (isHunt && body && body->Name() == task.info);
}

/// Whole entries are compared: January's seed is the bare year, which ends every other seed of that year.
bool WasPaid(uint32_t seed) {
    std::string_view record = Game::save->_extra2.expeditionSave;
    // With the dash left on, the first entry would match no seed.
    if (record.starts_with('-')) record.remove_prefix(1);
    const std::vector<std::string> paid = split(record, ";");
    return std::ranges::find(paid, std::to_string(seed)) != paid.end();
}

void OnMonthKnown(Date date) {
    // Below this rank nothing is read or stored, and CurrentExpeditions keeps what it held.
    if (ExplorationRanks::GetRank(Game::save->_progress.discoveryProgress)->_level < kMinExplorationLevel) return;
    const uint32_t seed = ExpeditionProcessor::GetTodaySeed(date);
    auto set = ExpeditionTask::UnpackTasks(Game::save->_extra2.expeditionsData, seed);
    if (!set) set = ExpeditionTasksItem{ExpeditionTask::GetTodayEvents(date), date, false, seed};
    set->lastTimeChecked = date;
    Store(*set);
    ExpeditionProcessor::CurrentExpeditions = std::move(set);
    bus.emit(Events::EXPEDITION_TASK_CHANGED);
}

void OnExpeditionProgress(const ExpeditionEvent& event) {
    auto& set = ExpeditionProcessor::CurrentExpeditions;
    if (!set) return;
    for (ExpeditionTask& task : set->CurrentExpeditions) {
        // The loop goes on after a match: a plan may hold one kind twice with the same target, and
        // one event then advances both.
        if (task.type == event.type && Counts(event, task)) ++task.done;
    }
    Store(*set);
    bus.emit(Events::EXPEDITION_TASK_CHANGED);
}

}  // namespace

ExpeditionProcessor::ExpeditionProcessor() {
    _subscriptions += bus.on(Events::EXPEDITION_TASK_EVENT, OnExpeditionProgress);
    _subscriptions += bus.on(Events::GLOBAL_TIME_RECEIVED, OnMonthKnown);
}

void ExpeditionProcessor::Destroy() {
    _subscriptions.clear();
    CurrentExpeditions.reset();
}

uint32_t ExpeditionProcessor::GetTodaySeed(Date date) {
    const DateFields utc = UtcFields(date);
    // The day is left out, so the seed holds for the whole month: month field 5 of 2024 gives
    // 52024.
    return utc.month * 10'000 + utc.year;
}

bool ExpeditionProcessor::ClaimReward() {
    auto& set = CurrentExpeditions;
    if (!set || !set->isCompleted() || set->rewardTaked) return false;
    set->rewardTaked = true;
    Store(*set);
    // A set drawn anew within the month starts unclaimed, while the list of paid seeds stays. Such
    // a set ends up marked as taken without a second payment.
    if (WasPaid(set->seed)) return false;

    Game::save->_cargo->AddCredits(RewardCredits);
    Game::save->_modulesStorage.Add(Module::setModule(ExperimentalModule2::ModuleE), "Frontier Lab");
    Game::save->_extra2.expeditionSave += std::to_string(set->seed) + ";";
    return true;
}
