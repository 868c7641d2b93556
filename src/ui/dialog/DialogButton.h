#pragma once

#include <string>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

/// One answer under the dialog board. A tap puts it on the bus. The board owns three.
class DialogButton : public engine::Container {
public:
    /// A longer label shrinks to `maxWidth`.
    explicit DialogButton(double maxWidth);

    /// Shows the button with that answer.
    void SetText(const std::string& label, int answerId, int quest);

private:
    void onTouched(engine::TouchEvent& event);

    const double _maxWidth;
    Ref<engine::Image> _frame;
    Ref<engine::TextField> _label;
    int stepID = 0;
    int questID = 0;
};
