#pragma once

#include <deque>
#include <vector>

#include "engine/core/Signal.h"
#include "rules/common/Payloads.h"
#include "world/ManagerBase.h"

/// What the dialog queue needs of the board that shows its lines.
class DialogView {
public:
    /// A line is fully down. The world slows and the stories wait meanwhile.
    inline static bool _isOpened = false;
    /// Fully out of sight, and ready for the next line.
    bool _isHiden = true;

    virtual ~DialogView() = default;
    virtual void SetDialog(const DialogText& line) = 0;
    virtual void Update(double dt) = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

/// The one queue of spoken lines: collects `SHOW_DIALOG` and feeds the board a line at a time.
/// The world owns it and updates it with unslowed time.
class DialogManager : public ManagerBase {
public:
    /// Lines only collect while there is no board.
    inline static DialogView* board = nullptr;
    /// Above 0 from when lines are queued until the board has hidden after the last. No ship fires meanwhile.
    inline static int dialogCount = 0;

    DialogManager();

    void AddDialog(const std::vector<DialogText>& lines);
    void Update(double dt) override;
    void Destroy() override;

private:
    void onLineGone();

    std::deque<DialogText> Dialogs;
    Subscriptions _subscriptions;
};
