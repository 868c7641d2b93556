// What a cargo drone brings back to the hold it was sent from: the goods it carries, and itself.
#pragma once

#include <optional>
#include <string_view>

namespace DroneReturn {

/// How much of the drone's load the hold takes. A drone that stows itself keeps a unit of room for its own berth;
/// one that must brake at the end does not stow, so it leaves none. What does not fit is set adrift.
int GoodsTaken(int freeSpace, bool mustBrake, int load);

/// Why the drone cannot stow itself: "DroneErrorNoSpace" without room in the hold, "DroneErrorDamaged" when it had to
/// brake at the end. Nothing when it stows.
std::optional<std::string_view> StowRefusal(int freeSpace, bool mustBrake);

}  // namespace DroneReturn
