// Flying and firing. The HUD moves nothing itself: it sets the flags that the flight loop reads.
#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/flight/Refusals.h"
#include "rules/flight/Zoom.h"
#include "rules/input/BindButtons.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipInfo.h"
#include "ui/hud/SlidingMenus.h"
#include "ui/hud/TargetPointer.h"
#include "ui/hud/inGameUI.h"
#include "ui/hud/panels/Spectrum.h"
#include "ui/hud/panels/weaponControl.h"
#include "ui/kit/VirtualStick.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"

using namespace ButtonNames;
using engine::TouchPhase;
using FlightInput::Side;
using FlightInput::Source;

namespace {

constexpr double kStickRadius = 30;
/// The attack button held for longer puts the weapons away.
constexpr double kLongPressMilliseconds = 700;

// Covers both leaving and arriving. ShipsManager::jumpOut, the request that RequestJump raises, is
// not counted here.
bool IsJumping() {
    return ShipsManager::warpOut || ShipsManager::warpIn;
}

// The reference makes the flip act on the stored settings themselves, and they are saved at once.
// The message is chosen from the new value.
void ToggleFlightAssist() {
    bool& assist = Game::save_settings->_settings.gameplay_assist;
    assist = !assist;
    Game::save_settings->SaveSettings();
    ShowMessage(text(assist ? "FlightAssistOn" : "FlightAssistOff"), 2, assist ? TextColor::Green : TextColor::Red,
                "flightAss");
}

// Automatic zoom is switched off first, so a press ends it even when NextZoomStep has no further
// step to offer and the zoom stays as it is.
void StepZoom() {
    SettingsData& settings = Game::save_settings->_settings;
    settings.gameplay_autoZoom = false;
    const std::optional<double> next = NextZoomStep(settings.gameplay_zoom);
    if (!next) return;
    settings.gameplay_zoom = *next;
    ShowMessage(fmt::format("{}{}%", text("ZoomValue"), ZoomPercent(*next)), 2, TextColor::Blue, "zoomVal");
}

// Returns a handler that looks the ship up at each press, not when it is bound, so it acts on the
// current ship and does nothing when there is no live one.
std::function<void()> ShiftPower(void (ShipInfo::*addPriority)()) {
    return [addPriority] {
        if (const Ship* ship = ShipsManager::LivePlayer()) (*ship->info.*addPriority)();
    };
}

}  // namespace

// These handlers mostly mark the end of a press: brake and fire clear what the start of the press
// had set. That start arrives by another route, for example RunBindActionStart for the brake.
void inGameUI::BindFlightActions() {
    On(BUTTON_ACTION_BOOST, [] { ShipsManager::BOOST = true; });
    On(BUTTON_ACTION_BRAKE, [] { ShipsManager::MANUAL_BRAKE = false; });
    On(BUTTON_ACTION_FIRE, [this] { AttackManual(false); });
    // The length of the press picks the direction: after 300 ms onSetAttack gets true and draws
    // the weapons, after 900 ms it gets false. Exactly 700 ms still counts as short.
    On(BUTTON_ACTION_ATTACK,
       [this] { onSetAttack(Clock::milliseconds() - attackButtonStartTime <= kLongPressMilliseconds); });
    On(BUTTON_ACTION_WARP_JUMP, [this] { RequestJump(); });
    On(BUTTON_ACTION_AUTOPILOT, [this] { StartAutopilot(); });
    On(BUTTON_ACTION_POWER_SYS, ShiftPower(&ShipInfo::addPowerPrioritySystem));
    On(BUTTON_ACTION_POWER_ENG, ShiftPower(&ShipInfo::addPowerPriorityEngines));
    On(BUTTON_ACTION_POWER_WEP, ShiftPower(&ShipInfo::addPowerPriorityWeapons));
    // Bindings() is read at each press, so a changed binding applies without binding the actions
    // again.
    On(BUTTON_ACTION_FN1, [] { RunBindActionEnd(Bindings()[0]); });
    On(BUTTON_ACTION_FN2, [] { RunBindActionEnd(Bindings()[1]); });
    On(BUTTON_ACTION_FN3, [] { RunBindActionEnd(Bindings()[2]); });
}

// Folds all touches on one pad into a single engine state. A resting finger outweighs a lifted
// one: if two fingers hold the pad and one goes up, both flags are set and the engine stays on.
void inGameUI::onTouchEngine(Side side, const engine::TouchEvent& event) {
    engine::Image& pad = side == Side::Left ? *leftEngineButton : *rightEngineButton;
    const bool byStick = Game::save_settings->_settings2.stickControl;
    bool held = false, lifted = false;
    for (const engine::Touch* touch : event.touches(pad)) {
        // A lift counts without a ship too, or the next ship would start under power.
        const bool ended = touch->phase == TouchPhase::Ended;
        if (!ended && !ShipsManager::LivePlayer()) continue;
        (ended ? lifted : held) = true;
        // Under stick control only the left pad steers, and the stick gets each touch separately
        // because it follows one by its id.
        if (byStick && side == Side::Left) SteerByStick(*touch);
    }
    // Under stick control the pads must not set engine flags. An event without a counted touch
    // must not either, or it would read as a release.
    if (byStick || !(held || lifted)) return;
    // Lifting a finger breaks off the departure even while another still holds the pad.
    if (lifted && ShipsManager::warpOut) ShipsManager::StopWarp();
    pad.setAlpha(held ? 1 : 0.5);
    FlightInput::SetEngine(Source::Touch, side, held);
}

