#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Signal.h"
#include "rules/career/DailyTask.h"

/// Keeps the task of the day: renews it on a time answer, counts progress and stores it in the save.
/// The world owns it.
class DailyTaskProcessor {
public:
    /// Empty until the first time answer, and again after another save is loaded.
    inline static std::optional<DailyTask> CurrentTask;

    DailyTaskProcessor();
    void Destroy();

    static uint32_t GetTodaySeed(Date date);
    /// Pays the completed task, once. Returns whether it paid.
    static bool ClaimReward();

private:
    Subscriptions _subscriptions;
};
