// A text input that is fed by the on-screen keyboard as well as by a real one. A tap shows or hides that keyboard.
#pragma once

#include <string>

#include "engine/widgets/TextInput.h"

namespace kit {

class SearchField : public engine::TextInput {
public:
    explicit SearchField(std::string prompt);
};

/// Makes `Game::keyboard`, hidden, along the bottom of `root`. Its keys go out on the bus.
void AddOnScreenKeyboard(engine::Container& root);
void HideOnScreenKeyboard();

}  // namespace kit
