/*
 * Supplies time, calendar fields and random numbers from state shared by the whole run. While
 * `frozen` holds a value, both clocks read from it and not from the system; without it,
 * `Clock::advance` does nothing.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <random>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct FrozenTime {
    double wallAtStart = 0;
    double elapsed = 0;
};

const auto runStart = std::chrono::steady_clock::now();
std::optional<FrozenTime> frozen;
uint64_t randomState = std::random_device{}();

DateFields splitDate(double wallMilliseconds, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    // Stored times are outside input; this keeps any of them within what the calendar functions take.
    constexpr double kFarthestSecond = 8.64e12;
    // Rounding down puts times before 1970 in the right second: -1 ms becomes second -1, 23:59:59
    // UTC on 31 December 1969. NaN is replaced first, because the clamp would let it through to
    // the integer cast.
    const double second = std::isnan(wallMilliseconds) ? 0 : std::floor(wallMilliseconds / 1000);
    const auto time = static_cast<std::time_t>(std::clamp(second, -kFarthestSecond, kFarthestSecond));
    std::tm tm{};
    convert(&time, &tm);
    return {tm.tm_year + 1900, tm.tm_mon, tm.tm_mday, tm.tm_wday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace

double Clock::milliseconds() {
    return frozen ? frozen->elapsed : Milliseconds(std::chrono::steady_clock::now() - runStart).count();
}

double Clock::wallMilliseconds() {
    if (frozen) return std::floor(frozen->wallAtStart + frozen->elapsed);
    return std::floor(Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

DateFields Clock::utcDate(double wallMilliseconds) {
    return splitDate(wallMilliseconds, gmtime_r);
}

DateFields Clock::localDate(double wallMilliseconds) {
    return splitDate(wallMilliseconds, localtime_r);
}

void Clock::freeze(double wallMilliseconds) {
    frozen = FrozenTime{wallMilliseconds, 0};
}

void Clock::advance(double milliseconds) {
    if (frozen) frozen->elapsed += milliseconds;
}

double unseededRandom() {
    // The state moves by a fixed step and the mixing works on a copy, so this one number is enough
    // to resume the sequence.
    uint64_t bits = randomState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // The top 53 bits fit a double exactly, and the largest result is 1 - 2^-53, so 1 itself never
    // comes up.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

void fixUnseededRandom(uint64_t seed) {
    randomState = seed;
}

uint64_t unseededRandomState() {
    return randomState;
}
