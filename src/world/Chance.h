// Draws from the unseeded random source, for looks and luck that need not repeat. Never for generated content.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"

inline double RandomBetween(double low, double high) {
    return low + (high - low) * unseededRandom();
}

/// Up to half of `width` either side of 0.
inline double RandomSpread(double width) {
    return (unseededRandom() - 0.5) * width;
}

inline double RandomAngle() {
    return kTwoPi * unseededRandom();
}

inline bool RandomChance(double probability) {
    return unseededRandom() < probability;
}
