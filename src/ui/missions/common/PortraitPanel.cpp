/*
 * Gives derived panels one layout: a picture on the left, a bold header and remarks on the right.
 * `Portrait` and `Remark` return null for a part that is left out, and their results go straight
 * into `Show`.
 */
#include "ui/missions/common/PortraitPanel.h"

#include <fmt/format.h>

#include "engine/assets/TextureAtlas.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Game.h"

using namespace kit;

namespace {

/// Portraits are upright: in this square they come out about 48 wide.
constexpr double kPortraitSide = 58;

}  // namespace

PortraitPanel::PortraitPanel(Action onTap) : TapRow(TextColorScreens::Blue, std::move(onTap)) {
    setBackground(nullptr);
}

Ref<FittedIcon> PortraitPanel::Portrait(const CharacterType* character) {
    if (!character) return nullptr;
    return Icon(Game::VECTOR_SPRITES_CHARS->texture(character->_textureName), kPortraitSide);
}

Ref<engine::Label> PortraitPanel::Remark(std::string_view words, Ink color) {
    if (words.empty()) return nullptr;
    return Paragraph(words, {.size = 9, .color = color});
}

void PortraitPanel::Show(const TextColorScreens* state, Ref<FittedIcon> picture, std::string_view header,
                         Ink headerColor, const Nodes& remarks) {
    // The old content goes first, so that a panel can be filled repeatedly without piling up rows.
    disposeChildren();
    setState(state);
    // A header "Bar" comes out as "[Bar]".
    const auto words =
        Column({Paragraph(fmt::format("[{}]", header), {.color = headerColor, .bold = true})}, 5, {3, 0});
    words->append(remarks);
    append({picture, Fill(words)});
}
