/*
 * Keeps the connected controllers and the last value of each control, and tells listeners of
 * changes through signals. Values enter through setValue, which clamps, stores and then emits;
 * remove sends its zeros the same way.
 */
#include "engine/input/Gamepads.h"

#include <algorithm>
#include <utility>

namespace engine {

Gamepad::Gamepad(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {
    for (const std::string_view axis : kGamepadAxes) {
        controls_.push_back({std::string(axis), 0, axis.starts_with("AXIS") ? -1.0 : 0.0, 1});
    }
    for (const std::string_view button : kGamepadButtons) controls_.push_back({std::string(button)});
}

const GamepadControl* Gamepad::control(std::string_view controlId) const {
    const auto found = std::ranges::find(controls_, controlId, &GamepadControl::id);
    return found != controls_.end() ? &*found : nullptr;
}

bool Gamepad::setValue(std::string_view controlId, double value) {
    const auto found = std::ranges::find(controls_, controlId, &GamepadControl::id);
    if (found == controls_.end()) return false;
    value = std::clamp(value, found->minValue, found->maxValue);
    // The comparison comes after clamping: 1.5 on a trigger is stored as 1, and a second 1.5 emits
    // nothing.
    if (std::exchange(found->value, value) != value) changed.emit(*found);
    return true;
}

void Gamepads::add(Ref<Gamepad> device) {
    devices_.push_back(device);
    added.emit(*device);
}

// Taken by value, so that the device outlives its erasure from the list and can still be handed to
// `removed`.
void Gamepads::remove(Ref<Gamepad> device) {
    for (const GamepadControl& control : device->controls()) device->setValue(control.id, 0);
    if (std::erase(devices_, device) > 0) removed.emit(*device);
}

Gamepads& gamepads() {
    static auto& instance = *new Gamepads;
    return instance;
}

}  // namespace engine
