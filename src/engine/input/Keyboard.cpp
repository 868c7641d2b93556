/*
 * Turns key names into key codes, and makes the one keyboard on first use.
 */
#include "engine/input/Keyboard.h"

#include <cctype>
#include <utility>

#include "engine/core/Strings.h"

namespace engine {

std::optional<Key> keyNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Key> kNames[] = {
        {"BACKSPACE", Key::Backspace}, {"TAB", Key::Tab},     {"ENTER", Key::Enter},   {"ESCAPE", Key::Back},
        {"BACK", Key::Back},           {"SPACE", Key::Space}, {"LEFT", Key::Left},     {"UP", Key::Up},
        {"RIGHT", Key::Right},         {"DOWN", Key::Down},   {"DELETE", Key::Delete},
    };
    const std::string capitals = toUpperCase(name);
    // Letters and digits need no table entry: "p" becomes "P", which is key 80. The cast is there
    // because isalnum is undefined for negative values, which bytes above 127 have where char is
    // signed.
    if (capitals.size() == 1 && std::isalnum(static_cast<unsigned char>(capitals[0]))) return Key{capitals[0]};
    for (const auto& [known, key] : kNames) {
        if (known == capitals) return key;
    }
    return std::nullopt;
}

Keyboard& keyboard() {
    static auto& instance = *new Keyboard;
    return instance;
}

}  // namespace engine
