/*
 * Makes a station answer taps with its `stationID`, read at the tap, so it may be assigned after
 * construction.
 */
#include "world/stations/StationBase.h"

#include "rules/common/Events.h"
#include "world/Taps.h"

StationBase::StationBase() {
    OnSingleTouchEnd(*this, [this] { bus.emit(Events::STATION_SELECTED, int{stationID}); });
}
