#include "engine/core/Checksum.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

// Odd constants with well-spread bits; multiplying by one is undone by its inverse, so no step loses a changed bit.
constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
constexpr std::uint64_t kMix = 0xD6E8FEB86659FD93;
constexpr std::uint64_t kFinal = 0xBF58476D1CE4E5B9;
constexpr std::size_t kWord = sizeof(std::uint64_t);

std::uint64_t wordAt(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, kWord);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

/// Every bit of the result depends on every bit of `value`.
std::uint64_t avalanche(std::uint64_t value) {
    value = (value ^ value >> 31) * kFinal;
    value = (value ^ value >> 27) * kMix;
    return value ^ value >> 33;
}

}  // namespace

// Four independent lanes keep the processor's multipliers busy, so that files are summed about as fast as they are
// read. They are worked on as locals: the bytes could otherwise be taken to overlap them, and each block would reload
// them.
void Checksum::stir(const char* blocks, std::size_t count) {
    std::uint64_t a = lanes_[0], b = lanes_[1], c = lanes_[2], d = lanes_[3];
    const auto mixed = [](std::uint64_t lane, const char* word) {
        const std::uint64_t product = ((lane ^ wordAt(word)) + kSpread) * kMix;
        return product ^ product >> 29;
    };
    for (const char* end = blocks + count * kBlock; blocks < end; blocks += kBlock) {
        a = mixed(a, blocks);
        b = mixed(b, blocks + kWord);
        c = mixed(c, blocks + 2 * kWord);
        d = mixed(d, blocks + 3 * kWord);
    }
    lanes_[0] = a, lanes_[1] = b, lanes_[2] = c, lanes_[3] = d;
}

void Checksum::add(std::string_view bytes) {
    // An empty piece may point nowhere, which no copy may be handed even for no bytes.
    if (bytes.empty()) return;
    length_ += bytes.size();
    if (pendingLength_ > 0) {
        const std::size_t taken = std::min(kBlock - pendingLength_, bytes.size());
        std::memcpy(pending_ + pendingLength_, bytes.data(), taken);
        pendingLength_ += taken;
        bytes.remove_prefix(taken);
        if (pendingLength_ < kBlock) return;
        stir(pending_, 1);
        pendingLength_ = 0;
    }
    const std::size_t blocks = bytes.size() / kBlock;
    stir(bytes.data(), blocks);
    bytes.remove_prefix(blocks * kBlock);
    if (!bytes.empty()) std::memcpy(pending_, bytes.data(), bytes.size());
    pendingLength_ = bytes.size();
}

std::uint64_t Checksum::value() const {
    // The last block, padded with zeros; the length, stirred in at the end, tells a file from itself with zeros added.
    Checksum last = *this;
    std::memset(last.pending_ + pendingLength_, 0, kBlock - pendingLength_);
    last.stir(last.pending_, 1);
    std::uint64_t sum = length_;
    for (const std::uint64_t lane : last.lanes_) sum = avalanche(sum ^ lane) + kSpread;
    return avalanche(sum);
}

std::uint64_t checksumOf(std::string_view bytes) {
    Checksum sum;
    sum.add(bytes);
    return sum.value();
}

std::string checksumText(std::uint64_t checksum) {
    return fmt::format("{:016x}", checksum);
}

}  // namespace engine
