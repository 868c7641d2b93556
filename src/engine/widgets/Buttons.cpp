/*
 * Turns touches into presses and builds the button, the check box and the tabs on top of that.
 * Pressable follows one finger and reports it through pressedChanged and triggered. The other
 * controls connect to these signals or set the plates, and do not handle touches themselves.
 * CheckBox and TabBar pass a press on to their own setter, so a change by finger and one by code
 * take the same path and emit `changed` alike.
 */
#include "engine/widgets/Buttons.h"

#include "engine/widgets/ScrollView.h"

namespace engine {

using theme::Glyph;
using theme::Plate;

namespace {

constexpr double kCheckBoxSide = 20;

}  // namespace

Pressable::Pressable(const Layout& layout, const Insets& padding) : LayoutGroup(layout, padding) {
    touchGroup = true;
    setMinSize({theme::kControlHeight, theme::kControlHeight});
    onTouch([this](TouchEvent& event) { follow(event); });
}

// Control::hitTest passes over what is not touchable, children included. The alpha is overwritten,
// so a dimming set earlier is lost.
void Pressable::setEnabled(bool enabled) {
    touchable = enabled;
    setAlpha(enabled ? 1 : theme::kDisabledAlpha);
}

void Pressable::setPlates(Plate up, Plate down) {
    upPlate_ = theme::plate(up);
    downPlate_ = theme::plate(down);
    // The plates may be exchanged in the middle of a press, as TabBar does on selection, so the
    // current state picks the one shown.
    setBackground(pressed_ ? downPlate_ : upPlate_);
}

void Pressable::disposing() {
    triggered.clear();
    pressedChanged.clear();
}

void Pressable::follow(TouchEvent& event) {
    // The finger being followed goes first. Otherwise only a touch that has just begun counts, so
    // a finger sliding in from elsewhere does not press.
    const Touch* touch = finger_ ? event.touchById(*finger_) : nullptr;
    if (!touch) touch = event.touch(*this, TouchPhase::Began);
    if (!touch) return;

    const bool scrolled = isBeingScrolled(*this);
    const bool on = !scrolled && !touch->cancelled && localBounds().contains(touch->locationIn(*this));
    const bool ended = touch->phase == TouchPhase::Ended;
    // A finger that slides off is still followed and presses again when it returns. Scrolling
    // drops it for good, as its later moves are no longer a beginning.
    finger_ = ended || scrolled ? std::nullopt : std::optional(touch->id);
    // The release is shown and reported before `triggered`, so its handlers find the control at
    // rest. `enabled` is asked last because the control may have been disabled while it was held.
    setPressed(on && !ended);
    if (on && ended && enabled()) triggered.emit();
}

void Pressable::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) == pressed) return;
    // Without plates, as in CheckBox, the background is left alone.
    if (upPlate_) setBackground(pressed ? downPlate_ : upPlate_);
    pressedChanged.emit(pressed);
}

PushButton::PushButton(std::string label, Style style) : Pressable(Layout::row(3, Align::Center), {3, 12}) {
    // The label is copied here because it is moved away below.
    name = label;
    setMinSize({72, theme::kControlHeight});
    if (style == Style::CallToAction) {
        setPlates(Plate::Action, Plate::ActionDown);
    } else {
        setPlates(Plate::Button, Plate::ButtonDown);
    }
    if (style == Style::Back) {
        setPadding({3, 12, 3, 7});
        addChild(theme::glyph(Glyph::Back, theme::kAccent));
    }
    label_ = add<Label>(std::move(label), theme::text(HAlign::Center), Label::Fit::Shrink);
}

Ref<Pressable> glyphButton(Glyph glyph, std::string name) {
    auto button = makeRef<Pressable>(Layout::row(0, Align::Center));
    button->name = std::move(name);
    button->setPlates(Plate::Button, Plate::ButtonDown);
    button->addChild(theme::glyph(glyph));
    return button;
}

CheckBox::CheckBox(std::string label, bool checked)
    : Pressable(Layout::row(8)), mark_(theme::glyph(Glyph::Check, theme::kAccent)) {
    name = label;
    // The mark's visibility is the only record of the state. Setting it directly here emits
    // nothing.
    mark_->visible = checked;
    const auto box = add<LayoutGroup>(Layout::row(0, Align::Center));
    box->setSize(kCheckBoxSide, kCheckBoxSide);
    box->setBackground(theme::plate(Plate::Well));
    box->addChild(mark_);
    add<Label>(std::move(label));

    pressedChanged.connect(
        [box](bool down) { box->setBackground(theme::plate(down ? Plate::WellFocused : Plate::Well)); });
    triggered.connect([this] { setChecked(!this->checked()); });
}

void CheckBox::setChecked(bool checked) {
    if (std::exchange(mark_->visible, checked) != checked) changed.emit(checked);
}

TabBar::TabBar(const std::vector<std::string>& labels, int selected)
    : LayoutGroup(Layout::columns(static_cast<int>(labels.size()), 1, Align::Justify)), selected_(selected) {
    for (const std::string& label : labels) {
        const auto button = add<Pressable>(Layout::row(0, Align::Center), Insets(3, 8));
        button->name = label;
        // The size before the push_back below is this tab's own index.
        button->triggered.connect([this, index = static_cast<int>(tabs_.size())] { setSelectedIndex(index); });
        tabs_.push_back({button, button->add<Label>(label, theme::text(HAlign::Center), Label::Fit::Shrink)});
    }
    showSelection();
}

void TabBar::setSelectedIndex(int index) {
    if (index == selected_ || index < 0 || index >= std::ssize(tabs_)) return;
    // Stored before the signal, so a handler that reads selectedIndex gets the new value.
    selected_ = index;
    showSelection();
    changed.emit(index);
}

void TabBar::showSelection() {
    for (int i = 0; i < std::ssize(tabs_); ++i) {
        // A tab under the finger already looks selected.
        tabs_[i].button->setPlates(i == selected_ ? Plate::TabSelected : Plate::Tab, Plate::TabSelected);
        tabs_[i].label->setColor(i == selected_ ? kWhite : theme::kQuietText);
    }
}

}  // namespace engine
