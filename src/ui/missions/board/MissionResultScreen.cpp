/*
 * Lays out the result text, then a credits row and a reputation row, each left out when its amount
 * is zero.
 */
#include "ui/missions/board/MissionResultScreen.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "ui/kit/MissionRewardGroup.h"
#include "ui/station/MarketMenu.h"

using namespace kit;

void MissionResultScreen::initialize() {
    setTitle(text("MissionRewardHeader"));
    setCloseButton("MenuReturn", goTo(MarketMenu::SCREEN_MISSIONS_ID), nullptr);
    append(Padded(10, Paragraph(result_string, kValue.sized(12).colored(TextColorScreens::Blue))));
    if (result_credits != 0) append(RewardPanel::Credits(result_credits));
    // The sign comes from the text and the number from its magnitude: -5 ends in " -5" on a red
    // panel, 5 in " +5" on a green one.
    if (result_reputation != 0) {
        const bool loss = result_reputation < 0;
        append(makeRef<RewardPanel>(
            "icon_reputation", loss ? TextColorScreens::Red : TextColorScreens::Green,
            text("MissionRewardReputation") + (loss ? " -" : " +") + numberText(std::abs(result_reputation)),
            toUpperCase(result_station)));
    }
}
