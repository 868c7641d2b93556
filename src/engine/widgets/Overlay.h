// What floats above the application's root: toasts, alerts above them, and open pickers on top. All of it outlives
// the screen that opened it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/LayoutGroup.h"

namespace engine {

/// Covers the stage with a shade that takes every touch, and answers Enter and Back while it is the topmost one.
class Modal : public Control {
protected:
    /// Goes on the stage at once.
    explicit Modal(double shade);

    virtual void accepted() {}
    virtual void cancelled() {}
};

struct AlertOptions {
    std::string title = {};
    std::string message = {};
    /// One to three labels.
    std::vector<std::string> buttons = {};
    /// The buttons that Enter and Back press; -1 for none.
    int acceptButton = 0;
    int cancelButton = -1;
};

/// A question or notice that has to be answered. Frames run on behind it.
class Alert : public Modal {
public:
    /// Gets the button's position and label, after the alert has closed.
    using Handler = std::function<void(int index, const std::string& label)>;

    Alert(AlertOptions options, Handler onClose);
    static Ref<Alert> show(AlertOptions options, Handler onClose = {});

    /// Whether one waits for its answer. A second finger can still end a tap that began before it opened.
    static bool anyOpen();

    /// Does what a press of that button does.
    void answer(int index);

protected:
    void arrange(const Rect& content) override;
    void accepted() override { answer(options_.acceptButton); }
    void cancelled() override { answer(options_.cancelButton); }

private:
    AlertOptions options_;
    Handler onClose_;
    Ref<LayoutGroup> frame_;
};

/// A panel at the bottom of the stage that leaves the rest usable. Later ones stack above earlier ones.
class Toast : public LayoutGroup {
public:
    Toast();

    /// A line of text that goes by itself and lets touches through.
    static Ref<Toast> showMessage(std::string message, double seconds = 3);
    /// Stays until it is closed. Layout, padding and background can be changed through the handle.
    static Ref<Toast> showContent(Ref<DisplayObject> content);

    /// Disposes the toast and its content. Harmless when repeated.
    void close() { dispose(); }
};

}  // namespace engine
