// A station in flight, owned by `StationsManager`. A tap on it sends `STATION_SELECTED`.
#pragma once

#include "world/GameObject.h"

class StationBase : public GameObject {
public:
    StationBase();

    int stationID = -1;  ///< Index in `StationsManager::stations`.
    int planetID = -1;   ///< Index of the system object that it sits at; 0 when it sits at none.
};
