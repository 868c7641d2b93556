// A quick 64-bit checksum of a file's bytes, to tell a damaged or cut file from the one that was shipped. It is no
// guard against someone who sets out to forge a file, only against a failed copy, a full disk or a stray edit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The same on every machine, for the same bytes.
std::uint64_t checksumOf(std::string_view bytes);

/// As 16 lower-case hexadecimal digits.
std::string checksumText(std::uint64_t checksum);

}  // namespace engine
