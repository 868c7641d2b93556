#pragma once

#include <cstddef>
#include <numeric>
#include <vector>

#include "engine/core/Clock.h"

/// An index into `weights`, each as likely as its weight. One unseeded draw.
inline std::size_t WeightedPick(const std::vector<double>& weights) {
    const double mark = unseededRandom() * std::accumulate(weights.begin(), weights.end(), 0.0);
    double sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > mark) return i;
    }
    return 0;
}
