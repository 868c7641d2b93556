// The reward toast: a title, a coloured row for each kind of outcome, and a button that closes it.
// Any layer opens it with `ShowReward`.
#pragma once

#include <string_view>

#include "engine/widgets/Overlay.h"
#include "rules/common/Reward.h"
#include "rules/common/TextColor.h"

class RewardPanel : public engine::LayoutGroup {
public:
    RewardPanel(std::string_view icon, const TextColorScreens* color, std::string_view firstLine,
                std::string_view secondLine);

    /// The row of credits gained or lost.
    static Ref<RewardPanel> Credits(std::int64_t credits);
};

class MissionRewardGroup : public engine::LayoutGroup {
public:
    explicit MissionRewardGroup(const Reward& reward);

    static void Show(const Reward& reward);

private:
    void AddOutcomes(const Reward& reward);

    WeakRef<engine::Toast> toast;
};
