/*
 * Shows one answer in a frame fitted to its label, and turns a completed tap into a `DialogAnswer`
 * on the bus. `SetText` stores the ids that the tap will send and makes the button visible; an
 * accepted tap hides it again, so it answers once for each `SetText`.
 */
#include "ui/dialog/DialogButton.h"

#include <algorithm>

#include "engine/assets/TextureAtlas.h"
#include "engine/input/Touch.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"

using namespace engine;

namespace {

constexpr double kAnswerFontSize = 14;
constexpr double kLabelInset = 2;
constexpr double kFrameAlpha = 0.8;
constexpr double kPressedFrameAlpha = 0.4;
constexpr double kLabelAlpha = 0.9;

}  // namespace

DialogButton::DialogButton(double maxWidth) : _maxWidth(maxWidth) {
    name = "answer";
    _frame = add<Image>(Game::VECTOR_SPRITES->texture("textBorders"));
    const double width = _frame->width();
    const double height = _frame->height();
    // Only the middle half of the picture stretches, so the corners keep their shape on wide
    // answers. The size has to be read before `SetText` resizes the frame.
    _frame->setNineSlice(Rect{width / 4, height / 4, width / 2, height / 2});
    _frame->setAlpha(kFrameAlpha);
    _frame->onTouch([this](TouchEvent& event) { onTouched(event); });

    _label = add<TextField>("", TextFormat{.font = fontNamed(Main::Console2_name), .align = HAlign::Center});
    _label->x = kLabelInset;
    _label->setAlpha(kLabelAlpha);
    _label->touchable = false;

    // Any text gives the button its height, by which the board spaces the answers.
    SetText("...", 0, 0);
    // `SetText` has just made the button visible, so this must come after it.
    visible = false;
}

void DialogButton::SetText(const std::string& label, int answerId, int quest) {
    stepID = answerId;
    questID = quest;
    visible = true;

    const double fontSize = kAnswerFontSize + Main::ConsoleFontSizePlus;
    _label->setText(label);
    _label->setFontSize(fontSize);
    // Measured at the full font size, so a label that has to shrink still gets a frame as high as
    // the others.
    const double lineHeight = _label->height();
    // A label 400 wide with 300 allowed gets 0.75 of the font size; a shorter one is not enlarged.
    _label->setFontSize(fontSize * std::min(1.0, _maxWidth / _label->width()));
    _frame->setSize(_label->width() + 3, lineHeight - 2);
    _label->y = (_frame->height() - _label->height()) / 2;
}

void DialogButton::onTouched(TouchEvent& event) {
    if (event.touch(*_frame, TouchPhase::Began)) {
        _label->setAlpha(kLabelAlpha);
        _frame->setAlpha(kPressedFrameAlpha);
    } else if (const Touch* touch = event.touch(*_frame, TouchPhase::Ended)) {
        _label->setAlpha(1);
        _frame->setAlpha(kFrameAlpha);
        // A second finger may lift from a button that the first has just put away.
        if (touch->cancelled || !visible) return;
        // Hidden before the event goes out, since a listener may set the next answer on this
        // button at once, and hiding it afterwards would undo that.
        visible = false;
        bus.emit(Events::DIALOG_BUTTON_END_TOUCH, DialogAnswer{questID, stepID});
    }
}
