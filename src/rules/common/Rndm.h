// The one seeded generator behind all generated content: a table of 200,000 values per seed, walked by a pointer.
//
// Every draw takes exactly one entry, and the order of draws after a seeding is the content of the galaxy. C++ does not
// order arguments or operands, so write one draw per statement.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>

class Rndm {
public:
    static std::uint32_t seed() { return _seed; }
    /// A new seed starts at the table's beginning; the current seed written again keeps the pointer.
    static void setSeed(std::uint32_t seed);
    /// `setSeed`, then `reset`: how nearly every generator begins.
    static void reseed(std::uint32_t seed);
    static void reset() { _pointer = 0; }

    /// The index of the entry read last.
    static std::uint32_t pointer() { return _pointer; }
    static void setPointer(std::uint32_t pointer) { _pointer = pointer; }

    /// A real strictly between 0 and 1.
    static double random();
    static double float_(double from, double to);
    static double float_(double to) { return float_(0, to); }
    /// A whole number in [from, to); `from` when the two are equal.
    static int integer(double from, double to);
    static int integer(double to) { return integer(0, to); }
    /// A whole number in [0, 4294967292].
    static std::uint32_t u_integer();
    /// What the `ahead`-th `integer(from, to)` from here gives (1 for the next), without drawing it. Threads may ask at
    /// once, so that draws of a fixed order can be spread over them; `skip` then moves on past what they took.
    static int integerAhead(std::uint64_t ahead, double from, double to);
    /// Moves on as if `draws` had been drawn.
    static void skip(std::uint64_t draws);
    static bool boolean(double chance = 0.5) { return random() < chance; }
    static int sign(double chance = 0.5) { return boolean(chance) ? 1 : -1; }
    static int bit(double chance = 0.5) { return boolean(chance) ? 1 : 0; }

    /// The element at `integer(0, size)`. Throws for an empty list.
    template <class List>
    static auto pick(const List& list) {
        const int index = integer(static_cast<double>(std::size(list)));
        if (std::empty(list)) throw std::out_of_range("There is nothing to pick from");
        return *std::next(std::begin(list), index);
    }

private:
    inline static std::uint32_t _seed = 0;
    inline static std::uint32_t _pointer = 0;
};
