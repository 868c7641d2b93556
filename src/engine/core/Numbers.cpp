/*
 * Converts reals to wrapped integers, to text and back, settling NaN, the infinities, zero and
 * empty text before the general path runs.
 */
#include "engine/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Strings.h"

uint32_t detail::wrapHugeReal(double value) {
    constexpr double kTwoToThe32 = 4294967296.0;
    // The remainder lies within 2^32 of zero, so `toUint` casts it directly and does not come back
    // here; an infinity would give NaN and recurse without end.
    return std::isfinite(value) ? toUint(std::fmod(value, kTwoToThe32)) : 0;
}

double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    char digits[48];
    return {digits, std::to_chars(digits, digits + sizeof digits, value, format).ptr};
}

double parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return 0;
    // `from_chars` accepts neither a leading plus nor a "0x".
    if (text.starts_with('+')) text.remove_prefix(1);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal) text.remove_prefix(2);

    double value = 0;
    const char* end = text.data() + text.size();
    const auto read =
        std::from_chars(text.data(), end, value, hexadecimal ? std::chars_format::hex : std::chars_format::general);
    // Trailing characters and overflow both give NaN: "12px" stops before `end`, "1e999" sets
    // `ec`.
    return read.ec == std::errc{} && read.ptr == end ? value : std::numeric_limits<double>::quiet_NaN();
}
