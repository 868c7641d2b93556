/*
 * Feeds a text input from the game's shared on-screen keyboard, whose keys arrive over the bus.
 * The subscription is handed to `keep`. Each use of the keyboard first checks that there is one.
 */
#include "ui/kit/SearchField.h"

#include "engine/input/Touch.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"

using namespace engine;

namespace kit {

SearchField::SearchField(std::string prompt) : TextInput(std::move(prompt)) {
    onTouch([this](TouchEvent& event) {
        if (Game::keyboard && event.touch(*this, TouchPhase::Ended)) Game::keyboard->visible = !Game::keyboard->visible;
    });
    keep(bus.on(Events::TEXTINPUT, [this](const SoftKey& key) { type(key); }));
}

void SearchField::disposing() {
    HideOnScreenKeyboard();
}

void HideOnScreenKeyboard() {
    if (Game::keyboard) Game::keyboard->visible = false;
}

}  // namespace kit
