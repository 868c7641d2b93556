// Where in the galaxy the player is.
#pragma once

#include "rules/galaxy/GalaxyFrame.h"

namespace engine {
class ByteArray;
}

struct PlayerInfo {
    double secXf = GalaxyFrame::startX;  ///< The current system in map pixels; a new game starts at Sol.
    double secYf = GalaxyFrame::startY;
    /// Off while the ship overheats and while a loaded game enters its system. Not stored.
    bool canSave = true;

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};
