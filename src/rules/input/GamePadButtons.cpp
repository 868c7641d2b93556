/*
 * Holds the fixed table of logical gamepad buttons and finds rows in it by stored name. The named
 * pointers and `GetByName` return addresses in the same array, so buttons can be compared by
 * pointer and stay valid for the whole run.
 */
#include "rules/input/GamePadButtons.h"

#include <algorithm>

#include "rules/common/lang.h"

namespace {

// clang-format off
constexpr GamePadButtons kButtons[] = {
//   stored name   analog icon
    {"STICK1_X",   true,  "icon_stick_leftRight"},
    {"STICK1_Y",   true,  "icon_stick_upDown"},
    {"STICK2_X",   true,  "icon_stick_leftRight"},
    {"STICK2_Y",   true,  "icon_stick_upDown"},
    {"BTN_A",      false, "icon_boost"},
    {"BTN_B",      false, "icon_attack"},
    {"BTN_X",      false, "icon_brake"},
    {"BTN_Y",      false, "icon_function"},
    {"BTN_Select", false, "icon_function"},
    {"BTN_Start",  false, ""},
    {"BTN_L",      false, "icon_shieldcellbank"},
    {"BTN_R",      false, "icon_chaffLauncher2"},
    {"BTN_L2",     false, ""},
    {"BTN_R2",     false, ""},
    {"BTN_L3",     false, ""},
    {"BTN_R3",     false, ""},
    {"DPAD_LEFT",  false, "icon_power_weapon"},
    {"DPAD_RIGHT", false, "cpu_icon"},
    {"DPAD_UP",    false, "icon_power_engines"},
    {"DPAD_DOWN",  false, "icon_cannons"},
};
// clang-format on

}  // namespace

constinit const std::span<const GamePadButtons> GamePadButtons::enum_ = kButtons;

// The indices follow the order of `kButtons` by hand: moving a row means renumbering the pointers
// here.
constinit const GamePadButtons* const GamePadButtons::STICK1_X = &kButtons[0];
constinit const GamePadButtons* const GamePadButtons::STICK1_Y = &kButtons[1];
constinit const GamePadButtons* const GamePadButtons::STICK2_X = &kButtons[2];
constinit const GamePadButtons* const GamePadButtons::STICK2_Y = &kButtons[3];
// From here on many pointers are named after the action, while the row keeps the name of the
// control: `BTN_BOOST` is the row "BTN_A" and `BTN_FIRE` is "BTN_B". `GetByName` knows only the
// row's name, so "BTN_BOOST" finds nothing.
constinit const GamePadButtons* const GamePadButtons::BTN_BOOST = &kButtons[4];
constinit const GamePadButtons* const GamePadButtons::BTN_FIRE = &kButtons[5];
constinit const GamePadButtons* const GamePadButtons::BTN_BRAKE = &kButtons[6];
constinit const GamePadButtons* const GamePadButtons::BTN_FN = &kButtons[7];
constinit const GamePadButtons* const GamePadButtons::BTN_FN2 = &kButtons[8];
constinit const GamePadButtons* const GamePadButtons::BTN_Start = &kButtons[9];
constinit const GamePadButtons* const GamePadButtons::BTN_SHIELDCELL = &kButtons[10];
constinit const GamePadButtons* const GamePadButtons::BTN_CHAFFLAUNCHER = &kButtons[11];
constinit const GamePadButtons* const GamePadButtons::BTN_L2 = &kButtons[12];
constinit const GamePadButtons* const GamePadButtons::BTN_R2 = &kButtons[13];
constinit const GamePadButtons* const GamePadButtons::BTN_L3 = &kButtons[14];
constinit const GamePadButtons* const GamePadButtons::BTN_R3 = &kButtons[15];
// The rows run left, right, up, down, so `DPAD_POWER_SYS` at 17 is "DPAD_RIGHT" and
// `DPAD_POWER_ENG` at 18 is "DPAD_UP".
constinit const GamePadButtons* const GamePadButtons::DPAD_POWER_WEP = &kButtons[16];
constinit const GamePadButtons* const GamePadButtons::DPAD_POWER_SYS = &kButtons[17];
constinit const GamePadButtons* const GamePadButtons::DPAD_POWER_ENG = &kButtons[18];
constinit const GamePadButtons* const GamePadButtons::DPAD_WEAPON_GROUP = &kButtons[19];

// The key for the row "BTN_A" is "GamePad_BTN_A". The empty fallback is what marks a button as not
// offered, so adding a text under such a key changes more than wording.
std::string GamePadButtons::FunctionName() const {
    return textOr("GamePad_" + std::string(_typeName), "");
}

// Compares case-sensitively. The result is the address of the table's own row, not of a copy,
// which keeps pointer comparison with the named buttons valid.
const GamePadButtons* GamePadButtons::GetByName(std::string_view name) {
    const auto found = std::ranges::find(enum_, name, &GamePadButtons::_typeName);
    return found == enum_.end() ? nullptr : &*found;
}
