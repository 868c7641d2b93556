/*
 * Decides how much cargo a returning drone unloads and whether it can stow itself.
 */
#include "rules/goods/DroneReturn.h"

#include <algorithm>

namespace DroneReturn {

int GoodsTaken(int freeSpace, bool mustBrake, int load) {
    const int roomForItself = mustBrake ? 0 : 1;
    // With 5 units free and a load of 9, a stowing drone unloads 4; a full hold gives -1, raised
    // to 0.
    return std::clamp(freeSpace - roomForItself, 0, load);
}

std::optional<std::string_view> StowRefusal(int freeSpace, bool mustBrake) {
    const bool hasRoom = freeSpace > 0;
    if (!hasRoom) return "DroneErrorNoSpace";
    if (mustBrake) return "DroneErrorDamaged";
    return std::nullopt;
}

}  // namespace DroneReturn
