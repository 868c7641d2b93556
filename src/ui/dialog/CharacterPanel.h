#pragma once

#include <string>

#include "engine/widgets/LayoutGroup.h"

struct CharacterType;

/// A row of a screen in which a character speaks: the portrait with the name under it, and the words beside it.
class CharacterPanel : public engine::LayoutGroup {
public:
    CharacterPanel(const CharacterType& character, const std::string& text, engine::Color tint = 0xFFFFFFFF);

    void Destroy() { dispose(); }

private:
    static Ref<engine::LayoutGroup> CreateVerticalLayout(engine::Align horizontal);
};
