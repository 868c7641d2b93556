// The controls that are pressed: their common base, the button, the check box and the tab bar.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"

namespace engine {

/// A row of content that one finger presses. Leaving it, or scrolling what it lies in, calls the press off.
/// Dimming it with `setAlpha` does not disable it.
class Pressable : public LayoutGroup {
public:
    explicit Pressable(const Layout& layout = Layout::row(), const Insets& padding = {});

    /// The finger lifted on the control.
    Signal<> triggered;
    Signal<bool> pressedChanged;

    bool pressed() const { return pressed_; }
    bool enabled() const { return touchable; }
    void setEnabled(bool enabled);
    /// The backgrounds at rest and under the finger.
    void setPlates(theme::Plate up, theme::Plate down);

protected:
    void disposing() override;

private:
    void follow(TouchEvent& event);
    void setPressed(bool pressed);

    Ref<Image> upPlate_;
    Ref<Image> downPlate_;
    std::optional<int> finger_;
    bool pressed_ = false;
};

class PushButton : public Pressable {
public:
    enum class Style { Plain, Back, CallToAction };

    explicit PushButton(std::string label, Style style = Style::Plain);

    const std::string& label() const { return label_->text(); }
    void setLabel(std::string label) { label_->setText(std::move(label)); }

private:
    Ref<Label> label_;
};

/// A square button that shows one glyph.
Ref<Pressable> glyphButton(theme::Glyph glyph, std::string name);

class CheckBox : public Pressable {
public:
    explicit CheckBox(std::string label, bool checked = false);

    Signal<bool> changed;

    bool checked() const { return mark_->visible; }
    void setChecked(bool checked);

private:
    Ref<Image> mark_;
};

/// Equally wide tabs, one of them selected.
class TabBar : public LayoutGroup {
public:
    explicit TabBar(const std::vector<std::string>& labels, int selected = 0);

    Signal<int> changed;

    int selectedIndex() const { return selected_; }
    /// An index without a tab is ignored.
    void setSelectedIndex(int index);

private:
    struct Tab {
        Ref<Pressable> button;
        Ref<Label> label;
    };
    void showSelection();

    std::vector<Tab> tabs_;
    int selected_ = 0;
};

}  // namespace engine
