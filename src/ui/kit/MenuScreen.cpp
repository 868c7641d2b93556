/*
 * Frames a menu with safe-area padding, title bar buttons, a body and an optional banner drawn
 * behind them. `leave` ends a visit by climbing the parents to the nearest `ScreenHost`. `choose`
 * and `ask` pass their callbacks through `keepingAlive`, because a dialog's answer may come after
 * the host has dropped the screen.
 */
#include "ui/kit/MenuScreen.h"

#include "rules/common/Main.h"
#include "ui/kit/MenuBackgroundWithImage.h"
#include "ui/kit/ScreenHost.h"

using namespace engine;

namespace {

constexpr double kDefaultGap = 2;

kit::Action WithSound(const EffectsSound* sound, kit::Action action) {
    // The sound comes before the action, which must be callable: it is run without a check for
    // empty.
    return [sound, action = std::move(action)] {
        kit::Play(sound);
        action();
    };
}

}  // namespace

MenuScreen::MenuScreen(std::string title) : PanelScreen(std::move(title)) {
    setBackground(theme::kGround);
    setPadding({0, Main::SHIFT_RIGHT, Main::SHIFT_BOTTOM, Main::SHIFT_LEFT});
    body().setPadding({Main::SHIFT_TOP, 4});
    setGap(kDefaultGap);
}

MenuScreen::~MenuScreen() = default;

void MenuScreen::setBackButton(std::string_view key, kit::Action action, const EffectsSound* sound) {
    setLeftItem(kit::TextButton(key, WithSound(sound, std::move(action)), PushButton::Style::Back));
}

void MenuScreen::setCloseButton(std::string_view key, kit::Action action, const EffectsSound* sound) {
    setRightItem(kit::TextButton(key, WithSound(sound, std::move(action))));
}

void MenuScreen::setBanner(std::string_view picture) {
    if (banner_) banner_->dispose();
    banner_ = makeRef<MenuBackgroundWithImage>();
    banner_->AddImage(picture);
    // Index 0 puts the banner behind the other children. It brings its own slate, so the plain
    // ground is removed next.
    addChildAt(banner_, 0);
    setBackground(nullptr);
}

void MenuScreen::setGap(double gap) {
    Layout layout = body().layout();
    layout.gap = gap;
    body().setLayout(layout);
}

void MenuScreen::centerBody() {
    // Replaces the whole layout, so a gap set earlier becomes 10; call `setGap` afterwards to
    // choose another.
    body().setLayout(Layout::column(10, Align::Justify, Align::Center));
    body().setPadding(30);
}

kit::Action MenuScreen::goTo(std::string_view id) {
    return [this, id] { fire(id); };
}

kit::Action MenuScreen::goAway() {
    return [this] { leave(); };
}

void MenuScreen::leave() {
    for (Container* outer = parent(); outer; outer = outer->parent()) {
        // The nearest host wins, and the walk stops there. Without a host above, nothing happens.
        if (auto* host = dynamic_cast<ScreenHost*>(outer)) return host->Close();
    }
}

void MenuScreen::choose(std::string title, std::string message, std::vector<kit::Choice> choices,
                        const kit::AlertStyle& style) {
    for (kit::Choice& choice : choices) choice.action = keepingAlive(std::move(choice.action));
    kit::Choose(std::move(title), std::move(message), std::move(choices), style);
}

void MenuScreen::ask(std::string title, std::string question, kit::Action onYes, const kit::AlertStyle& style) {
    kit::Ask(std::move(title), std::move(question), keepingAlive(std::move(onYes)), style);
}

void MenuScreen::tell(std::string title, std::string message, kit::Choice button) {
    choose(std::move(title), std::move(message), {std::move(button)});
}

void MenuScreen::refuse(std::string_view title, std::string_view reason, std::string_view button) {
    kit::TellRefusal(text(title), text(reason), {button});
}

kit::Action MenuScreen::keepingAlive(kit::Action action) {
    // An empty action stays empty; wrapped, it would look callable and then fail when run.
    if (!action) return {};
    return [self = Ref(this), action = std::move(action)] { action(); };
}

void MenuScreen::arrange(const Rect& content) {
    PanelScreen::arrange(content);
    // Adding the padding back carries the banner past the safe area to the screen's edges: content
    // from 20 to 420 with a right padding of 30 gives a width of 450.
    if (banner_) banner_->place({0, 0, content.right() + padding().right, content.bottom() + padding().bottom});
}
