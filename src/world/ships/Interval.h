// Paces work that runs less often than every frame. The remainder carries over, so the rate holds at any frame rate.
#pragma once

#include <cmath>

class Interval {
public:
    explicit Interval(double seconds, double headStart = 0) : period(seconds), elapsed(headStart) {}

    /// Adds `dt` and tells whether a period has been completed.
    bool Passes(double dt) {
        elapsed += dt;
        if (elapsed <= period) return false;
        elapsed = std::fmod(elapsed, period);
        return true;
    }

private:
    double period;
    double elapsed;
};
