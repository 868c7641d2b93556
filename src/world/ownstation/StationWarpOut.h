// The fifteen seconds in which the own station charges its drive, shrinks and leaves the current system.
// `OwnStationManger` owns it.
#pragma once

#include "engine/core/Ref.h"

class StationBase;

class StationWarpOut {
public:
    /// The own station is expected to be the system's only one; if it is not, the stations go at once.
    void Begin();
    void Update(double dt);
    /// The system is gone, and the station with it.
    void Cancel();

private:
    void Finish();

    Ref<StationBase> stationlink;  ///< Set while it runs.
    double warpStationTimer = 0;
    double stationScaleBase = 0;
};
