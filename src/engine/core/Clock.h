// The run's clocks and its unseeded random source. All game code reads them here, so that a test can fix them.
#pragma once

#include <cstdint>

/// A moment split into calendar fields. Months count from 0, days from 1, weekdays from 0 (Sunday).
struct DateFields {
    int year = 1970;
    int month = 0;
    int day = 1;
    int weekday = 4;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

namespace Clock {

/// Milliseconds since the run began.
double milliseconds();

/// Milliseconds since 1970, UTC.
double wallMilliseconds();

DateFields utcDate(double wallMilliseconds);
DateFields localDate(double wallMilliseconds);

/// Stops both clocks, the wall clock at the given moment. From then on only `advance` moves them.
void freeze(double wallMilliseconds);
void advance(double milliseconds);

}  // namespace Clock

/// A number in [0, 1) that need not repeat from run to run. Main thread only.
double unseededRandom();

/// Makes `unseededRandom` repeatable.
void fixUnseededRandom(uint64_t seed);
/// Where `unseededRandom` stands: given to `fixUnseededRandom`, it goes on from there.
uint64_t unseededRandomState();
