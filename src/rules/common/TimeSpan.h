// A span of whole milliseconds. Dates are milliseconds since the Unix epoch.
#pragma once

#include <cmath>

#include "engine/core/Numbers.h"

// The factories turn a count into milliseconds. The short-named readers split the span into parts,
// while the total ones give all of it in one unit.
class TimeSpan {
public:
    static constexpr double MILLISECONDS_IN_DAY = 86'400'000;
    static constexpr double MILLISECONDS_IN_HOUR = 3'600'000;
    static constexpr double MILLISECONDS_IN_MINUTE = 60'000;
    static constexpr double MILLISECONDS_IN_SECOND = 1'000;

    // Rounds down, not toward zero: 1.9 becomes 1 and -0.5 becomes -1.
    explicit TimeSpan(double milliseconds = 0) : _total(std::floor(milliseconds)) {}

    // Negative when `end` lies before `start`.
    static TimeSpan fromDates(double start, double end) { return TimeSpan(end - start); }
    static TimeSpan fromMilliseconds(double count) { return TimeSpan(count); }
    static TimeSpan fromSeconds(double count) { return TimeSpan(count * MILLISECONDS_IN_SECOND); }
    static TimeSpan fromMinutes(double count) { return TimeSpan(count * MILLISECONDS_IN_MINUTE); }
    static TimeSpan fromHours(double count) { return TimeSpan(count * MILLISECONDS_IN_HOUR); }
    static TimeSpan fromDays(double count) { return TimeSpan(count * MILLISECONDS_IN_DAY); }

    // The parts of a negative span are negative.
    int days() const { return toInt(totalDays()); }
    // Takes what is left over after whole days: 93,784,000 ms is 26.05 hours, which leaves 2, and
    // the other parts come to 1 day, 3 minutes and 4 seconds.
    int hours() const { return toInt(std::fmod(totalHours(), 24)); }
    int minutes() const { return toInt(std::fmod(totalMinutes(), 60)); }
    int seconds() const { return toInt(std::fmod(totalSeconds(), 60)); }
    int milliseconds() const { return toInt(std::fmod(_total, MILLISECONDS_IN_SECOND)); }

    // Keeps the fraction: 36 hours give 1.5 days.
    double totalDays() const { return _total / MILLISECONDS_IN_DAY; }
    double totalHours() const { return _total / MILLISECONDS_IN_HOUR; }
    double totalMinutes() const { return _total / MILLISECONDS_IN_MINUTE; }
    double totalSeconds() const { return _total / MILLISECONDS_IN_SECOND; }
    double totalMilliseconds() const { return _total; }

    /// The date this long after `date`.
    double add(double date) const { return date + _total; }

private:
    // A double, because a 32-bit count of milliseconds would overflow after about 24 days.
    double _total;
};
