/*
 * Builds a page of keys from rows of key names and turns a key's release into either a
 * `keyReleased` signal or a change of page. `showPage` disposes of the old keys and makes new ones
 * through `makeKey`, which reads `page_` to choose upper or lower case, so `page_` is set before
 * any key is made. Capitals have no table of their own and reuse the letter rows.
 */
#include "engine/widgets/SoftKeyboard.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"
#include "engine/widgets/Buttons.h"

namespace engine {

using theme::Glyph;
using theme::Plate;

namespace {

using Rows = std::array<std::string_view, 4>;

// A key of one character types it; the longer names are those of `kSpecialKeys`.
constexpr Rows kLetters{"q w e r t y u i o p", "a s d f g h j k l -", "shift z x c v b n m backspace",
                        "?123 , space . enter"};
// This third row adds up to 9.5 widths where the others have 10, so its keys come out slightly
// wider.
constexpr Rows kSymbols{"1 2 3 4 5 6 7 8 9 0", "- / : ; ( ) & @ \" '", "+ = * # _ ? ! % backspace",
                        "ABC , space . enter"};

struct SpecialKey {
    std::string_view name;
    /// In widths of a letter key.
    double width;
    std::optional<Glyph> glyph;
    /// 0 for a key that changes the page.
    int code;
};

// clang-format off
constexpr SpecialKey kSpecialKeys[] = {
    {"shift",     1.5, Glyph::Shift,     0},
    {"?123",      1.5, std::nullopt,     0},
    {"ABC",       1.5, std::nullopt,     0},
    {"backspace", 1.5, Glyph::Backspace, SoftKey::kBackspace},
    {"enter",     1.5, Glyph::Enter,     SoftKey::kEnter},
    {"space",     5,   std::nullopt,     SoftKey::kSpace},
};
// clang-format on

constexpr double kGap = 3;
constexpr double kKeyHeight = 34;
/// Rows are filled by their keys' shares, whatever these add up to.
constexpr double kLetterShare = 100;

}  // namespace

SoftKeyboard::SoftKeyboard() : LayoutGroup(Layout::column(kGap), 8) {
    setBackground(theme::plate(Plate::Panel));
    showPage(Page::Small);
}

void SoftKeyboard::showPage(Page page) {
    page_ = page;
    disposeChildren();
    for (const std::string_view keys : page == Page::Symbols ? kSymbols : kLetters) {
        const auto row = add<LayoutGroup>(Layout::row(kGap));
        for (const std::string& key : split(keys, " ")) row->addChild(makeKey(key));
    }
}

Ref<Control> SoftKeyboard::makeKey(std::string_view keyName) {
    const auto* found = std::ranges::find(kSpecialKeys, keyName, &SpecialKey::name);
    // Points into the static table, so the handler below can hold on to it for as long as the key
    // lives.
    const SpecialKey* special = found == std::end(kSpecialKeys) ? nullptr : found;
    const std::string face = !special && page_ == Page::Capitals ? toUpperCase(keyName) : std::string(keyName);

    auto key = makeRef<Pressable>(Layout::row(0, Align::Center));
    key->name = face;
    key->setHeight(kKeyHeight);
    key->setPercentWidth(kLetterShare * (special ? special->width : 1));
    key->setPlates(special ? Plate::SpecialKey : Plate::Key, Plate::RowSelected);
    // The space bar has a code but no glyph, so it matches neither branch and stays blank.
    if (special && special->glyph) {
        key->addChild(theme::glyph(*special->glyph));
    } else if (!special || special->code == 0) {
        key->add<Label>(face, theme::text(HAlign::Center, special ? theme::kTextSize : theme::kTitleSize));
    }

    key->triggered.connect([this, special, face] {
        // Plain keys are single ASCII characters, so the first byte is the whole code: "q" sends
        // "q" and 113.
        if (!special) return keyReleased.emit({face, face.front()});
        if (special->code != 0) return keyReleased.emit({std::nullopt, special->code});
        // Typing leaves the page alone, so capitals stay on until shift is released again.
        // `showPage` disposes of the very key that runs this handler, so nothing may follow it.
        if (special->glyph == Glyph::Shift) return showPage(page_ == Page::Small ? Page::Capitals : Page::Small);
        showPage(page_ == Page::Symbols ? Page::Small : Page::Symbols);
    });
    return key;
}

}  // namespace engine
