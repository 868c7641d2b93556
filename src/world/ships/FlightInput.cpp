/*
 * Merges touch and key input into one held state for each engine and for the trigger. SetEngine
 * records the change, rewrites both engine flags and then lets Announce inform the tutorial. The
 * state lives at file scope, so each source has to let go of what it holds, which Release does in
 * one call.
 */
#include "world/ships/FlightInput.h"

#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/WorldState.h"
#include "rules/input/StickControl.h"
#include "rules/save/SettingsSave.h"
#include "world/ships/ShipsManager.h"

namespace FlightInput {
namespace {

// The story steps up to which the engine lessons listen.
constexpr int kKeyLessonsEnd = 4;
constexpr int kPadLessonsEnd = 10;

struct Control {
    bool byTouch = false;
    bool byKey = false;

    bool& by(Source source) { return source == Source::Key ? byKey : byTouch; }
    bool held() const { return byTouch || byKey; }
};

Control leftSide, rightSide, trigger;

Control& ControlOf(Side side) {
    return side == Side::Left ? leftSide : rightSide;
}

void Announce(Source source, Side side, bool held) {
    const std::string name = side == Side::Left ? ButtonNames::BUTTON_ENGINE_LEFT : ButtonNames::BUTTON_ENGINE_RIGHT;
    const bool byKey = source == Source::Key;
    const bool inLessons = WorldState::mainStoryID < (byKey ? kKeyLessonsEnd : kPadLessonsEnd);
    if (held && inLessons) SendPress(name);
    // Sent while the side's other input is still down, the end would cut that input's hold short.
    if (!ControlOf(side).held() && (byKey || inLessons)) SendAction(name);
}

}  // namespace

void SetEngine(Source source, Side side, bool held) {
    // Repeated calls with the same state end here, so a key that stays down announces a single
    // press.
    if (IsEngineHeld(source, side) == held) return;
    ControlOf(side).by(source) = held;

    const bool inverted = Game::save_settings->_settings.gameplay_control_invert;
    // Inversion swaps only the flags. With it on, the left control sets RIGHT_ENGINE, while
    // Announce still sends the name of the left button.
    ShipsManager::LEFT_ENGINE = (inverted ? rightSide : leftSide).held();
    ShipsManager::RIGHT_ENGINE = (inverted ? leftSide : rightSide).held();
    Announce(source, side, held);
}

bool IsEngineHeld(Source source, Side side) {
    return ControlOf(side).by(source);
}

void SetFire(Source source, bool held) {
    // Letting go with one source does not stop the fire while the other still holds the trigger.
    trigger.by(source) = held;
    StickControl::AllowAttack = trigger.held();
}

void Release(Source source) {
    SetEngine(source, Side::Left, false);
    SetEngine(source, Side::Right, false);
    SetFire(source, false);
}

}  // namespace FlightInput
