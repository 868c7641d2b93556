/*
 * Thin senders that pack their arguments into the payload of one event and emit it on the shared
 * bus, keeping nothing themselves.
 */
#include "rules/common/Events.h"

#include <utility>

void SendPress(std::string action) {
    bus.emit(Events::BUTTON_START_TOUCH, action);
}

void SendAction(std::string action) {
    bus.emit(Events::BUTTON_END_TOUCH, action);
}

void ShowMessage(std::string msg, double duration, const TextColor* color, std::string type) {
    MessageInfo message{std::move(msg), duration, color, std::move(type)};
    bus.emit(Events::SHOW_MESSAGE, message);
}

void PlayCue(SoundCue cue) {
    bus.emit(Events::PLAY_CUE, cue);
}
