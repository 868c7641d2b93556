#include "rules/common/Rndm.h"

#include <cmath>

#include "engine/core/Numbers.h"

namespace {

constexpr std::uint64_t kTableSize = 200'000;

/// The table is never stored: an entry is a hash of its seed and index, so a change of seed costs nothing.
/// Changing this function changes every star system in every saved game.
std::uint32_t TableEntry(std::uint32_t seed, std::uint32_t index) {
    std::uint64_t bits = ((std::uint64_t{seed} << 32 | index) + 1) * 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

double TableDraw(std::uint32_t seed, std::uint32_t pointer) {
    return (TableEntry(seed, pointer) * 0.999999999999998 + 1e-15) / 4294967295.0;
}

std::uint32_t Advanced(std::uint32_t pointer, std::uint64_t draws) {
    return static_cast<std::uint32_t>((std::uint64_t{pointer} + draws % kTableSize) % kTableSize);
}

}  // namespace

void Rndm::setSeed(std::uint32_t seed) {
    if (seed != _seed) reseed(seed);
}

void Rndm::reseed(std::uint32_t seed) {
    _seed = seed;
    reset();
}

double Rndm::random() {
    _pointer = Advanced(_pointer, 1);
    return TableDraw(_seed, _pointer);
}

double Rndm::float_(double from, double to) {
    return random() * (to - from) + from;
}

int Rndm::integer(double from, double to) {
    return toInt(std::floor(float_(from, to)));
}

int Rndm::integerAhead(std::uint64_t ahead, double from, double to) {
    return toInt(std::floor(TableDraw(_seed, Advanced(_pointer, ahead)) * (to - from) + from));
}

void Rndm::skip(std::uint64_t draws) {
    _pointer = Advanced(_pointer, draws);
}

std::uint32_t Rndm::u_integer() {
    return toUint(integer(-2147483647, 2147483646) + 2147483647.5);
}
