/*
 * Holds the fixed table of bindable actions, each with its text key and icon. The named pointers
 * and `At` both hand out addresses inside that one array, so a row restored from a stored position
 * can be compared with a named one by pointer.
 */
#include "rules/input/BindButtons.h"

#include "rules/common/ButtonNames.h"
#include "rules/common/lang.h"

namespace {

using namespace ButtonNames;

// clang-format off
constexpr BindButtons kRows[] = {
//   action                            description key      icon
    {"",                               "BindNone",          ""},
    {BUTTON_ACTION_WARP_JUMP,          "BindWarp",          "icon_jump"},
    {BUTTON_SCREEN_MODULES,            "BindModules",       "icon_modules"},
    {BUTTON_ACTION_AUTOPILOT,          "BindAutoPilot",     "icon_autopilot2"},
    {BUTTON_ACTION_FLIGHT_ASSIST,      "BindFlightAssist",  "icon_autopilot1"},
    {BUTTON_SCREEN_SYSTEM_OBJECTS_MAP, "BindSystemMap",     "icon_discovery"},
    {BUTTON_SCREEN_MISSIONS_SHIP,      "BindMissions",      "icon_tasks"},
    {BUTTON_ACTION_SILENT_MODE,        "BindSilentMode",    "icon_spy"},
    {BUTTON_ACTION_SPECTRUM,           "BindSpectrum",      "icon_signal"},
    {BUTTON_ACTION_SHIELD_CELL,        "BindShieldCell",    "icon_shieldcellbank"},
    {BUTTON_ACTION_CHAFF_LAUNCHER,     "BindChaffLauncher", "icon_chaffLauncher2"},
    {BUTTON_ACTION_HEATSINK,           "BindHeatSink",      "icon_heatSink"},
    {BUTTON_ACTION_ZOOMSWITCH,         "BindZoom",          "icon_scope"},
    {BUTTON_DRONE_COLLECTORS,          "DroneAutoBtn",      "icon_drones"},
    {BUTTON_SCREEN_SYSTEM_OBJECTS,     "FN_objectsMenu",    "icon_radar"},
    {BUTTON_ACTION_BRAKE,              "FN_brakes",         "icon_brake"},
};
// clang-format on

}  // namespace

// A view of the array, not a copy. `constinit` fixes it before any dynamic initialiser runs, so
// static objects elsewhere may already read it.
constinit const std::span<const BindButtons> BindButtons::enum_ = kRows;

// Each index is matched to its row of `kRows` by hand, and the compiler does not notice a
// mismatch. A row inserted in the middle would shift the pointers below it as well as the stored
// positions; one appended at the end disturbs neither.
constinit const BindButtons* const BindButtons::none = &kRows[0];
constinit const BindButtons* const BindButtons::warp = &kRows[1];
constinit const BindButtons* const BindButtons::modules = &kRows[2];
constinit const BindButtons* const BindButtons::autopilot = &kRows[3];
constinit const BindButtons* const BindButtons::flightAssist = &kRows[4];
constinit const BindButtons* const BindButtons::systemMap = &kRows[5];
constinit const BindButtons* const BindButtons::missions = &kRows[6];
constinit const BindButtons* const BindButtons::silentMode = &kRows[7];
constinit const BindButtons* const BindButtons::spectrum = &kRows[8];
constinit const BindButtons* const BindButtons::shieldCells = &kRows[9];
constinit const BindButtons* const BindButtons::chaffLauncher = &kRows[10];
constinit const BindButtons* const BindButtons::heatSink = &kRows[11];
constinit const BindButtons* const BindButtons::zoom = &kRows[12];
constinit const BindButtons* const BindButtons::drones = &kRows[13];
constinit const BindButtons* const BindButtons::objectMenu = &kRows[14];
constinit const BindButtons* const BindButtons::brake = &kRows[15];

// The table keeps only the key; the text is looked up at each call.
std::string BindButtons::_description() const {
    return text(_descriptionKey);
}

// `std::ssize` is signed, so the comparison with `index` stays signed. With 16 rows, 0 to 15 are
// valid, while -1 and 16 give nullptr. Position 0 gives the `none` row, not nullptr, so callers
// must tell the two apart.
const BindButtons* BindButtons::At(int index) {
    return index >= 0 && index < std::ssize(enum_) ? &enum_[index] : nullptr;
}
