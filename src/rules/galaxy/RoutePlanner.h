// Finds a route by always jumping to the star in reach that gains the most towards the destination. It looks only at
// the cells along the straight line, and does not turn back from a dead end.
#pragma once

#include <vector>

#include "rules/galaxy/RoutePoint.h"

struct MapCell {
    int x = 0;
    int y = 0;

    bool operator==(const MapCell&) const = default;
};

/// How far a ship jumps, in map pixels.
struct JumpReach {
    double range = 0;
    double firstHop = 0;  ///< From the start to a star on the way.
    double direct = 0;    ///< From the start straight to the destination.
};

/// New points from `from` towards `to`. The route stops short at a dead end or after 100 jumps. Reseeds `Rndm`.
Route PlanRoute(const RoutePoint& from, const RoutePoint& to, const JumpReach& reach);

/// The cells from one cell to another, both included; a line of more than 99 cells ends early.
std::vector<MapCell> GetRouteLine(MapCell from, MapCell to);
