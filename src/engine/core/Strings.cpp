/*
 * Handles UTF-8 text that may be malformed. Counting, cutting, decoding and escaping step through
 * it with `firstCharacter`, which takes at least one byte, so their loops end on broken input too.
 * Case mapping decodes, maps and encodes again, while splitting, joining and trimming work on
 * bytes.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <glib.h>

#include <cstdint>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Character {
    char32_t code;
    size_t bytes;
    // Tells a broken byte from a genuine U+FFFD in the text, as both carry the same `code`.
    bool wellFormed;
};

/// The first character of `text`, which is not empty. A malformed byte is a character of its own.
Character firstCharacter(std::string_view text) {
    const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    // For a broken or cut-off sequence GLib returns values beyond the Unicode range, which fail
    // this check.
    if (!g_unichar_validate(character)) return {kReplacementCharacter, 1, false};
    return {character, static_cast<size_t>(g_unichar_to_utf8(character, nullptr)), true};
}

/// Takes the first character off `text`, which is not empty.
char32_t takeCharacter(std::string_view& text) {
    const Character first = firstCharacter(text);
    text.remove_prefix(first.bytes);
    return first.code;
}

/// C0, DEL and C1.
bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

/// The marks that make a terminal show the text around them in another order.
bool reordersText(char32_t code) {
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

std::string_view skipCharacters(std::string_view text, size_t count) {
    for (; count > 0 && !text.empty(); --count) takeCharacter(text);
    return text;
}

// Maps one character to one, so "ß" cannot become "SS". Malformed bytes come back as U+FFFD.
std::string mapCharacters(std::string_view text, gunichar (*map)(gunichar)) {
    std::u32string characters = utf8Decode(text);
    for (char32_t& character : characters) character = map(character);
    return utf8Encode(characters);
}

}  // namespace

size_t utf8Length(std::string_view text) {
    size_t length = 0;
    for (; !text.empty(); ++length) takeCharacter(text);
    return length;
}

std::string utf8Substr(std::string_view text, size_t start, size_t count) {
    text = skipCharacters(text, start);
    // The length in bytes is what the second skip takes off. For "añb" from 1, count 1: "ñb" has 3
    // bytes, "b" is left with 1, so 2 bytes are kept. Malformed bytes are copied unchanged.
    return std::string(text.substr(0, text.size() - skipCharacters(text, count).size()));
}

std::u32string utf8Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string utf8Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        char bytes[6];
        text.append(bytes, g_unichar_to_utf8(character, bytes));
    }
    return text;
}

std::string escapedControls(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        // ASCII is taken byte by byte, the NUL too, which the decoder takes for the end of the text.
        const Character first = byte < 0x80 ? Character{byte, 1, true} : firstCharacter(text);
        // A malformed byte is shown by its raw value, 0xFF as `\xff`, since its `code` is only the
        // replacement. Backslashes pass unescaped, so `shownName` doubles them beforehand.
        if (!first.wellFormed || (first.code < 0x80 && isControl(first.code))) {
            shown += first.code == '\n' ? "\\n" : first.code == '\t' ? "\\t" : fmt::format("\\x{:02x}", byte);
        } else if (isControl(first.code) || reordersText(first.code)) {
            shown += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(first.code));
        } else {
            shown += text.substr(0, first.bytes);
        }
        text.remove_prefix(first.bytes);
    }
    return shown;
}

std::string toUpperCase(std::string_view text) {
    return mapCharacters(text, g_unichar_toupper);
}

std::string toLowerCase(std::string_view text) {
    return mapCharacters(text, g_unichar_tolower);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever, so it leaves the text whole. Neighbouring
    // separators give empty pieces: "a,,b" becomes "a", "" and "b".
    for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares positions, not contents, so an empty first piece still gets its separator after
        // it.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Text put in is not searched again, so `to` may contain `from`. An empty `from` changes
    // nothing.
    return join(split(text, from), to);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // The result views the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
