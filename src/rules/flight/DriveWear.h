// What stopping a charge and jumping cost the deep-space drive, in points of its integrity.
#pragma once

namespace DriveWear {

/// An emergency stop at speed wears away a share of the drive's whole, down to nothing.
double AfterEmergencyStop(double integrity, double integrityMax);

/// Whether a jump strains the drive: one on an overcharge, or over a leg longer than the ship's plain range.
bool JumpStrains(bool overcharged, double leg, double plainRange);
/// A strained jump wears away the same share, but never destroys the drive: it is left with a point instead.
double AfterStrainedJump(double integrity, double integrityMax);

}  // namespace DriveWear
