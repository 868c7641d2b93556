// The panel of a story step, an offer of work or a piece of talk. A tap sends `QUEST_SELECTED` with its index.
#pragma once

#include "ui/missions/common/PortraitPanel.h"

struct QuestDifficulty;

class QuestItemPlnel : public PortraitPanel {
public:
    explicit QuestItemPlnel(int index);

    /// The speaker may be null. The difficulty `Story` shows no line.
    void ChangeData(const TextColorScreens* state, const CharacterType* speaker, std::string_view header,
                    std::string_view words, const QuestDifficulty* difficulty);
    /// The barkeeper's small talk, under the sign of the bar.
    void ShowSmallTalk(std::string_view header, std::string_view words);
};
