/*
 * Walks a text character by character and returns a description of the first typesetting fault, or
 * an empty string. Each character is judged by its nearest neighbours that are not blanks, so the
 * text is decoded to whole code points first.
 */
#include "support/ChineseTypesetting.h"

#include <string>

#include "engine/core/Strings.h"

namespace {

bool IsChinese(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

}  // namespace

bool IsFullWidthMark(char32_t c) {
    constexpr std::u32string_view kSetFullWidth = U"“”‘’…—";
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF) || kSetFullWidth.find(c) != kSetFullWidth.npos;
}

std::string ChineseTypesettingFault(std::string_view words, Typesetting looked) {
    const std::u32string text = utf8Decode(words);
    const auto wide = [](char32_t c) { return IsChinese(c) || IsFullWidthMark(c); };
    // Up to four characters on either side: a fault at 6 shows characters 2 to 10, one at 2 shows
    // 0 to 8.
    const auto around = [&](size_t at) { return utf8Encode(std::u32string_view(text).substr(at < 4 ? 0 : at - 4, 9)); };
    constexpr std::u32string_view kASCIIPunctuation = U":,!?;()[]";
    constexpr size_t kNone = std::u32string::npos;
    for (size_t at = 0; at < text.size(); ++at) {
        // At 0 there is nothing before, and `at - 1` would wrap round and search the whole text.
        const size_t before = at == 0 ? kNone : text.find_last_not_of(U' ', at - 1);
        const size_t after = text.find_first_not_of(U' ', at + 1);
        // 0 stands for the edge of the text and is not wide, so a blank that starts a text is a
        // fault before a full-width mark but not before a Chinese character.
        const char32_t left = before == kNone ? 0 : text[before];
        const char32_t right = after == kNone ? 0 : text[after];
        if (text[at] == U' ' && ((wide(left) && wide(right)) || IsFullWidthMark(left) || IsFullWidthMark(right))) {
            return "a blank in \"" + around(at) + "\"";
        }
        if (looked == Typesetting::All && kASCIIPunctuation.find(text[at]) != kNone && (wide(left) || wide(right))) {
            return "ASCII punctuation in \"" + around(at) + "\"";
        }
    }
    return {};
}
