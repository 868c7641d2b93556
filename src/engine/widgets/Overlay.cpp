/*
 * Puts modal panels and toasts directly on the stage, above the application's root. A modal joins
 * the stage and starts listening for keys in its constructor; an alert fills it with a frame, and
 * buttons and keys alike end in `answer`, which closes it before calling the handler. Toasts share
 * one stack, looked up by name among the stage's children and raised below the modals whenever a
 * toast is made. The order of the stage's children therefore decides both what covers what and
 * which modal gets a key.
 */
#include "engine/widgets/Overlay.h"

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/input/Keyboard.h"
#include "engine/widgets/Buttons.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

using theme::Plate;

namespace {

constexpr double kStageMargin = 8;
constexpr double kAlertShade = 0.65;
/// An alert of one or two buttons, and one of three.
constexpr double kAlertWidth = 340;
constexpr double kWideAlertWidth = 410;
constexpr double kContentToastWidth = 300;
constexpr double kWidestMessage = 480;
constexpr double kToastGap = 4;
constexpr double kToastFadeSeconds = 0.2;

bool isModal(const Ref<DisplayObject>& node) {
    return node.as<Modal>() != nullptr;
}

void coverStage(Control& control) {
    control.setSize(stage().stageWidth(), stage().stageHeight());
    control.setPadding(kStageMargin);
}

/// Holds the toasts, and lets touches beside them through.
class ToastStack : public Control {
public:
    /// The one stack, raised to just below the modal panels.
    static ToastStack& raised() {
        constexpr std::string_view kName = "toasts";
        // A missing child gives null here, and so does a child of that name but another type, so
        // either way a new stack is made. The name set below is what lets the next call find it.
        Ref<ToastStack> stack = dynamic_cast<ToastStack*>(stage().childByName(kName));
        if (!stack) stack = makeRef<ToastStack>();
        stack->name = kName;
        coverStage(*stack);
        // The index for the stack is the number of other nodes that are not modal. With a root,
        // the stack and one alert that is 1, so the alert stays above the stack. Counting the
        // stack itself would put it one place too high.
        const auto below = std::ranges::count_if(stage().children(), [&](const Ref<DisplayObject>& node) {
            return !isModal(node) && node.get() != stack.get();
        });
        stage().addChildAt(stack, static_cast<int>(below));
        return *stack;
    }

    // Past Control's own test, which would take a touch anywhere on the stack.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    DisplayObject* hitTest(Point local) override { return Container::hitTest(local); }

protected:
    // Works upwards from the bottom edge, so the first child lies lowest. On a stage 600 high the
    // content ends at 592; a toast 40 high gets its top at 552, and the next one ends at 548. Once
    // the room is used up, the tops stay at the upper edge and the toasts overlap there.
    void arrange(const Rect& content) override {
        double bottom = content.bottom();
        for (const auto& toast : children()) {
            const Size size = measureNode(*toast, std::min(content.width, kWidestMessage));
            const double top = std::max(content.y, bottom - size.height);
            placeNode(*toast, {content.center().x - size.width / 2, top, size.width, size.height});
            bottom = top - kToastGap;
        }
    }
};

Ref<Control> makeAlertTitle(const std::string& title) {
    auto label =
        makeRef<Label>(title, theme::text(HAlign::Center, theme::kTitleSize, theme::kAccent), Label::Fit::Shrink);
    auto rule = makeRef<Control>();
    rule->setHeight(1);
    rule->setBackground(theme::kAccent, 0.3);
    auto group = makeRef<LayoutGroup>(Layout::column(8));
    group->append({label, rule});
    return group;
}

}  // namespace

Modal::Modal(double shade) {
    coverStage(*this);
    setBackground(theme::kShade, shade);
    stage().addChild(this);
    keep(keyboard().pressed.on([this](KeyEvent& event) {
        // Repeats are passed over so that a key still held down from before cannot answer a modal
        // that has just opened.
        if (event.handled || event.repeat || (event.key != Key::Enter && event.key != Key::Back)) return;
        const auto& siblings = stage().children();
        // Children after this one lie above it. If one of them is modal, the key is left for that
        // one.
        if (std::any_of(siblings.begin() + stage().childIndex(this) + 1, siblings.end(), isModal)) return;
        // Marked before the callback, which may close this modal. One that is uncovered by this
        // would otherwise answer the same key press in its own listener.
        event.handled = true;
        event.key == Key::Enter ? accepted() : cancelled();
    }));
}

