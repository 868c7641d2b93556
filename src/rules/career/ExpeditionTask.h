#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/career/Date.h"

struct ExpeditionType;
struct ExpeditionTasksItem;

/// One of the three goals of a month's expedition.
struct ExpeditionTask {
    uint32_t seed = 0;
    const ExpeditionType* type = nullptr;
    uint32_t count = 0;
    std::string info;  ///< The nebula, star or body type to find.
    uint32_t done = 0;
    Date lastTimeChecked;  ///< By the device's clock, when the task was made or read.

    /// The three tasks of that date's month. Reseeds `Rndm`.
    static std::vector<ExpeditionTask> GetTodayEvents(Date date);
    static std::string PackTasks(const ExpeditionTasksItem& set);
    static std::string PackTask(const ExpeditionTask& task);
    /// Nothing for a text that is short or names no kind.
    static std::optional<ExpeditionTask> UnpackTask(const std::string& text);
    /// Nothing unless the text holds a whole set of the month with that seed.
    static std::optional<ExpeditionTasksItem> UnpackTasks(const std::string& text, uint32_t seed);

    bool isCompleted() const;
    /// The goal and how far it has come, as the mission log shows it.
    std::string TaskDone() const;
    /// "DDd hh:mm:ss" until the month ends.
    std::string timeLeft() const;
};

/// A month's expedition.
struct ExpeditionTasksItem {
    std::vector<ExpeditionTask> CurrentExpeditions;
    Date lastTimeChecked;
    bool rewardTaked = false;
    uint32_t seed = 0;

    bool isCompleted() const;
};
