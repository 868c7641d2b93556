/*
 * Keeps the player's route current: it is planned, extended or shortened by hand, moved on after a
 * jump and dropped when the ship is recalculated. `ServeRouteRequests` turns the view's flags into
 * calls, and hop lengths come from the ship last announced. The front of the list is where the
 * next jump starts, so a jump needs two points.
 */
#include <algorithm>

#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/lang.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/galaxy/RoutePlanner.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"

namespace {

/// A route that stops short with this many points is a useful start and gets no complaint.
constexpr size_t kUsefulRoutePoints = 10;

/// The factor on the range of a jump straight to a chosen star.
double DirectBoost(bool neutronBoost) {
    const int overcharge = ShipInfo::player ? ShipInfo::player->type->baseOvercharge : 1;
    // The larger factor counts, not the product: a `baseOvercharge` of 3 gives at least 3 with or
    // without the neutron boost.
    return std::max<double>(neutronBoost ? ShipInfo::kNeutronFactor : 1, overcharge);
}

}  // namespace

std::optional<double> GalaxyMap::JumpRange() const {
    if (!shipInfo) return std::nullopt;
    return shipInfo->JumpMaxFullFuel / yearsInPixel;
}

double GalaxyMap::ManualReach(const RoutePoint& from) const {
    return JumpRange().value_or(0) * DirectBoost(from.star->IsNeutronStar());
}

void GalaxyMap::ServeRouteRequests() {
    const auto serve = [this](bool& request, void (GalaxyMap::*operation)()) {
        // The exchange must stay first: behind another test, `||` could skip it, and the request
        // would fire once the jump is over.
        if (!std::exchange(request, false) || isJumping() || !ShipInfo::player || !shipInfo) return;
        (this->*operation)();
        routeEdited.emit();
    };
    serve(calcPath, &GalaxyMap::calculatePath);
    serve(addPoint, &GalaxyMap::addNextRoutePoint);
}

void GalaxyMap::calculatePath() {
    route.clear();
    if (PointCurrent->IsAt(PointSelected->secXf, PointSelected->secYf)) return AnnounceRoute();

    const double range = JumpRange().value_or(0);
    // A charge already held stretches the first hop only. With a range of 10, no charge and a
    // `baseOvercharge` of 3, `firstHop` is 10 and `direct` is 30.
    const bool charged = ShipInfo::neutronCharging >= 1;
    route = PlanRoute(*PointCurrent, *PointSelected,
                      {.range = range,
                       .firstHop = charged ? range * ShipInfo::kNeutronFactor : range,
                       .direct = range * DirectBoost(charged)});
    // Stopping short with 9 points brings up the dialog, with 10 it does not. `back()` relies on
    // the planner returning at least one point.
    if (route.back()->name != PointSelected->name && route.size() < kUsefulRoutePoints) {
        bus.emit(Events::SHOW_DIALOG, {DialogText{text("UnableToBuildRouteMSG"), CharacterType::Assistant, 2}});
    }
    AnnounceRoute();
}

void GalaxyMap::addNextRoutePoint() {
    if (route.size() < 2) route = {PointCurrent->Clone()};
    const RoutePoint& last = *route.back();
    if (last.IsAt(PointSelected->secXf, PointSelected->secYf)) return route.pop_back();

    if (last.DistanceTo(*PointSelected) <= ManualReach(last)) {
        route.push_back(PointSelected->Clone());
    } else {
        routePointRefused.emit();
    }
    AnnounceRoute();
}

void GalaxyMap::SetDirectRoute(Ref<RoutePoint> from, Ref<RoutePoint> to) {
    route = {std::move(from), std::move(to)};
}

void GalaxyMap::AnnounceRoute() {
    bus.emit(Events::ROUTE_CHANGED, ROUTE_Data{&route});
}

// The point jumped to becomes both the current system and the new front: A, B, C turns into B, C.
// `at(1)` throws if there is no second point.
void GalaxyMap::OnWarped() {
    PointCurrent = route.at(1);
    route.erase(route.begin());
    // Halving and doubling the zoom makes the view draw everything again.
    zoomOut = zoomIn = true;
    AnnounceRoute();
}

void GalaxyMap::OnShipRecalc() {
    route.clear();
    routeEdited.emit();
    AnnounceRoute();
}
