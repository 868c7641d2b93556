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
