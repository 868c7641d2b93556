/*
 * Turns a list of choices into an engine alert and runs the chosen action when the answer comes.
 * Ask, Tell and TellRefusal all end in Choose; ShowPopup goes to Toast instead.
 */
#include "ui/kit/Dialogs.h"

#include "rules/common/lang.h"
#include "world/sound/EffectsSound.h"

using namespace engine;

namespace kit {

void Choose(std::string title, std::string message, std::vector<Choice> choices, const AlertStyle& style) {
    AlertOptions options{.title = std::move(title), .message = std::move(message)};
    for (const Choice& choice : choices) options.buttons.push_back(text(choice.key));
    // Three choices give button 2, unless the style names another.
    if (style.backCancels) options.cancelButton = style.cancelButton.value_or(static_cast<int>(choices.size()) - 1);
    // The choices move into the callback, so the labels and the count must be read before this
    // line.
    Alert::show(std::move(options), [choices = std::move(choices), style](int index, const std::string&) {
        Play(style.answerSound);
        if (const Action& action = choices.at(index).action) action();
    });
}

void Ask(std::string title, std::string question, Action onYes, const AlertStyle& style) {
    // Yes comes first and No last, which makes No the default for Back.
    Choose(std::move(title), std::move(question), {{"YesAnswer", std::move(onYes)}, {"NoAnswer"}}, style);
}

void Tell(std::string title, std::string message, Choice button) {
    Choose(std::move(title), std::move(message), {std::move(button)});
}

void TellRefusal(std::string title, std::string reason, Choice button) {
    Play(EffectsSound::error);
    Tell(std::move(title), std::move(reason), std::move(button));
}

Ref<Toast> ShowPopup(Ref<Control> content) {
    auto toast = Toast::showContent(content);
    toast->setPadding(1);
    toast->setBackground(Ground("bg_white"));
    return toast;
}

}  // namespace kit
