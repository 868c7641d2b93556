#include "engine/core/Checksum.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

namespace engine {
namespace {

// Odd constants with well-spread bits; multiplying by one is undone by its inverse, so no step loses a changed bit.
constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
constexpr std::uint64_t kMix = 0xD6E8FEB86659FD93;
constexpr std::uint64_t kFinal = 0xBF58476D1CE4E5B9;
/// Four independent lanes keep the processor's multipliers busy, so that the installed files are read at memory speed.
constexpr std::size_t kLanes = 4;
constexpr std::size_t kWord = sizeof(std::uint64_t);

std::uint64_t wordAt(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, kWord);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

std::uint64_t stirred(std::uint64_t lane, std::uint64_t word) {
    lane = (lane ^ word) * kMix;
    return lane ^ lane >> 29;
}

/// Every bit of the result depends on every bit of `value`.
std::uint64_t avalanche(std::uint64_t value) {
    value = (value ^ value >> 31) * kFinal;
    value = (value ^ value >> 27) * kMix;
    return value ^ value >> 33;
}

}  // namespace

std::uint64_t checksumOf(std::string_view bytes) {
    std::uint64_t lanes[kLanes] = {kSpread, kSpread * 2, kSpread * 3, kSpread * 4};
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= kLanes * kWord; left -= kLanes * kWord, at += kLanes * kWord) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = stirred(lanes[lane], wordAt(at + lane * kWord));
    }
    // The tail, padded with zeros; the length, stirred in at the end, tells a file from itself with zeros added.
    char tail[kLanes * kWord] = {};
    if (left > 0) std::memcpy(tail, at, left);
    for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = stirred(lanes[lane], wordAt(tail + lane * kWord));
    std::uint64_t sum = bytes.size();
    for (const std::uint64_t lane : lanes) sum = avalanche(sum ^ lane) + kSpread;
    return avalanche(sum);
}

std::string checksumText(std::uint64_t checksum) {
    return fmt::format("{:016x}", checksum);
}

}  // namespace engine
