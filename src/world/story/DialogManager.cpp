/*
 * Queues spoken lines from `SHOW_DIALOG` and hands the board the next one whenever it is hidden.
 * The board's hide event updates the count and, once the queue is empty, reports the dialog
 * complete.
 */
#include "world/story/DialogManager.h"

#include "rules/common/Events.h"

DialogManager::DialogManager() {
    _subscriptions += bus.on(Events::SHOW_DIALOG, [this](const std::vector<DialogText>& lines) { AddDialog(lines); });
    _subscriptions += bus.on(Events::DIALOG_PANEL_HIDE, [this] { onLineGone(); });
    _subscriptions += bus.on(Events::DIALOG_BUTTON_END_TOUCH, [] {
        if (board) board->Hide();
    });
}

void DialogManager::AddDialog(const std::vector<DialogText>& lines) {
    if (lines.empty()) return;
    Dialogs.insert(Dialogs.end(), lines.begin(), lines.end());
    dialogCount = static_cast<int>(Dialogs.size());
}

void DialogManager::Update(double dt) {
    if (!board) return;
    board->Update(dt);
    if (!board->_isHiden || Dialogs.empty()) return;

    const DialogText line = std::move(Dialogs.front());
    Dialogs.pop_front();
    // A line without a speaker or text is not shown but still counts as gone, so the completion is
    // sent even if it was the last.
    if (line.character && !line.text.empty()) {
        board->SetDialog(line);
    } else {
        onLineGone();
    }
}

void DialogManager::Destroy() {
    Dialogs.clear();
    dialogCount = 0;
    _subscriptions.clear();
    if (board) board->Destroy();
}

void DialogManager::onLineGone() {
    // The count drops only here, not when a line is taken out, so a single line keeps it at 1
    // while shown.
    dialogCount = static_cast<int>(Dialogs.size());
    if (Dialogs.empty()) SendAction(ButtonNames::BUTTON_ACTION_DIALOG_COMPLETE);
}
