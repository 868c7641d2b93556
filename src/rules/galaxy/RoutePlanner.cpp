/*
 * Builds a route point by point: each round first tries the destination, then asks a moving window
 * for the stars near the straight line and takes the one that gains the most ground. The line is
 * worked out once, and the window holds the listings for up to ten of its cells at a time. The
 * chosen star is a pointer into the window, so it has to be copied into the route before the
 * window is asked again.
 */
#include "rules/galaxy/RoutePlanner.h"

#include <algorithm>
#include <cmath>

#include "rules/common/MathE.h"
#include "rules/galaxy/GalaxyMap.h"

namespace {

constexpr int kMostLineSteps = 98;
constexpr size_t kMostJumps = 100;
constexpr size_t kWindowCells = 10;
/// The window moves on when the route comes closer than this many cells to its end.
constexpr int kWindowLead = 3;

int SquaredDistance(MapCell a, MapCell b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

MapCell CellOf(const RoutePoint& point) {
    return {point.secX, point.secY};
}

double Bearing(const RoutePoint& from, double pixelX, double pixelY) {
    return MathE::CalcAngle(from.secXf, pixelX, from.secYf, pixelY);
}

/// The stars along a stretch of the line, which moves on with the route.
class Window {
public:
    explicit Window(std::vector<MapCell> cells) : line(std::move(cells)), cursor(line.front()) {}

    const std::vector<MarkerInfo>& StarsAhead(MapCell position) {
        // The cursor starts on the line's first cell, where the route starts too, so the first
        // call loads a stretch.
        if (SquaredDistance(position, cursor) < kWindowLead * kWindowLead) MoveTo(position);
        return stars;
    }

private:
    /// Begins just before the route's end, so that no star within a jump of it is left behind.
    void MoveTo(MapCell position) {
        const auto nearest =
            std::ranges::min_element(line, {}, [&](MapCell cell) { return SquaredDistance(cell, position); });
        // The step back from index 0 gives -1, which the signed comparison raises to 0.
        const size_t first = std::max<ptrdiff_t>(nearest - line.begin() - 1, 0);
        if (first == start) return;
        start = first;

        stars.clear();
        std::vector<MapCell> gathered;
        for (size_t i = first; i < std::min(first + kWindowCells, line.size()); ++i) {
            cursor = line[i];
            const auto [x, y] = cursor;
            // A star may lie past the right edge of its own cell, so neighbours with lower
            // coordinates are listed too. Successive cells of the line share some of these, and
            // `gathered` keeps their stars from being listed twice.
            for (const MapCell cell : {MapCell{x - 1, y - 1}, MapCell{x - 1, y}, MapCell{x, y - 1}, cursor}) {
                if (std::ranges::find(gathered, cell) != gathered.end()) continue;
                gathered.push_back(cell);
                std::ranges::move(GalaxyMap::GetStars(cell.x, cell.y), std::back_inserter(stars));
            }
        }
    }

    const std::vector<MapCell> line;
    MapCell cursor;  ///< The stretch's last cell.
    // Empty until the first load, so that a stretch beginning at index 0 is not taken for one
    // already loaded.
    std::optional<size_t> start;
    std::vector<MarkerInfo> stars;
};

const MarkerInfo* BestHop(const Route& route, const RoutePoint& destination, double reach,
                          const std::vector<MarkerInfo>& candidates) {
    const RoutePoint& last = *route.back();
    const double heading = Bearing(last, destination.secXf, destination.secYf);
    const MarkerInfo* best = nullptr;
    double bestGain = 0;
    for (const MarkerInfo& star : candidates) {
        const double distance = last.DistanceTo(star.x_pixel, star.y_pixel);
        if (distance > reach) continue;
        // The part of the jump that points at the destination: 10 pixels at 60 degrees off the
        // heading gain 5, so a star 6 pixels straight ahead wins. Sideways and backward jumps gain
        // nothing above 0 and are not taken.
        const double gain = distance * std::cos(Bearing(last, star.x_pixel, star.y_pixel) - heading);
        const auto isThisStar = [&](const Ref<RoutePoint>& point) { return point->IsAt(star.x_pixel, star.y_pixel); };
        if (gain > bestGain && std::ranges::none_of(route, isThisStar)) {
            bestGain = gain;
            best = &star;
        }
    }
    return best;
}

}  // namespace

Route PlanRoute(const RoutePoint& from, const RoutePoint& to, const JumpReach& reach) {
    Route route{from.Clone()};
    Window window(GetRouteLine(CellOf(from), CellOf(to)));
    while (true) {
        const bool firstJump = route.size() == 1;
        if (route.back()->DistanceTo(to) <= (firstJump ? reach.direct : reach.range)) {
            route.push_back(to.Clone());
            return route;
        }
        const std::vector<MarkerInfo>& candidates = window.StarsAhead(CellOf(*route.back()));
        const MarkerInfo* hop = BestHop(route, to, firstJump ? reach.firstHop : reach.range, candidates);
        // The start is a point too, so 101 points are 100 jumps. The destination is tested before
        // this and can still be added as one more.
        if (!hop || route.size() > kMostJumps) return route;
        route.push_back(makeRef<RoutePoint>(*hop));
    }
}

std::vector<MapCell> GetRouteLine(MapCell from, MapCell to) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;

    std::vector<MapCell> line;
    MapCell cell = from;
    // From (0, 0) to (3, 1) the error starts at 2 and the cells are (0, 0), (1, 0), (2, 1) and (3,
    // 1); the second step moves in x and y at once.
    for (int step = 0, error = dx - dy; step < kMostLineSteps; ++step) {
        line.push_back(cell);
        if (cell == to) break;
        const int doubledError = 2 * error;
        if (doubledError > -dy) {
            error -= dy;
            cell.x += stepX;
            if (cell == to) {
                line.push_back(cell);
                break;
            }
        }
        if (doubledError < dx) {
            error += dx;
            cell.y += stepY;
        }
    }
    return line;
}
