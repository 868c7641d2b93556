// A text input that is fed by the on-screen keyboard as well as by a real one. A tap shows or hides that keyboard.
#pragma once

#include <string>

#include "engine/widgets/TextInput.h"

namespace kit {

class SearchField : public engine::TextInput {
public:
    explicit SearchField(std::string prompt);

protected:
    /// The keyboard goes with the field.
    void disposing() override;
};

void HideOnScreenKeyboard();

}  // namespace kit
