// What life support spends while it keeps the crew alive: a second of air each second, and more from a leaking module.
#pragma once

namespace AirSupply {

/// A module below this share of its integrity may leak.
inline constexpr double kAirtight = 0.8;
bool MayLeak(double integrityShare);
/// A module that may leak does so when the draw, from 0 to 1, lands above its integrity's share.
bool Leaks(double integrityShare, double drawn);

/// Seconds of air that one second costs.
int AirSpent(bool leaking);

}  // namespace AirSupply
