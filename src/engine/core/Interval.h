// For work that is due every so often, counted in frame times.
#pragma once

#include <cmath>

/// Adds `dt` to the timer and says whether an interval is over; the timer keeps the remainder.
inline bool intervalPassed(double& timer, double dt, double interval) {
    timer += dt;
    if (timer <= interval) return false;
    timer = std::fmod(timer, interval);
    return true;
}
