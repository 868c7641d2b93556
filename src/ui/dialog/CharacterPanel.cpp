/*
 * Lays out a speaking character as a row of two columns, portrait over name and then the words.
 * Both columns are sized from the screen's width, by shares that differ between landscape and
 * upright screens.
 */
#include "ui/dialog/CharacterPanel.h"

#include "engine/assets/TextureAtlas.h"
#include "engine/widgets/Label.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/TextColor.h"
#include "rules/save/SettingsSave.h"
#include "ui/kit/Pictures.h"

using namespace engine;

namespace {

constexpr double kGap = 3;

}  // namespace

CharacterPanel::CharacterPanel(const CharacterType& character, const std::string& text, Color tint)
    : LayoutGroup(Layout::row(kGap, Align::Start, Align::Center), kGap) {
    const bool landscape = Game::save_settings->_settings2.landscape;
    // The two shares must stay below 1 together, to leave room for the gaps: in landscape they
    // take 6.5 / 7 of the width, upright 0.2 + 0.625.
    const double portraitShare = landscape ? 1 / 7.0 : 1 / 5.0;
    const double textShare = landscape ? 5.5 / 7 : 2.5 / 4;

    setBackground(kit::RowGround(TextColorScreens::White));

    const auto speaker = append(CreateVerticalLayout(Align::Center));
    const auto portrait = speaker->add<Image>(Game::VECTOR_SPRITES_CHARS->texture(character._textureName));
    // The width is read while the picture is unscaled. A picture 160 wide on a screen of 700 in
    // landscape gets 100 / 160 = 0.625, and its height shrinks alike.
    portrait->setScale(screen::width * portraitShare / portrait->width());
    portrait->setColor(tint);
    speaker->add<Label>(character.Name(), theme::text(HAlign::Center, 10, TextColorScreens::Green->_color));

    const auto words = append(CreateVerticalLayout(Align::Start));
    const auto label = words->add<Label>(text, theme::text(HAlign::Left, 11, TextColorScreens::Blue->_color));
    // The side margins are taken from the words alone; the portrait keeps its full share.
    label->setWidth(screen::width * textShare - Main::SHIFT_LEFT - Main::SHIFT_RIGHT);
}

Ref<LayoutGroup> CharacterPanel::CreateVerticalLayout(Align horizontal) {
    auto column = makeRef<LayoutGroup>(Layout::column(kGap, horizontal), Insets(kGap));
    column->touchable = false;
    return column;
}