// A new touch sets the stick's origin and then falls through to Update, so the stick has a
// position from the first event. An ended touch must return first, or it would move the stick
// again.
void inGameUI::SteerByStick(const engine::Touch& touch) {
    if (touch.phase == TouchPhase::Ended) return Stick->End();
    if (touch.phase == TouchPhase::Began) Stick->SetStart(touch.position.x, touch.position.y, kStickRadius, touch.id);
    if (touch.phase != TouchPhase::Stationary) Stick->Update(touch.position.x, touch.position.y);
}

// The flags are set before the ship is looked up, so a release clears them even if the ship is
// gone by then.
void inGameUI::AttackManual(bool pressed) {
    FlightInput::SetFire(Source::Touch, pressed);
    ShipsManager::needCheckValid = pressed;
    Ship* ship = ShipsManager::LivePlayer();
    if (!pressed || !ship) return;
    // Group 0 means that no weapons are out, so they are drawn first. If that fails, the target is
    // left alone.
    if (ship->modules->AttackModeWeaponGroup != 0 || onSetAttack()) AimAtPointer(*ship);
}

// Returns whether the ship is in attack mode afterwards, which is false whenever the weapons are
// put away.
bool inGameUI::onSetAttack(bool attack) {
    Ship* ship = ShipsManager::LivePlayer();
    if (!ship || !ship->rendered || IsJumping()) return false;
    Game::SoundManager->play_effect(EffectsSound::gunsInOut);
    // The switch has to stand before the && so that it also runs when attack is false. With the
    // operands swapped, putting the weapons away would skip it.
    ship->AttackMode = ship->modules->SwitchWeaponsGroup(!attack) && attack;
    if (ship->AttackMode) AimAtPointer(*ship);
    return ship->AttackMode;
}

// When the pointer has no object, the ship keeps the target it had.
void inGameUI::AimAtPointer(Ship& ship) const {
    if (GameObject* target = pointer->Object()) ship.targetObject = target;
}

// Derives AttackMode from the active group, so the flag and the panel follow the modules. The
// group is set before the panel is shown.
void inGameUI::onChangedWeaponsAttack() {
    Ship* ship = ShipsManager::LivePlayer();
    if (!ship) return;
    const int group = ship->modules->AttackModeWeaponGroup;
    ship->AttackMode = group != 0;
    if (!ship->AttackMode) return weaponsInfo->Hide();
    weaponsInfo->SetWeaponGroup(group);
    weaponsInfo->Show(ship);
}

void inGameUI::RequestJump() {
    const Ship* ship = ShipsManager::player_ship;
    if (!ship || IsJumping()) return;
    // Weapons go away before the speed is checked, so they stay away even if the jump is then
    // refused.
    if (ship->AttackMode) onSetAttack(false);
    if (const auto refusal = JumpSpeedRefusal(JumpCheck::Button, ship->speed, ship->speedX, ship->speedY)) {
        Game::SoundManager->play_effect(EffectsSound::error);
        return Refuse(text(*refusal), "warp");
    }
    // Raises only the request. The spectrum and the menu are put away here, after the checks, so a
    // refusal leaves them as they were.
    ShipsManager::jumpOut = true;
    spectrum->Lower();
    shipMenu->Hide();
}

void inGameUI::StartAutopilot() {
    Ship* ship = ShipsManager::player_ship;
    // Without an object to fly to, the behaviour must not change. The check also ensures that
    // AimAtPointer really sets a target.
    if (!ship || !pointer->Object() || IsJumping()) return;
    ship->behaivor = NPCType::Trader;
    AimAtPointer(*ship);
    shipMenu->Hide();
}

// Of the bindable actions only the brake is held, so it alone needs the start of the press; the
// rest wait for RunBindActionEnd.
void inGameUI::RunBindActionStart(int binding) {
    if (BindButtons::At(binding) == BindButtons::brake) SendPress(BUTTON_ACTION_BRAKE);
}

// Flight assist and zoom are carried out here directly, while other bindings are passed on as the
// action of their button. An empty binding gives null and does nothing.
void inGameUI::RunBindActionEnd(int binding) {
    const BindButtons* bound = BindButtons::At(binding);
    if (bound == BindButtons::flightAssist) return ToggleFlightAssist();
    if (bound == BindButtons::zoom) return StepZoom();
    if (bound) SendAction(std::string(bound->_button));
}
