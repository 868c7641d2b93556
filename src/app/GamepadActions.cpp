/*
 * Turns gamepad events into presses of the on-screen buttons and into stick positions.
 * ListenToGamepad subscribes to the bus and splits the events: the two axes of the first stick go
 * to StickControl, the rest through OnButton's table to Perform, which calls CanvasButton with the
 * action's name.
 */
#include "app/PlayerInput.h"
#include "engine/display/Geometry.h"
#include "rules/common/Events.h"
#include "rules/input/GamePadButtons.h"
#include "rules/input/StickControl.h"
#include "ui/hud/CanvasButton.h"

namespace {

enum class Kind {
    Tap,   ///< A whole tap of the button when pressed.
    Hold,  ///< Held from press to release, as a finger holds the button.
};

struct Binding {
    const GamePadButtons* button;
    Kind kind;
    std::string_view action;
};

// A Hold passes on both press and release; a Tap drops the release, since the press has already
// made the whole tap. BTN_FIRE thus gives Press and then Release, BTN_BOOST a single Tap.
void Perform(const Binding& binding, bool pressed) {
    const std::string action(binding.action);
    if (binding.kind == Kind::Hold) {
        pressed ? CanvasButton::Press(action) : CanvasButton::Release(action);
    } else if (pressed) {
        CanvasButton::Tap(action);
    }
}

void OnButton(const GamePadButtonState& event) {
    using Pad = GamePadButtons;
    using namespace ButtonNames;
    // clang-format off
    const Binding bindings[] = {
        {Pad::BTN_BOOST,         Kind::Tap,  BUTTON_ACTION_BOOST},
        {Pad::BTN_FIRE,          Kind::Hold, BUTTON_ACTION_FIRE},
        {Pad::BTN_BRAKE,         Kind::Hold, BUTTON_ACTION_BRAKE},
        // A function button may be bound to the brake, which lasts as long as it is held.
        {Pad::BTN_FN,            Kind::Hold, BUTTON_ACTION_FN1},
        {Pad::BTN_FN2,           Kind::Hold, BUTTON_ACTION_FN2},
        {Pad::BTN_SHIELDCELL,    Kind::Tap,  BUTTON_ACTION_SHIELD_CELL},
        {Pad::BTN_CHAFFLAUNCHER, Kind::Tap,  BUTTON_ACTION_CHAFF_LAUNCHER},
        {Pad::DPAD_POWER_WEP,    Kind::Tap,  BUTTON_ACTION_POWER_WEP},
        {Pad::DPAD_POWER_SYS,    Kind::Tap,  BUTTON_ACTION_POWER_SYS},
        {Pad::DPAD_POWER_ENG,    Kind::Tap,  BUTTON_ACTION_POWER_ENG},
        {Pad::DPAD_WEAPON_GROUP, Kind::Hold, BUTTON_ACTION_ATTACK},
    };
    // clang-format on
    for (const Binding& binding : bindings) {
        // Compared by pointer, so the event must carry the very object named in the table. The
        // first match ends the search, and a button without a row does nothing.
        if (binding.button == event.btn) return Perform(binding, event.state());
    }
}

}  // namespace

void ListenToGamepad(Subscriptions& subscriptions) {
    // An event brings one axis, so the handler keeps the other's last value between calls: x 0.5
    // followed by y -0.2 injects (0.5, -0.2).
    subscriptions += bus.on(Events::GAMEPAD_EVENT, [stick = engine::Point{}](const GamePadButtonState& event) mutable {
        if (event.btn != GamePadButtons::STICK1_X && event.btn != GamePadButtons::STICK1_Y) return OnButton(event);
        (event.btn == GamePadButtons::STICK1_X ? stick.x : stick.y) = event.value;
        StickControl::InjectPos(stick.x, stick.y);
    });
}
