// Questions, notices and pop-up panels. A `MenuScreen` has the first three as methods, which also keep the screen
// readable until the answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Overlay.h"
#include "ui/kit/Compose.h"

namespace kit {

/// A button of an alert: the language key of its label, and what it does.
struct Choice {
    std::string_view key;
    Action action = {};
};

struct AlertStyle {
    /// Played for every answer, before its action.
    const EffectsSound* answerSound = nullptr;
    /// Whether Back presses the last button. Enter presses the first.
    bool backCancels = true;
    /// The position of the button that Back presses, where that is not the last.
    std::optional<int> cancelButton = {};
};

void Choose(std::string title, std::string message, std::vector<Choice> choices, const AlertStyle& style = {});
/// Yes or No.
void Ask(std::string title, std::string question, Action onYes, const AlertStyle& style = {});
void Tell(std::string title, std::string message, Choice button = {"OkButton"});
/// The same with the error sound: it says why something cannot be done.
void TellRefusal(std::string title, std::string reason, Choice button = {"OkButton"});

/// Shows a panel over the current view until its handle is closed.
Ref<engine::Toast> ShowPopup(Ref<engine::Control> content);

}  // namespace kit
