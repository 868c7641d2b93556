// Hardware keys and typed text. There is one keyboard for the run, `keyboard()`, which the Engine feeds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace engine {

/// Letters and digits have the codes of their capitals: `Key{'P'}`, `Key{'0'}`.
enum class Key : int {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    /// Escape, or a device's back key.
    Back = 27,
    Space = 32,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
};

/// "left", "enter", "escape", "p", "0" and so on, in either case.
std::optional<Key> keyNamed(std::string_view name);

struct KeyEvent {
    Key key{};
    /// A press repeated by holding the key.
    bool repeat = false;
    /// Set by a listener that has answered the key, so that later ones can leave it alone.
    bool handled = false;
};

struct Keyboard {
    Signal<KeyEvent&> pressed;
    Signal<KeyEvent&> released;
    /// UTF-8.
    Signal<const std::string&> typed;
};

Keyboard& keyboard();

}  // namespace engine
