// The player's hold: how much it takes, and what may be thrown out of it.
#pragma once

#include <string_view>

namespace Hold {

/// 0 while the player has no ship.
int Capacity();

/// The units of those goods that the story does not let the player lose: what its latest delivery needs.
int StoryUnits(std::string_view goodsKey);

/// Takes all other units of those goods out of the hold, and returns how many. The caller puts them into space.
int Jettison(std::string_view goodsKey);

}  // namespace Hold
