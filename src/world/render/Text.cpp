#include "world/render/Text.h"

#include <utility>

#include "engine/core/Strings.h"

using namespace engine;

Text::Text(std::string text, int size, Color color, HAlign align, std::string_view font, bool bold)
    : text_field(add<TextField>("", TextFormat{fontNamed(font), 1.0 * size, color, bold, align})), size_(size) {
    text_field->touchable = false;
    text_field->setHeight(size);
    setText(std::move(text));
}

void Text::setText(std::string text) {
    // The field follows its text; this width counts only for a caller that turns that off.
    text_field->setWidth(size_ * static_cast<double>(utf8Length(text)));
    text_field->setText(std::move(text));
}

void Text::Destroy() {
    dispose();
}
