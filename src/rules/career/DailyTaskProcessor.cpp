/*
 * Holds the day's task in CurrentTask and mirrors it into the save. A time answer restores or
 * renews it, progress events raise it, and ClaimReward pays it. Each change of progress is stored
 * at once, because the next time answer reads the task back from the save.
 */
#include "rules/career/DailyTaskProcessor.h"

#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/save/Save.h"

namespace {

void Store(const DailyTask& task) {
    Game::save->_extra.dailyTaskData = DailyTask::PackTask(task);
}

// For goods, 5 units of the wanted kind add 5 and other goods add 0. A matching weapon event adds
// 1, whatever its count.
uint32_t ProgressFrom(const DailyEvent& event, const DailyTask& task) {
    const bool countsUnits = task.type == DailyTaskType::IllegalTrader || task.type == DailyTaskType::MiningRush;
    const bool namesWhatCounts = countsUnits || task.type == DailyTaskType::RareCannonUser;
    if (namesWhatCounts && event.info != task.info) return 0;
    return countsUnits ? event.count : 1;
}

void OnTime(Date date) {
    auto& task = DailyTaskProcessor::CurrentTask;
    task = DailyTask::UnpackTask(Game::save->_extra.dailyTaskData);
    if (!task || task->seed != DailyTaskProcessor::GetTodaySeed(date)) {
        task = DailyTask::GetTodayEvent(date);
        Store(*task);
    }
    // Set on restored tasks too, as the packed text does not hold it.
    task->lastTimeChecked = date;
    bus.emit(Events::DAILY_TASK_CHANGED);
}

void OnProgress(const DailyEvent& event) {
    auto& task = DailyTaskProcessor::CurrentTask;
    if (!task || task->type != event.type) return;
    task->done += ProgressFrom(event, *task);
    Store(*task);
    bus.emit(Events::DAILY_TASK_CHANGED);
}

}  // namespace

DailyTaskProcessor::DailyTaskProcessor() {
    _subscriptions += bus.on(Events::DAILY_TASK_EVENT, OnProgress);
    _subscriptions += bus.on(Events::GLOBAL_TIME_RECEIVED, OnTime);
}

void DailyTaskProcessor::Destroy() {
    _subscriptions.clear();
    CurrentTask.reset();
}

uint32_t DailyTaskProcessor::GetTodaySeed(Date date) {
    const DateFields utc = UtcFields(date);
    // Day 15, month field 2 and year 2024 give 15022024.
    return utc.day * 1'000'000 + utc.month * 10'000 + utc.year;
}

bool DailyTaskProcessor::ClaimReward() {
    if (!CurrentTask || !CurrentTask->isCompleted() || CurrentTask->rewardTaked) return false;
    // Marked and stored before paying, so a second call finds the reward taken.
    CurrentTask->rewardTaked = 1;
    const DailyTask task = *CurrentTask;
    Store(task);
    Game::save->_cargo->AddCredits(task.rewardCR);
    for (const CraftMaterial* material : task.rewardMaterials) {
        Game::save->_extra.AddMaterial(material, DailyTask::MaterialUnits);
    }
    return true;
}
