// A station built from the picture of its model: three arms around a hub, or one piece.
#pragma once

#include "rules/galaxy/StationType.h"
#include "world/stations/StationBase.h"

class StationOrbital : public StationBase {
public:
    explicit StationOrbital(const StationType* model);

    const StationType* const type;
};
