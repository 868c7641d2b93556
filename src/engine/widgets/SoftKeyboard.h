// The on-screen keyboard: QWERTY and a layout of numbers and symbols, each with a key that leads to the other.
// Give it a width; its height can be read at once.
#pragma once

#include <string_view>

#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/SoftKey.h"

namespace engine {

class SoftKeyboard : public LayoutGroup {
public:
    SoftKeyboard();

    Signal<const SoftKey&> keyReleased;

private:
    enum class Page { Small, Capitals, Symbols };

    void showPage(Page page);
    Ref<Control> makeKey(std::string_view keyName);

    Page page_ = Page::Small;
};

}  // namespace engine
