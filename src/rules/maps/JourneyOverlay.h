// The line through every system that the player has visited, which the galaxy map draws on request. It is not saved.
#pragma once

#include <vector>

#include "engine/display/Geometry.h"

struct ScanData;

struct JourneyOverlay {
    inline static bool ShowJourney = false;
    /// The systems' cells, in map pixels, as they stood at the last `Show`.
    inline static std::vector<engine::Point> Journey;

    /// Both also ask the map for a zoom step, on which it redraws.
    static void Show(const ScanData& scans);
    static void Hide();
};
