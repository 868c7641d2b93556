#pragma once

#include <cstdint>
#include <string>

#include "engine/core/EventBus.h"

/// What the reward toast tells the player. With nothing but a title it reports a failure.
struct Reward {
    std::string title;
    double reputation = 0;
    std::string faction = {};
    int64_t credits = 0;
    std::string materials = {};
};

namespace Events {
inline constexpr Event<const Reward> SHOW_REWARD{"SHOW_REWARD"};
}

/// Shows the reward toast, from any layer. It changes nothing: the caller applies the reward.
inline void ShowReward(const Reward& reward) {
    bus.emit(Events::SHOW_REWARD, reward);
}
