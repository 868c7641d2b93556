// What the rules read of the running world. `Universe` keeps it up to date, and inherits it.
#pragma once

#include <cstdint>
#include <string>

struct WorldState {
    inline static int mainStoryID = -1;            ///< The main story's step, as of this frame.
    inline static std::uint32_t movementSeed = 0;  ///< Seeds the mission boards; changes only in hyperspace.
    inline static bool isReload = false;           ///< True while another save is being put into the world.
    inline static std::string currSystemName;
};
