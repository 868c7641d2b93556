/*
 * Formats sums with thousands separators and pads digit strings, working on plain text.
 */
#include "rules/common/StringSupport.h"

namespace StringSupport {

std::string PriceAddDots(std::int64_t value, std::string_view suffix) {
    constexpr std::size_t kGroup = 3;
    std::string sum = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Going from the right keeps earlier positions valid: 1234567 gets commas at 4, then 1. The
    // strict comparison leaves -123 as it is.
    for (std::size_t at = sum.size(); at > firstDigit + kGroup; at -= kGroup) sum.insert(at - kGroup, 1, ',');
    return sum.append(suffix);
}

std::string zeroPad(std::string digits, int width) {
    if (std::ssize(digits) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace StringSupport
