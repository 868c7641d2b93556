// Helpers for UTF-8 text. Lengths and cuts count characters; a malformed byte counts as one character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

size_t utf8Length(std::string_view text);

/// Up to `count` characters from character `start` on; empty when `start` lies past the end.
std::string utf8Substr(std::string_view text, size_t start, size_t count = std::string::npos);

/// Malformed bytes decode as U+FFFD.
std::u32string utf8Decode(std::string_view text);
std::string utf8Encode(std::u32string_view characters);

/// The text as a terminal shows it faithfully, on one line and in its own order: control characters (C0, DEL and C1),
/// the marks that reorder the text around them (U+061C, U+200E, U+200F, U+202A to U+202E and U+2066 to U+2069) and
/// malformed bytes become escapes that show as what they are: "\n", "\t", "\x1b", "\u202e", "\xff". A character
/// below U+0080 or a malformed byte is given as its byte, any other as its code.
std::string escapedControls(std::string_view text);

std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

/// Every piece between separators, empty ones included: "a;;b;" gives four.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view trimmed(std::string_view text);

inline bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}
