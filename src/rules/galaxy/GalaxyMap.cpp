/*
 * Keeps the map's focus, the stars in the cells around it and the selected star in step. A move of
 * the focus first relists the stars, then selects the one nearest to the focus; the order matters,
 * because the selection is searched in that list. Signals announce a changed list and each
 * selection. The current point is a separate record, which Init copies from the first selection.
 */
#include "rules/galaxy/GalaxyMap.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "rules/common/Events.h"
#include "rules/common/SystemSafety.h"
#include "rules/galaxy/DataRow.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/ships/ShipInfo.h"

namespace {

/// The stars in view reach this many cells from the corner of the focus cell.
constexpr int kViewReach = 2;

Ref<RoutePoint> Sol() {
    constexpr int kX = GalaxyFrame::startX, kY = GalaxyFrame::startY;
    return makeRef<RoutePoint>(kX, kY, kX, kY, "Sol", PlanetType::StarG_WhiteYellow, 0, nullptr, SystemSafety::High,
                               100);
}

bool Holds(const std::vector<int>& cellIds, int id) {
    return std::ranges::find(cellIds, id) != cellIds.end();
}

}  // namespace

GalaxyMap::GalaxyMap() : PointCurrent(Sol()), PointSelected(Sol()) {
    _instance = this;
}

GalaxyMap::~GalaxyMap() {
    // Another map may have registered itself meanwhile, and its entry must survive.
    if (_instance == this) _instance = nullptr;
}

void GalaxyMap::EnsureCharted() {
    if (!IsCharted())
        Chart(DataAsset("Sectors"), DataAsset("NebulaDB"), DataAsset("MapPointsDB"), engine::assets().path("."));
}

void GalaxyMap::Init(double secXf, double secYf) {
    EnsureCharted();
    subscriptions += bus.on(Events::SHIP_INFO, [this](ShipInfo& info) { shipInfo = &info; });

    xx_float = secXf;
    yy_float = secYf;
    xx = toInt(secXf);
    yy = toInt(secYf);
    ListStarsInView();
    zoomIn = true;
    FindSelection();
    // A clone, because FindSelection overwrites PointSelected in place and would otherwise move
    // the current point too.
    PointCurrent = PointSelected->Clone();

    // The world listens already, so it reads the route before an arrival shortens it.
    subscriptions += bus.on(Events::WARPED, [this] { OnWarped(); });
    bus.emit(Events::MAP_CURRENT_POINT, PointCurrent);
    subscriptions += bus.on(Events::SHIP_RECALC, [this] { OnShipRecalc(); });
}

void GalaxyMap::FocusOn(double pixelX, double pixelY) {
    // A bookmark's coordinates may be NaN.
    const auto inside = [](double pixel) {
        // NaN fails the comparison and gives 2, the lower end. The range 2 to 2046 keeps the
        // window on the grid: focus 2 lists cells 0 to 3, focus 2046 lists 2044 to 2047.
        return pixel > kViewReach ? std::min<double>(pixel, mapSize - kViewReach) : kViewReach;
    };
    xx_float = inside(pixelX);
    yy_float = inside(pixelY);
    xx = toInt(roundHalfUp(xx_float));
    yy = toInt(roundHalfUp(yy_float));
    ListStarsInView();
    FindSelection();
}

void GalaxyMap::MoveToPoint(double pixelX, double pixelY) {
    FocusOn(pixelX, pixelY);
    movedToPoint.emit();
}

void GalaxyMap::SelectStarByName(std::string_view name) {
    const auto star = std::ranges::find(starsInView, name, &MarkerInfo::Name);
    // Only a star already in view can be found; for another name nothing moves.
    if (star != starsInView.end()) MoveToPoint(star->x_pixel, star->y_pixel);
}

double GalaxyMap::distFromSol() const {
    return CellDistanceFromSol(PointSelected->secX, PointSelected->secY);
}

void GalaxyMap::ListStarsInView() {
    std::vector<int> window;
    for (int cellX = xx - kViewReach; cellX < xx + kViewReach; ++cellX) {
        for (int cellY = yy - kViewReach; cellY < yy + kViewReach; ++cellY) {
            window.push_back(GetSectorId(cellX, cellY));
            // Cells already listed keep their stars, so GetStars runs only for cells that came
            // into view.
            if (Holds(GeneratedSectors, window.back())) continue;
            std::ranges::move(GetStars(cellX, cellY), std::back_inserter(starsInView));
        }
    }
    // The cells are gathered in a fixed order, so equal lists mean the same window, with nothing
    // to drop or announce.
    if (window == GeneratedSectors) return;
    std::erase_if(starsInView, [&](const MarkerInfo& star) { return !Holds(window, star.secId); });
    GeneratedSectors = std::move(window);
    starsChanged.emit();
}

void GalaxyMap::FindSelection() {
    const auto nearest = std::ranges::min_element(starsInView, {}, [this](const MarkerInfo& star) {
        const double dx = star.x_pixel - xx_float;
        const double dy = star.y_pixel - yy_float;
        return dx * dx + dy * dy;
    });
    // With no star in view the previous selection stays and no signal goes out.
    if (nearest == starsInView.end()) return;

    // Must be worked out before the selection is overwritten, as it compares with the old
    // position.
    const bool another = !PointSelected->IsAt(nearest->x_pixel, nearest->y_pixel);
    *PointSelected = RoutePoint(*nearest);
    PointSelected->density = DensityAt(nearest->xSec, nearest->ySec);
    starSelected.emit(another);
}
