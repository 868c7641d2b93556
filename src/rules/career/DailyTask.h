#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/career/Date.h"

struct CraftMaterial;
struct DailyTaskType;

/// The goal of one UTC day, scaled to the player's ranks. `DailyTaskProcessor` keeps today's.
struct DailyTask {
    /// Units paid of each reward material.
    static constexpr int MaterialUnits = 3;

    uint32_t seed = 0;
    const DailyTaskType* type = nullptr;
    uint32_t count = 0;
    std::string info;  ///< The goods or damage type that counts, for the kinds that name one.
    uint32_t done = 0;
    uint32_t rewardTaked = 0;
    uint32_t rewardCR = 0;
    std::vector<const CraftMaterial*> rewardMaterials;
    Date lastTimeChecked;

    /// The task of that date for the live save's ranks. Reseeds `Rndm`.
    static DailyTask GetTodayEvent(Date date);
    static std::string PackTask(const DailyTask& task);
    /// Nothing for a text that is short or names no kind.
    static std::optional<DailyTask> UnpackTask(const std::string& text);

    bool isCompleted() const { return done >= count; }
    std::string TaskDescription() const;
    std::string TaskDone() const;
    std::string rewardMaterialsStr() const;
    /// "hh:mm:ss" until midnight UTC.
    std::string timeLeft() const;
};
