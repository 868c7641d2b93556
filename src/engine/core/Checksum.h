// A quick 64-bit checksum of a file's bytes, to tell a damaged or cut file from the one that was shipped. It is no
// guard against someone who sets out to forge a file, only against a failed copy, a full disk or a stray edit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Takes the bytes piece by piece, so that a file is summed as it is read: the pieces may be of any length, and the
/// same bytes give the same checksum on every machine, however they are cut.
class Checksum {
public:
    void add(std::string_view bytes);
    std::uint64_t value() const;

private:
    static constexpr std::size_t kLanes = 4;
    static constexpr std::size_t kBlock = kLanes * sizeof(std::uint64_t);

    void stir(const char* blocks, std::size_t count);

    std::uint64_t lanes_[kLanes] = {1, 2, 3, 4};
    char pending_[kBlock] = {};
    std::size_t pendingLength_ = 0;
    std::uint64_t length_ = 0;
};

std::uint64_t checksumOf(std::string_view bytes);

/// As 16 lower-case hexadecimal digits.
std::string checksumText(std::uint64_t checksum);

}  // namespace engine