Alert::Alert(AlertOptions options, Handler onClose)
    : Modal(kAlertShade), options_(std::move(options)), onClose_(std::move(onClose)) {
    name = "alert";
    frame_ = add<LayoutGroup>(Layout::column(12), Insets(12, 16, 14, 16));
    frame_->setBackground(theme::plate(Plate::Panel));
    if (!options_.title.empty()) frame_->addChild(makeAlertTitle(options_.title));

    // A message that is too long for the stage scrolls.
    const auto message = frame_->add<ScrollView>();
    message->setPercentHeight(100);
    TextFormat format = theme::text(HAlign::Center);
    format.leading = 2;
    format.noLoneLastWord = true;
    message->content().add<Label>(options_.message, format)->setPadding({2, 4});

    const int count = static_cast<int>(options_.buttons.size());
    const auto buttons = frame_->add<LayoutGroup>(Layout::columns(count, 6, Align::Justify));
    for (int i = 0; i < count; ++i) {
        // The button that Enter presses is also the highlighted one. With an `acceptButton` of -1
        // none is.
        const auto style = i == options_.acceptButton ? PushButton::Style::CallToAction : PushButton::Style::Plain;
        buttons->add<PushButton>(options_.buttons[i], style)->triggered.connect([this, i] { answer(i); });
    }
}

// The constructor has already put the alert on the stage, whose child list holds a reference, so a
// caller may ignore the result.
Ref<Alert> Alert::show(AlertOptions options, Handler onClose) {
    return makeRef<Alert>(std::move(options), std::move(onClose));
}

bool Alert::anyOpen() {
    return std::ranges::any_of(stage().children(),
                               [](const Ref<DisplayObject>& node) { return node.as<Alert>() != nullptr; });
}

void Alert::answer(int index) {
    // A second answer stops here, as does -1, the index of a key that has no button. Such a key is
    // still marked as handled by the modal.
    if (disposed() || index < 0 || index >= std::ssize(options_.buttons)) return;
    // Taken out of the member first, so the handler can run after the alert is disposed and may
    // open another one.
    const Handler onClose = std::exchange(onClose_, nullptr);
    dispose();
    if (onClose) onClose(index, options_.buttons[index]);
}

void Alert::arrange(const Rect& content) {
    // The widths are upper bounds. On a stage 320 wide the margins leave 304, which the frame then
    // takes instead of 340. The height is bounded likewise, which is when the message has to
    // scroll.
    const double frameWidth = std::min(content.width, options_.buttons.size() > 2 ? kWideAlertWidth : kAlertWidth);
    const double frameHeight = std::min(content.height, frame_->measure(frameWidth).height);
    const Point middle = content.center();
    frame_->place({middle.x - frameWidth / 2, middle.y - frameHeight / 2, frameWidth, frameHeight});
}

Toast::Toast() : LayoutGroup(Layout::column(), {9, 16}) {
    setBackground(theme::plate(Plate::Panel));
    // Makes the stack if there is none, and otherwise raises it above whatever non-modal nodes
    // were added since the last toast.
    ToastStack::raised().addChild(this);
}

Ref<Toast> Toast::showMessage(std::string message, double seconds) {
    auto toast = makeRef<Toast>();
    toast->touchable = false;
    toast->add<Label>(std::move(message), theme::text(HAlign::Center));
    // `left` counts down inside the closure, hence `mutable`. The quotient stays at 1 or more
    // until the last 0.2 seconds and then falls to zero; with 0.1 seconds left it is 0.5. The
    // plain pointer avoids a reference from the toast's own handler back to the toast.
    toast->onFrame([self = toast.get(), left = seconds](double elapsed) mutable {
        left -= elapsed;
        self->setAlpha(left / kToastFadeSeconds);
        if (left <= 0) self->close();
    });
    return toast;
}

Ref<Toast> Toast::showContent(Ref<DisplayObject> content) {
    auto toast = makeRef<Toast>();
    toast->setWidth(kContentToastWidth);
    toast->addChild(std::move(content));
    return toast;
}

}  // namespace engine
