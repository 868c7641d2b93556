/*
 * Decides whether a damaged module leaks and what a second of breathing costs.
 */
#include "rules/ships/AirSupply.h"

namespace AirSupply {

namespace {

constexpr int kSecondsBreathed = 1;
constexpr int kSecondsPerLeak = 2;

}  // namespace

bool MayLeak(double integrityShare) {
    return integrityShare < kAirtight;
}

bool Leaks(double integrityShare, double drawn) {
    // At a share of 0.6, a draw of 0.7 leaks.
    return drawn > integrityShare;
}

int AirSpent(bool leaking) {
    return kSecondsBreathed + (leaking ? kSecondsPerLeak : 0);
}

}  // namespace AirSupply
