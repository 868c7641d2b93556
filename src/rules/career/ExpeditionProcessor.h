#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Signal.h"
#include "rules/career/ExpeditionTask.h"

/// Keeps the month's expedition: renews it on a time answer, counts progress and stores it in the save.
/// The world owns it.
class ExpeditionProcessor {
public:
    static constexpr int RewardCredits = 10'000'000;

    /// Empty until a seasoned explorer gets a time answer, and again after another save is loaded.
    inline static std::optional<ExpeditionTasksItem> CurrentExpeditions;

    ExpeditionProcessor();
    void Destroy();

    static uint32_t GetTodaySeed(Date date);
    /// Pays the completed expedition in credits and a module, at most once a month. Returns whether it paid.
    static bool ClaimReward();

private:
    Subscriptions _subscriptions;
};
