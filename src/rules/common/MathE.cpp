#include "rules/common/MathE.h"

#include <cmath>

#include "engine/core/Numbers.h"

namespace MathE {
namespace {

double IntoOneTurn(double angle) {
    if (angle >= 0 && angle <= kTwoPi) return angle;
    return angle - std::floor(angle / kTwoPi) * kTwoPi;
}

}  // namespace

double TwoAngles(double a, double b) {
    const double difference = IntoOneTurn(a) - IntoOneTurn(b);
    double size = std::fmod(std::abs(difference), kTwoPi);
    if (size > kPi) size = kTwoPi - size;
    const bool positive = (difference >= 0 && difference <= kPi) || difference <= -kPi;
    return positive ? size : -size;
}

double TwoAngles2(double a, double b) {
    return std::abs(TwoAnglesSign(a, b));
}

double TwoAnglesSign(double a, double b) {
    double shortest = b - a;
    for (const double turn : {b - a + kTwoPi, b - a - kTwoPi}) {
        if (std::abs(turn) < std::abs(shortest)) shortest = turn;
    }
    return shortest;
}

double CalcAngle(double x1, double x2, double y1, double y2) {
    // Negating the difference, rather than swapping its terms, gives -0 on a level line and so 2π to the right.
    return kPi - std::atan2(-(y1 - y2), x1 - x2);
}

// Abramowitz and Stegun, formula 7.1.26. Shield strengths depend on its exact values, so std::erf will not do.
double erf(double x) {
    constexpr double p = 0.3275911;
    constexpr double a1 = 0.254829592, a2 = -0.284496736, a3 = 1.421413741, a4 = -1.453152027, a5 = 1.061405429;
    const double t = 1 / (1 + p * std::abs(x));
    const double y = 1 - ((((a5 * t + a4) * t + a3) * t + a2) * t + a1) * t * std::exp(-x * x);
    return x < 0 ? -y : y;
}

}  // namespace MathE
