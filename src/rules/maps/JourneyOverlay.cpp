/*
 * Collects the cells of the visited systems into `Journey` and switches the overlay on or off.
 * `Show` rebuilds the line from the scan records, without the left-out places, and thins it;
 * `Hide` only clears the flag and leaves the points.
 */
#include "rules/maps/JourneyOverlay.h"

#include "rules/galaxy/GalaxyMap.h"
#include "rules/save/ScanData.h"

using engine::Point;

namespace {

constexpr double kMostPoints = 2900;

/// The story carries the player to these places, which would draw strokes across the whole galaxy.
bool IsLeftOut(uint32_t systemId) {
    constexpr uint32_t kGalacticCentre = GalaxyFrame::GetStarGlobalId(1025, 998, 0);
    const SystemInfo system = GalaxyFrame::GetStarInfoById(systemId);
    return systemId == kGalacticCentre || (system.secX == 1397 && system.secY == 514);
}

std::vector<Point> Thinned(const std::vector<Point>& points) {
    const auto count = static_cast<double>(points.size());
    if (count <= kMostPoints) return points;
    std::vector<Point> kept;
    // The fractional step spreads the kept points evenly: 4350 points give a step of 1.5 and the
    // indices 0, 1, 3, 4 and so on. The last point may be dropped.
    for (double position = 0; position < count; position += count / kMostPoints)
        kept.push_back(points[toUint(position)]);
    return kept;
}

}  // namespace

void JourneyOverlay::Show(const ScanData& scans) {
    std::vector<Point> cells;
    // The order of the records is the order of the line, `Visited` first. Repeated systems are
    // kept.
    for (const auto* records : {&scans.Visited, &scans.FreshData}) {
        for (const VisitedStarSystem& record : *records) {
            if (IsLeftOut(record.systemId)) continue;
            const SystemInfo system = GalaxyFrame::GetStarInfoById(record.systemId);
            cells.push_back({static_cast<double>(system.secX), static_cast<double>(system.secY)});
        }
    }
    Journey = Thinned(cells);
    ShowJourney = true;
    GalaxyMap::zoomOut = true;
}

void JourneyOverlay::Hide() {
    ShowJourney = false;
    GalaxyMap::zoomIn = true;
}
