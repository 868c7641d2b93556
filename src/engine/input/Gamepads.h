// Game controllers and their controls. There is one list for the run, `gamepads()`, which the Engine feeds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {

/// The controls of every controller, in the order in which the system numbers them.
inline constexpr std::string_view kGamepadAxes[] = {"AXIS_LEFT_X",  "AXIS_LEFT_Y",  "AXIS_RIGHT_X",
                                                    "AXIS_RIGHT_Y", "TRIGGER_LEFT", "TRIGGER_RIGHT"};
inline constexpr std::string_view kGamepadButtons[] = {"BUTTON_A",
                                                       "BUTTON_B",
                                                       "BUTTON_X",
                                                       "BUTTON_Y",
                                                       "BUTTON_BACK",
                                                       "BUTTON_GUIDE",
                                                       "BUTTON_START",
                                                       "BUTTON_LEFT_STICK",
                                                       "BUTTON_RIGHT_STICK",
                                                       "BUTTON_LEFT_SHOULDER",
                                                       "BUTTON_RIGHT_SHOULDER",
                                                       "DPAD_UP",
                                                       "DPAD_DOWN",
                                                       "DPAD_LEFT",
                                                       "DPAD_RIGHT"};

/// No dead zone is applied. Sticks run from -1 to 1, y growing downward; triggers and buttons rest at 0.
struct GamepadControl {
    /// One of the ids above: stable, and fit for storing.
    std::string id;
    double value = 0;
    double minValue = 0;
    double maxValue = 1;
};

class Gamepad : public RefCounted {
public:
    Gamepad(std::string id, std::string name);

    /// The same for a controller whenever it is plugged in, and for every controller of its model.
    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::vector<GamepadControl>& controls() const { return controls_; }
    /// Null for an unknown id.
    const GamepadControl* control(std::string_view controlId) const;
    /// Clamps to the control's range and announces a change. Returns false for an unknown id.
    bool setValue(std::string_view controlId, double value);

    Signal<const GamepadControl&> changed;

private:
    std::string id_;
    std::string name_;
    std::vector<GamepadControl> controls_;
};

class Gamepads {
public:
    /// Includes those that were present at start.
    const std::vector<Ref<Gamepad>>& devices() const { return devices_; }
    void add(Ref<Gamepad> device);
    /// Its controls come to rest first, so that nothing stays held.
    void remove(Ref<Gamepad> device);

    Signal<Gamepad&> added;
    Signal<Gamepad&> removed;

private:
    std::vector<Ref<Gamepad>> devices_;
};

Gamepads& gamepads();

}  // namespace engine
