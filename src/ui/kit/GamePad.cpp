#include "ui/kit/GamePad.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/save/SettingsSave.h"

using namespace engine;

namespace {

/// A fingerprint reader that calls itself a controller.
constexpr std::string_view kFalseController = "uinput-fpc";

/// A fingerprint reader or a pad's touch surface is listed among the controllers, but no one steers with it. The same
/// holds for one found at start and one plugged in later.
bool IsController(const Gamepad& device) {
    return device.name() != kFalseController && !contains(toLowerCase(device.name()), "touchpad");
}

}  // namespace

GamePad::GamePad() {
    Active = false;
    subscriptions_ += gamepads().added.on([this](Gamepad& device) { OnAdded(device); });
    subscriptions_ += gamepads().removed.on([this](Gamepad& device) { OnRemoved(device); });
    for (const auto& device : gamepads().devices()) {
        if (!IsController(*device)) continue;
        Bind(*device);
        break;
    }
}

void GamePad::Bind(Gamepad& device) {
    device_ = &device;
    controls_[&device] = device.changed.on([this](const GamepadControl& control) { OnChange(control); });
    Game::save_settings->_settings2.stickControl = true;
    Active = true;
    ActiveName = device.name();
}

void GamePad::OnAdded(Gamepad& device) {
    if (!IsController(device)) return;
    Bind(device);
    bus.emit(Events::GAMEPAD_ADDED);
}

void GamePad::OnRemoved(const Gamepad& device) {
    controls_.erase(&device);
    // Two pads of one model share an id: the current one is known by itself.
    if (device_.get() != &device) return;
    device_.reset();
    Active = false;
    ActiveName = kNoDeviceName;
    bus.emit(Events::GAMEPAD_REMOVED);
}

void GamePad::OnChange(const GamepadControl& control) {
    const SettingsData3& settings = Game::save_settings->_settings3;
    const bool slight = std::abs(control.value) < settings.gamePadDeathZone;
    const bool capturing = SendRawButtons;
    if (capturing) {
        state_.btn_raw = control.id;
        SetState(control, slight);
        bus.emit(Events::GAMEPAD_BUTTON, state_);
    }

    const auto binding = settings.gamePad_buttons.find(control.id);
    if (binding == settings.gamePad_buttons.end()) return;
    state_.btn = binding->second;
    SetState(control, slight && (capturing || state_.btn->_analog));
    bus.emit(Events::GAMEPAD_EVENT, state_);
}

void GamePad::SetState(const GamepadControl& control, bool inDeadZone) {
    state_.value = inDeadZone ? 0 : control.value;
    state_.min = control.minValue;
    state_.max = control.maxValue;
}
