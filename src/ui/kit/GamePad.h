// Turns a game controller into the logical buttons that the player has bound, and publishes their changes on the bus.
// The launcher makes the one instance, after the settings are loaded.
#pragma once

#include <map>
#include <string>

#include "engine/input/Gamepads.h"
#include "rules/input/GamePadButtons.h"

class GamePad {
public:
    GamePad();

    static constexpr const char* kNoDeviceName = "- - -";

    /// A device is bound.
    inline static bool Active = false;
    inline static std::string ActiveName = kNoDeviceName;
    /// While set, every control's changes also go out by their raw id, for the binding screen.
    inline static bool SendRawButtons = false;

private:
    void Bind(engine::Gamepad& device);
    void OnAdded(engine::Gamepad& device);
    void OnRemoved(const engine::Gamepad& device);
    void OnChange(const engine::GamepadControl& control);
    void SetState(const engine::GamepadControl& control, bool inDeadZone);

    Ref<engine::Gamepad> device_;
    GamePadButtonState state_;
    /// By device. A device that was bound earlier is still heard.
    std::map<const engine::Gamepad*, Subscription> controls_;
    Subscriptions subscriptions_;
};
