/*
 * Converts between milliseconds, whole seconds, UTC calendar fields and clock text.
 */
#include "rules/career/Date.h"

#include <fmt/format.h>

using namespace std::chrono;

Date DateFromMilliseconds(double sinceEpoch) {
    // Rounds down, also before the epoch: 1,999 ms becomes 1 s and -1 ms becomes -1 s.
    return Date(floor<seconds>(duration<double, std::milli>(sinceEpoch)));
}

DateFields UtcFields(Date date) {
    return Clock::utcDate(duration<double, std::milli>(date.time_since_epoch()).count());
}

std::string ClockText(seconds span) {
    const hh_mm_ss parts(span);
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}
