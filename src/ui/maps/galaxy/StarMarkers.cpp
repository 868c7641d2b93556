#include "ui/maps/galaxy/StarMarkers.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/display/Painter.h"
#include "rules/galaxy/GalaxyMap.h"
#include "ui/maps/galaxy/StarMarker.h"

using namespace engine;

namespace {

constexpr double StarsVisibleZoom = 50;
/// Markers grow with the zoom until they have their size on the screen, in UI units to a unit of their own.
constexpr double kLargestScale = 0.02, kScreenScale = 6, kSelectedScreenScale = 9;
/// Map pixels from the selected star.
constexpr double kNeighbourhood = 0.2;
constexpr double kNeighbourLabelAlpha = 0.4;

bool Holds(const std::vector<int>& cellIds, int id) {
    return std::ranges::find(cellIds, id) != cellIds.end();
}

}  // namespace

StarMarkers::StarMarkers(const GalaxyMap& galaxy) : map(galaxy) {}

StarMarkers::~StarMarkers() = default;

void StarMarkers::DrawStars() {
    std::erase_if(markersStars,
                  [this](const auto& marker) { return !Holds(map.GeneratedSectors, marker->star.secId); });
    for (const MarkerInfo& star : map.starsInView) {
        if (Holds(drawnCells, star.secId)) continue;
        markersStars.push_back(makeRef<StarMarker>(star));
        markersStars.back()->setScale(kLargestScale);
    }
    drawnCells = map.GeneratedSectors;
    removeChildren();
    for (const Ref<StarMarker>& marker : markersStars) addChild(marker);
    UpdateBadges();
}

void StarMarkers::RedrawStars() {
    markersStars.clear();
    drawnCells.clear();
    DrawStars();
}

void StarMarkers::UpdateBadges() {
    for (const Ref<StarMarker>& marker : markersStars) marker->UpdateBadge();
}

void StarMarkers::SetStarsAlphas(double zoom) {
    constexpr double kReach = 2, kFullZoom = 125, kInvisible = 0.02;
    for (const Ref<StarMarker>& marker : markersStars) {
        const double away = std::hypot(marker->x - map.xx, marker->y - map.yy);
        marker->setAlpha((1 - std::sqrt(away / kReach)) * zoom / kFullZoom);
        marker->visible = marker->alpha() > kInvisible;
    }
}

/// Names go on in a fixed order of importance, and one that would run into a name already placed stays hidden
/// until zooming in sets the two apart.
void StarMarkers::ShowStarLabels(double zoom) {
    if (zoom < StarsVisibleZoom) return;
    struct Candidate {
        StarMarker* marker;
        int rank;
        double away;
    };
    std::vector<Candidate> named;
    bool foundSelected = false;
    for (const Ref<StarMarker>& marker : markersStars) {
        const double away = map.PointSelected->DistanceTo(marker->x, marker->y);
        const bool selected = away == 0 && !std::exchange(foundSelected, true);
        marker->setScale(std::min(kLargestScale, (selected ? kSelectedScreenScale : kScreenScale) / zoom));
        marker->SetLabelAlpha(0);
        if (selected || away < kNeighbourhood) named.push_back({marker.get(), selected ? 0 : RankOf(*marker), away});
    }
    std::ranges::sort(named, [](const Candidate& one, const Candidate& other) {
        return std::tie(one.rank, one.away) < std::tie(other.rank, other.away);
    });

    // Apart by a unit on the screen, so that two names never touch.
    const double gap = 0.5 / zoom;
    std::vector<Rect> placed;
    for (const Candidate& candidate : named) {
        const Rect bounds = candidate.marker->LabelBounds().inflated(gap);
        const bool clear =
            std::ranges::none_of(placed, [&bounds](const Rect& other) { return !bounds.intersected(other).empty(); });
        if (!clear) continue;
        placed.push_back(bounds);
        candidate.marker->SetLabelAlpha(candidate.rank == 0 ? 1 : kNeighbourLabelAlpha);
    }
}

/// After the selected star: the player's own system, the stops of the route, systems with stations, then the
/// catalogue's stars before generated ones.
int StarMarkers::RankOf(const StarMarker& marker) const {
    const auto at = [&marker](const Ref<RoutePoint>& point) { return point && point->IsAt(marker.x, marker.y); };
    if (at(map.PointCurrent)) return 1;
    if (std::ranges::any_of(map.route, at)) return 2;
    if (marker.star.hasStations()) return 3;
    return marker.star.realStar ? 4 : 5;
}

void StarMarkers::paint(Painter& painter) {
    for (size_t layer = 0; layer < StarMarker::kLayers; ++layer) {
        for (const Ref<StarMarker>& marker : markersStars) {
            DisplayObject* part = marker->visible ? marker->layers()[layer] : nullptr;
            if (part && part->visible) painter.paint(*part, marker->transform() * part->transform(), marker->alpha());
        }
    }
}
