// When a worn module lets the pilot down. Below its reliable integrity a module may fail; whether it does is a draw
// from 0 to 1 that the caller makes only then, and a failure comes when the draw lands above the integrity's share.
#pragma once

namespace Reliability {

/// The deep-space drive may fail at the end of a charge.
bool DriveMayFail(double integrityShare);
/// Thrusters that are firing may cut out.
bool ThrustersMayFail(double integrityShare);
bool Fails(double integrityShare, double drawn);

/// A shield generator may waste any charge: it works when the draw lands below its integrity's share.
bool ShieldChargeWorks(double integrityShare, double drawn);
/// A broken shield, charged at its slower rate, stands again once above half its whole.
bool ShieldStandsAgain(double shield, double shieldMax);

}  // namespace Reliability
