#include "ui/maps/galaxy/StarMarkers.h"

#include <algorithm>
#include <cmath>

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

void StarMarkers::ShowStarLabels(double zoom) {
    if (zoom < StarsVisibleZoom) return;
    bool foundSelected = false;
    for (const Ref<StarMarker>& marker : markersStars) {
        const double away = map.PointSelected->DistanceTo(marker->x, marker->y);
        const bool selected = away == 0 && !std::exchange(foundSelected, true);
        marker->SetLabelAlpha(selected ? 1 : away < kNeighbourhood ? kNeighbourLabelAlpha : 0);
        marker->setScale(std::min(kLargestScale, (selected ? kSelectedScreenScale : kScreenScale) / zoom));
    }
}

void StarMarkers::paint(Painter& painter) {
    for (size_t layer = 0; layer < StarMarker::kLayers; ++layer) {
        for (const Ref<StarMarker>& marker : markersStars) {
            DisplayObject* part = marker->visible ? marker->layers()[layer] : nullptr;
            if (part && part->visible) painter.paint(*part, marker->transform() * part->transform(), marker->alpha());
        }
    }
}
