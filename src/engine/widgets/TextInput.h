// One line of text that the player types, in the style of a search box. A tap gives it the focus; a tap on anything
// but it or the on-screen keyboard takes the focus away.
#pragma once

#include <string>

#include "engine/text/TextField.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/SoftKey.h"

namespace engine {

class TextInput : public Control {
public:
    explicit TextInput(std::string prompt = {});

    Signal<const std::string&> changed;
    /// Enter was pressed.
    Signal<> entered;
    /// Whether the hardware keyboard writes into it while it has the focus. It takes touches either way.
    bool editable = true;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool enabled() const { return touchable; }
    void setEnabled(bool enabled);
    /// Takes a key of the on-screen keyboard, unless disabled.
    void type(const SoftKey& key);

    /// Whether the player is typing into any input, so that keys mean letters and not commands.
    static bool anyFocused();

protected:
    Size measureContent(double widthLimit) override;
    void arrange(const Rect& content) override;
    void removedFromStage() override;

private:
    void setFocused(bool focused);
    void listenWhileFocused();

    std::string text_;
    std::string prompt_;
    Ref<Image> icon_;
    Ref<Container> line_;
    Ref<TextField> field_;
    Ref<Quad> caret_;
    Subscriptions whileFocused_;
};

}  // namespace engine
