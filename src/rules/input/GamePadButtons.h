#pragma once

#include <span>
#include <string>
#include <string_view>

/// The logical gamepad buttons. The player binds a physical control to each on the gamepad screen.
struct GamePadButtons {
    std::string_view _typeName;     ///< Stored in the settings' binding rows.
    bool _analog;                   ///< The dead zone applies.
    std::string_view _textureName;  ///< Icon in the main atlas; empty for none.

    /// What the button does, in the player's language. Empty for a button that is not offered for binding.
    std::string FunctionName() const;

    /// The row with exactly this `_typeName`, or nullptr.
    static const GamePadButtons* GetByName(std::string_view name);

    static const GamePadButtons *const STICK1_X, *const STICK1_Y, *const STICK2_X, *const STICK2_Y;
    static const GamePadButtons *const BTN_BOOST, *const BTN_FIRE, *const BTN_BRAKE, *const BTN_FN, *const BTN_FN2;
    static const GamePadButtons *const BTN_Start, *const BTN_SHIELDCELL, *const BTN_CHAFFLAUNCHER;
    static const GamePadButtons *const BTN_L2, *const BTN_R2, *const BTN_L3, *const BTN_R3;
    static const GamePadButtons *const DPAD_POWER_WEP, *const DPAD_POWER_SYS, *const DPAD_POWER_ENG;
    static const GamePadButtons* const DPAD_WEAPON_GROUP;

    static const std::span<const GamePadButtons> enum_;
};

/// Payload of the gamepad events. One object is reused for all of them: copy what you keep.
struct GamePadButtonState {
    const GamePadButtons* btn = nullptr;  ///< The logical button of the last bound control.
    std::string btn_raw;                  ///< The control's id, set while a binding is being captured.
    double value = 0;                     ///< 0 inside the dead zone.
    double min = 0;
    double max = 0;

    bool state() const { return value != 0; }
};
