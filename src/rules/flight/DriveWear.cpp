/*
 * Plain arithmetic on the drive's integrity: both kinds of wear take a hundredth of the maximum,
 * not of what is left, so each one costs the same however worn the drive is.
 */
#include "rules/flight/DriveWear.h"

#include <algorithm>

namespace DriveWear {

namespace {

constexpr double kWearShare = 0.01;
constexpr double kLeftAfterStrain = 1;

}  // namespace

double AfterEmergencyStop(double integrity, double integrityMax) {
    return std::max(integrity - integrityMax * kWearShare, 0.0);
}

bool JumpStrains(bool overcharged, double leg, double plainRange) {
    // Negating the comparison makes a NaN leg or range count as a strain.
    return overcharged || !(leg <= plainRange);
}

double AfterStrainedJump(double integrity, double integrityMax) {
    const double left = integrity - integrityMax * kWearShare;
    return left < 0 ? kLeftAfterStrain : left;
}

}  // namespace DriveWear
