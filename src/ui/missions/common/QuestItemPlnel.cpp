/*
 * Fills the portrait panel either with a speaker, a rating and words or with small talk under a
 * bar icon.
 */
#include "ui/missions/common/QuestItemPlnel.h"

#include "rules/common/Events.h"
#include "rules/common/lang.h"
#include "rules/quests/QuestSettings.h"

namespace {

constexpr double kBarSignSide = 32;

}  // namespace

QuestItemPlnel::QuestItemPlnel(int index) : PortraitPanel([index] { bus.emit(Events::QUEST_SELECTED, int{index}); }) {
    name = "quest" + std::to_string(index);
}

void QuestItemPlnel::ChangeData(const TextColorScreens* state, const CharacterType* speaker, std::string_view header,
                                std::string_view words, const QuestDifficulty* difficulty) {
    // For `Story` the rating is empty, and `Remark` turns that into null, which drops the line.
    // The difficulty is still read for its colour, so it must not be null even then.
    const std::string rating =
        difficulty == QuestDifficulty::Story ? "" : asLabel(text("QuestDiff")) + difficulty->Name();
    Show(state, Portrait(speaker), header, state, {Remark(rating, difficulty->_color), Remark(words, state)});
}

void QuestItemPlnel::ShowSmallTalk(std::string_view header, std::string_view words) {
    const TextColorScreens* blue = TextColorScreens::Blue;
    Show(blue, kit::Icon(kit::SpritePicture("icon_bar"), kBarSignSide, blue), header, blue, {Remark(words, blue)});
}
