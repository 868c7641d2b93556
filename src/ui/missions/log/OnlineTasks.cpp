/*
 * Draws the two rows of online tasks and pays out their rewards. A service's change event makes
 * its row reduce the service's current data to a Goal, or to null when there is none, and ShowGoal
 * turns that into colours and remarks. A tap goes by way of the bus: the row emits its selected
 * event, hears it through its own subscription, tries the claim and then redraws itself from the
 * service's data.
 */
#include "ui/missions/log/OnlineTasks.h"

#include "rules/career/DailyTaskProcessor.h"
#include "rules/career/ExpeditionProcessor.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/Reward.h"
#include "rules/common/lang.h"
#include "world/sound/EffectsSound.h"

using namespace kit;

namespace {

constexpr const char* kStatusGap = "   ";

}  // namespace

// Paid is tested before reached, so a goal with both set reads as completed and loses its clock
// and its call to fetch the reward. With reached alone the clock follows that call on one line,
// and with neither the player sees progress, clock and promised reward.
void OnlineTaskItem::ShowGoal(const CharacterType* speaker, std::string_view headerKey, const Goal* goal) {
    const bool paid = goal && goal->paid;
    const TextColorScreens* state = paid ? TextColorScreens::Blue : TextColorScreens::Purple;
    Nodes remarks;
    if (goal) {
        for (const std::string& line : goal->lines) remarks.push_back(Remark(line, state));
        const std::string clock = text("MissionTileLeft") + goal->timeLeft;
        if (paid) {
            remarks.push_back(Remark(text("DailyTaskCompleted"), TextColorScreens::Green));
        } else if (goal->reached) {
            remarks.push_back(Remark(text("DailyTaskGetReward") + kStatusGap + clock, TextColorScreens::Green));
        } else {
            // The progress text brings its own trailing gap, so that an expedition, which leaves
            // it empty, starts this line with the clock.
            remarks.push_back(Remark(goal->progress + clock, TextColorScreens::Gold));
            remarks.push_back(Remark(goal->reward, TextColorScreens::White));
        }
    } else {
        remarks.push_back(Remark(text("DailyTaskNoConn"), TextColorScreens::White));
    }
    Show(state, Portrait(speaker), text(headerKey), paid ? state : TextColorScreens::White, remarks);
}

DailyTaskItem::DailyTaskItem() : OnlineTaskItem([] { bus.emit(Events::DAILYTASK_SELECTED); }) {
    name = "dailyTask";
    keep(bus.on(Events::DAILY_TASK_CHANGED, [this] { ChangeData(); }));
    keep(bus.on(Events::DAILYTASK_SELECTED, [this] { onDailySelected(); }));
}

void DailyTaskItem::ChangeData() {
    const auto& task = DailyTaskProcessor::CurrentTask;
    Goal goal;
    if (task) {
        goal = {.lines = {task->TaskDescription()},
                .progress = task->TaskDone() + kStatusGap,
                .timeLeft = task->timeLeft(),
                .reward = text("Reward") + Price(task->rewardCR) + " | " + task->rewardMaterialsStr(),
                .reached = task->isCompleted(),
                .paid = task->rewardTaked != 0};
    }
    ShowGoal(CharacterType::DailyTask, "DailyTaskHeader", task ? &goal : nullptr);
}

void DailyTaskItem::onDailySelected() {
    const auto& task = DailyTaskProcessor::CurrentTask;
    if (!task) return;
    if (DailyTaskProcessor::ClaimReward()) {
        ShowReward(
            {.title = text("DailyTaskReward"), .credits = task->rewardCR, .materials = task->rewardMaterialsStr()});
        Play(EffectsSound::missionReward);
    }
    ChangeData();
}

ExpeditionTaskItem::ExpeditionTaskItem() : OnlineTaskItem([] { bus.emit(Events::EXPEDITIONTASK_SELECTED); }) {
    name = "expeditionTask";
    keep(bus.on(Events::EXPEDITION_TASK_CHANGED, [this] { ChangeData(); }));
    keep(bus.on(Events::EXPEDITIONTASK_SELECTED, [this] { onExpeditionSelected(); }));
}

void ExpeditionTaskItem::ChangeData() {
    const auto& set = ExpeditionProcessor::CurrentExpeditions;
    // A set without tasks counts as no connection, which also keeps front() below from being
    // called on an empty list.
    const bool known = set && !set->CurrentExpeditions.empty();
    Goal goal;
    if (known) {
        // TaskDone() serves here as the description, one line for each task; the set as a whole
        // has one clock, taken from the first task.
        for (const ExpeditionTask& task : set->CurrentExpeditions) goal.lines.push_back(task.TaskDone());
        goal.timeLeft = set->CurrentExpeditions.front().timeLeft();
        goal.reward = text("ExpeditionRewardDiscr") + text("ExpeditionReward");
        goal.reached = set->isCompleted();
        goal.paid = set->rewardTaked;
    }
    ShowGoal(CharacterType::Expedition, "ExpeditionTaskHeader", known ? &goal : nullptr);
}

void ExpeditionTaskItem::onExpeditionSelected() {
    const auto& set = ExpeditionProcessor::CurrentExpeditions;
    if (!set) return;
    if (set->isCompleted() && !set->rewardTaked) Play(EffectsSound::missionReward);
    if (ExpeditionProcessor::ClaimReward()) {
        ShowReward({.title = text("ExpeditionRewardHeader"),
                    .credits = ExpeditionProcessor::RewardCredits,
                    .materials = text("ExpeditionReward")});
    }
    ChangeData();
}
