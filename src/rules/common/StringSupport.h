// Writing sums and padded numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace StringSupport {

/// `value` with "," between groups of three digits, followed directly by `suffix`: "20,000 CR".
std::string PriceAddDots(std::int64_t value, std::string_view suffix);
/// `digits` with zeros put in front up to `width`.
std::string zeroPad(std::string digits, int width);

}  // namespace StringSupport
