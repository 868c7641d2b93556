/*
 * Compares integrity shares with fixed thresholds and with draws made by the caller, so the same
 * arguments give the same answer.
 */
#include "rules/ships/Reliability.h"

namespace Reliability {

namespace {

// Integrity shares below which a module may fail.
constexpr double kReliableDrive = 0.9;
constexpr double kReliableThrusters = 0.7;
constexpr double kShieldStandsAbove = 0.5;

}  // namespace

bool DriveMayFail(double integrityShare) {
    return integrityShare < kReliableDrive;
}

bool ThrustersMayFail(double integrityShare) {
    return integrityShare < kReliableThrusters;
}

// At a share of 0.6 a draw of 0.7 fails and 0.6 does not.
bool Fails(double integrityShare, double drawn) {
    return drawn > integrityShare;
}

bool ShieldChargeWorks(double integrityShare, double drawn) {
    return drawn < integrityShare;
}

bool ShieldStandsAgain(double shield, double shieldMax) {
    return shield > shieldMax * kShieldStandsAbove;
}

}  // namespace Reliability
