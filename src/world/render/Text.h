// A plain text sprite with the game's usual defaults: one untouchable field that grows to fit its text.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/Container.h"
#include "engine/text/TextField.h"

class Text : public engine::Container {
public:
    explicit Text(std::string text = "", int size = 8, engine::Color color = 0xFFFFFFFF,
                  engine::HAlign align = engine::HAlign::Left, std::string_view font = "DejaVuSans", bool bold = false);

    const std::string& text() const { return text_field->text(); }
    void setText(std::string text);
    void Destroy();

    const Ref<engine::TextField> text_field;

private:
    int size_;
};
