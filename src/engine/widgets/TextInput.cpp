/*
 * Keeps one line of text and redraws it whenever it changes. Keys from the screen and from the
 * hardware keyboard both end in `type`, which edits through `setText`, and that lays out the line
 * before it emits `changed`. All inputs share `focusedInput`, so at most one has the focus, and
 * its stage and keyboard listeners live in `whileFocused_` only for that time.
 */
#include "engine/widgets/TextInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/display/Stage.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touch.h"
#include "engine/widgets/SoftKeyboard.h"
#include "engine/widgets/Theme.h"

namespace engine {

namespace {

constexpr double kNaturalInputWidth = 180;
constexpr double kIconGap = 6;
constexpr Size kCaret{1, 14};
constexpr double kBlinkMilliseconds = 1000;

WeakRef<TextInput> focusedInput;

// A touch lands on a key or something inside it, so the search climbs through the parents.
bool isOnSoftKeyboard(const DisplayObject* node) {
    while (node && !dynamic_cast<const SoftKeyboard*>(node)) node = node->parent();
    return node != nullptr;
}

}  // namespace

TextInput::TextInput(std::string prompt)
    : prompt_(std::move(prompt)), icon_(theme::glyph(theme::Glyph::Search, theme::kQuietText)) {
    name = prompt_;
    touchGroup = true;
    setPadding({0, 9});
    addChild(icon_);
    line_ = add<Container>();
    field_ = line_->add<TextField>("", theme::text());
    caret_ = line_->add<Quad>(kCaret.width, kCaret.height, theme::kAccent);
    // Gives the input its unfocused background; this path returns before it would need a stage to
    // listen to.
    setFocused(false);

    onTouch([this](TouchEvent& event) {
        if (event.touch(*this, TouchPhase::Ended)) setFocused(true);
    });
    onFrame([this](double) {
        // Shown for the first half of each second: 2300 ms leaves 0.3 and shows it, 2700 ms leaves
        // 0.7 and hides it.
        caret_->visible = focusedInput == this && std::fmod(Clock::milliseconds() / kBlinkMilliseconds, 1) < 0.5;
    });
}

void TextInput::setText(std::string text) {
    // An unchanged text emits nothing, so a `changed` handler may write the same text back without
    // a loop.
    if (text == text_) return;
    text_ = std::move(text);
    rearrange();
    changed.emit(text_);
}

void TextInput::setEnabled(bool enabled) {
    touchable = enabled;
    if (!enabled) setFocused(false);
}

void TextInput::type(const SoftKey& key) {
    if (!enabled()) return;
    if (key.char_) {
        setText(text_ + *key.char_);
    } else if (key.charCode == SoftKey::kSpace) {
        setText(text_ + " ");
    } else if (key.charCode == SoftKey::kBackspace && !text_.empty()) {
        // Cuts a whole UTF-8 character, not a byte, so an accented letter of two bytes goes at
        // once.
        setText(utf8Substr(text_, 0, utf8Length(text_) - 1));
    } else if (key.charCode == SoftKey::kEnter) {
        entered.emit();
    }
}

bool TextInput::anyFocused() {
    return focusedInput && focusedInput->shown();
}

Size TextInput::measureContent(double) {
    return {kNaturalInputWidth, theme::kControlHeight};
}

void TextInput::arrange(const Rect& content) {
    placeNode(*icon_, {content.x, content.y, theme::kGlyphSize, content.height});
    const double indent = theme::kGlyphSize + kIconGap;
    const double room = content.width - indent;
    line_->setPosition(content.x + indent, content.y);
    line_->setClip(Rect{0, 0, room, content.height});

    field_->setText(text_.empty() ? prompt_ : text_);
    field_->setColor(text_.empty() ? theme::kQuietText : theme::kText);
    // A text that is too long shows its end, where the typing goes on.
    const double typed = text_.empty() ? 0 : field_->width();
    // With a room of 150 and 170 typed, the field starts at -21 and the caret stands at 149, just
    // inside the clip. The prompt counts as 0 typed, which puts the caret at its start.
    field_->setPosition(std::min(0.0, room - kCaret.width - typed), (content.height - field_->height()) / 2);
    caret_->setPosition(field_->x + typed, (content.height - kCaret.height) / 2);
}

void TextInput::removedFromStage() {
    Control::removedFromStage();
    if (focusedInput == this) focusedInput.reset();
    whileFocused_.clear();
}

void TextInput::setFocused(bool focused) {
    // Giving up its own focus first means that the check below can only find another input, and
    // clearing the listeners keeps a second tap from subscribing twice.
    if (focusedInput == this) focusedInput.reset();
    whileFocused_.clear();
    setBackground(theme::plate(focused ? theme::Plate::WellFocused : theme::Plate::Well));
    if (!focused) return;
    if (focusedInput) focusedInput->setFocused(false);
    focusedInput = this;
    listenWhileFocused();
}

void TextInput::listenWhileFocused() {
    whileFocused_ += stage().touched().on([this](TouchEvent& event) {
        const Touch* touch = event.touch(stage(), TouchPhase::Began);
        if (touch && !touch->isTouching(*this) && !isOnSoftKeyboard(touch->target)) setFocused(false);
    });
    whileFocused_ += keyboard().typed.on([this](const std::string& typed) {
        if (editable && shown()) type({typed, 0});
    });
    whileFocused_ += keyboard().pressed.on([this](KeyEvent& event) {
        if (!editable || !shown() || event.handled || (event.key != Key::Backspace && event.key != Key::Enter)) return;
        // Marked even when there is nothing to delete, so that other listeners which check
        // `handled` do not take the key as a command.
        event.handled = true;
        type({std::nullopt, event.key == Key::Enter ? SoftKey::kEnter : SoftKey::kBackspace});
    });
}

}  // namespace engine
