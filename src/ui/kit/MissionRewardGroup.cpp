/*
 * Builds the reward popup and opens it. `Show` creates the group, whose constructor lays out the
 * title, the rows from `AddOutcomes` and the accept button, and only then stores the toast that
 * the button closes. Colour carries the meaning of a row: it picks the ground and tints both the
 * icon and the text.
 */
#include "ui/kit/MissionRewardGroup.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "rules/common/StringSupport.h"
#include "rules/common/lang.h"
#include "ui/kit/Dialogs.h"
#include "world/sound/EffectsSound.h"

using namespace engine;
using namespace kit;

namespace {

constexpr double kRewardIconSide = 32;

// Compares addresses, so only the shared rows of the colour table match. Every colour without a
// case of its own gets the blue ground.
const char* GroundOf(const TextColorScreens* color) {
    if (color == TextColorScreens::Red) return "bg_red";
    if (color == TextColorScreens::Green) return "bg_green";
    if (color == TextColorScreens::Purple) return "bg_purple";
    return "bg_blue";
}

std::string SignOf(bool negative) {
    return negative ? "-" : "+";
}

}  // namespace

RewardPanel::RewardPanel(std::string_view icon, const TextColorScreens* color, std::string_view firstLine,
                         std::string_view secondLine)
    : LayoutGroup(Layout::row(5), {8, 18}) {
    const TextStyle style = kValue.colored(color);
    setBackground(Ground(GroundOf(color)));
    // The spacer is as wide as the icon, which keeps the text column in the middle of the row.
    append({Icon(InterfacePicture(icon), kRewardIconSide, color),
            Fill(Column({Paragraph(firstLine, style), Paragraph(secondLine, style.sized(9))}, 3)),
            Spacer(kRewardIconSide)});
}

Ref<RewardPanel> RewardPanel::Credits(std::int64_t credits) {
    const bool loss = credits < 0;
    // The sign is written separately, so the figure is formatted from its absolute value: -50
    // gives a red row with "-" before 50, and 50 a blue one with "+".
    return makeRef<RewardPanel>("icon_credits", loss ? TextColorScreens::Red : TextColorScreens::Blue,
                                SignOf(loss) + StringSupport::PriceAddDots(std::abs(credits), ""),
                                text("MissionRewardCredits"));
}

MissionRewardGroup::MissionRewardGroup(const Reward& reward) : LayoutGroup(Layout::column(1), {10, 0, 0, 0}) {
    append(Padded({0, 30, 9, 30}, Paragraph(reward.title, kValue.sized(12))));
    AddOutcomes(reward);
    // The toast does not exist yet while the constructor runs, so the handler reads the member at
    // the time of the tap. If the toast is already gone, only the sound plays.
    const auto accept = MainButton("MissionAcceptReward", [this] {
        if (toast) toast->close();
        Play(EffectsSound::menuClick);
    });
    append(Column({accept}, 0, 8));
}

void MissionRewardGroup::Show(const Reward& reward) {
    const auto panel = makeRef<MissionRewardGroup>(reward);
    panel->toast = ShowPopup(panel);
}

void MissionRewardGroup::AddOutcomes(const Reward& reward) {
    if (reward.credits != 0) append(RewardPanel::Credits(reward.credits));
    if (reward.reputation != 0) {
        const bool loss = reward.reputation < 0;
        add<RewardPanel>(
            "icon_reputation", loss ? TextColorScreens::Red : TextColorScreens::Green,
            joined({SignOf(loss), numberText(std::abs(reward.reputation)), " ", text("MissionRewardReputation")}),
            toUpperCase(reward.faction));
    }
    // The failure row needs all four parts to be blank. A loss of 10 credits is still an outcome
    // and shows only its own row.
    if (reward.credits == 0 && reward.reputation == 0 && reward.faction.empty() && reward.materials.empty()) {
        add<RewardPanel>("icon_reputation", TextColorScreens::Red, toUpperCase(text("QuestFailureDiscrHeader")),
                         toUpperCase(text("QuestFailureDiscrText")));
    }
    if (!reward.materials.empty()) {
        add<RewardPanel>("icon_materials", TextColorScreens::Purple, reward.materials, text("MissionRewardMaterials"));
    }
}
