#include "engine/core/Strings.h"

#include <glib.h>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off `text`, which is not empty.
char32_t takeCharacter(std::string_view& text) {
    const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    const bool valid = g_unichar_validate(character);
    text.remove_prefix(valid ? g_unichar_to_utf8(character, nullptr) : 1);
    return valid ? character : kReplacementCharacter;
}

std::string_view skipCharacters(std::string_view text, size_t count) {
    for (; count > 0 && !text.empty(); --count) takeCharacter(text);
    return text;
}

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

std::string toUpperCase(std::string_view text) {
    return mapCharacters(text, g_unichar_toupper);
}

std::string toLowerCase(std::string_view text) {
    return mapCharacters(text, g_unichar_tolower);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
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
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
