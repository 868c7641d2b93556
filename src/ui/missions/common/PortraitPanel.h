// A tappable panel with a picture beside a bracketed header and some paragraphs. It is blank until it is filled.
#pragma once

#include <string_view>

#include "ui/kit/TapRow.h"

struct CharacterType;

class PortraitPanel : public kit::TapRow {
protected:
    explicit PortraitPanel(kit::Action onTap);

    /// Null for nobody.
    static Ref<kit::FittedIcon> Portrait(const CharacterType* character);
    /// Null for no words.
    static Ref<engine::Label> Remark(std::string_view words, kit::Ink color);

    /// Replaces all that the panel shows.
    void Show(const TextColorScreens* state, Ref<kit::FittedIcon> picture, std::string_view header,
              kit::Ink headerColor, const kit::Nodes& remarks);
};
