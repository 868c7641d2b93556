// Conversions between reals, whole numbers and text that are defined for every input and the same in every locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 2 * kPi;

namespace detail {
uint32_t wrapHugeReal(double value);
}

/// Cuts toward zero and wraps at 32 bits. NaN and the infinities give 0.
inline uint32_t toUint(double value) {
    constexpr double kFitsIn64Bits = 9e18;
    if (value > -kFitsIn64Bits && value < kFitsIn64Bits) return static_cast<uint32_t>(static_cast<int64_t>(value));
    return detail::wrapHugeReal(value);
}

/// As `toUint`, read as a signed number.
inline int32_t toInt(double value) {
    return static_cast<int32_t>(toUint(value));
}

/// The nearest whole number; halves go up, so -2.5 gives -2.
double roundHalfUp(double value);

/// The shortest text that reads back as `value`: "3", "0.1", "NaN", "-Infinity". Negative zero gives "0".
std::string numberText(double value);

/// Reads a decimal or "0x" number, with blanks around it. Empty text gives 0, anything else NaN.
double parseNumber(std::string_view text);
