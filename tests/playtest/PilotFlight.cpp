// The pilot at the controls: within a system, on the galaxy map and between the stars.
#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/platform/Engine.h"
#include "playtest/Pilot.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/WorldState.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/PlanetConfig.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/ownstation/OwnStationData.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "ui/maps/galaxy/GalaxyMapView.h"
#include "ui/maps/system/PlanetSystemMap.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"
#include "world/planets/PlanetNew.h"
#include "world/planets/PlanetSputAst.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/stations/Gates.h"
#include "world/stations/StationsManager.h"

using namespace ButtonNames;
using engine::Point;

namespace {

constexpr int kStickFinger = 0, kFireFinger = 1;
constexpr double kStickTravel = 30;
/// In the left pad, below the list of ships.
Point StickRest() {
    return {screen::width / 7.0, screen::height * 0.8};
}

constexpr int kFlightAttempts = 6, kMostDrags = 400;
constexpr double kLongestFlightSeconds = 600, kLongestJumpSeconds = 90, kLongestStopSeconds = 60;
/// World units from a station or a body within which the ship has arrived.
constexpr double kArrivedWithin = 160;

bool IsAt(const RoutePoint& point, Point star) {
    return point.DistanceTo(star.x, star.y) < 1e-6;
}

bool IsJumping() {
    return ShipsManager::jumpOut || ShipsManager::warpOut || ShipsManager::warpIn;
}

}  // namespace

void Pilot::holdStick(double bearing) {
    if (!std::exchange(stickHeld, true)) {
        game.engine().injectFingerDown(kStickFinger, StickRest());
        game.frame();
    }
    game.engine().injectFingerMove(kStickFinger, StickRest() + Polar(bearing, kStickTravel));
}

void Pilot::holdFire() {
    if (!std::exchange(fireHeld, true)) game.engine().injectFingerDown(kFireFinger, game.locate(BUTTON_ACTION_FIRE));
}

void Pilot::releaseStick() {
    if (!std::exchange(stickHeld, false)) return;
    game.engine().injectFingerUp(kStickFinger, StickRest());
    game.frame();
}

void Pilot::releaseFire() {
    if (!std::exchange(fireHeld, false)) return;
    game.engine().injectFingerUp(kFireFinger, game.locate(BUTTON_ACTION_FIRE));
    game.frame();
}

bool Pilot::steer(const std::function<double()>& bearing, const Condition& until, double seconds) {
    const bool done = waitFor(
        [&] {
            if (until()) return true;
            holdStick(bearing());
            return false;
        },
        seconds);
    releaseStick();
    return done;
}

void Pilot::stop() {
    backToFlight();
    releaseFire();
    steer([] { return ship().Heading(); }, [] { return ship().IsManual(); }, 1);
    require(waitFor([] { return ship().speed == 0; }, kLongestStopSeconds), "stop");
}

void Pilot::flyTo(const GameObject& object) {
    const auto arrived = [&] { return GameObject::Distance(ship(), object) <= kArrivedWithin; };
    for (int attempt = 0; !arrived(); ++attempt) {
        require(attempt < kFlightAttempts, "reach " + object.Name);
        disarm();
        select(object);
        useShipMenu(BUTTON_ACTION_AUTOPILOT);
        waitFor([&] { return ship().IsManual() || (ship().speed == 0 && arrived()); }, kLongestFlightSeconds);
    }
    stop();
}

void Pilot::pullMap(Point by) {
    constexpr double kLongestDrag = 250, kDragSeconds = 0.1;
    const Point pull = by * std::min(1.0, kLongestDrag / std::hypot(by.x, by.y));
    const Point from = MapCamera::ScreenCenter() - pull * 0.5;
    listen();
    game.drag(from, from + pull, kDragSeconds);
    game.wait(kDragSeconds);
}

void Pilot::centerMapOn(Point star) {
    const GalaxyMap& map = *GalaxyMap::_instance;
    for (int drags = 0; !IsAt(*map.PointSelected, star); ++drags) {
        require(drags < kMostDrags, "select the star on the map");
        pullMap((Point{map.xx_float, map.yy_float} - star) * GalaxyMapView::_instance->zoom());
    }
}

void Pilot::pickOnSystemMap(const PlanetConfig& body) {
    const SystemProjection& view = PlanetSystemMap::_instance->projection();
    for (int drags = 0; view.DistanceTo({body.x, body.y}) > 1; ++drags) {
        require(drags < kMostDrags, "select the body on the map");
        pullMap((view.Project({body.x, body.y}) + view.pan) * -1);
    }
    press("SystemMapSelect");
}

void Pilot::plotRoute(Point star) {
    backToFlight();
    press(BUTTON_SCREEN_GALAXY_MAP);
    centerMapOn(star);
    press(BUTTON_SCREEN_ACTION_MAP_ROUTE);
    require(GalaxyMap::_instance->route.size() > 1, "plan a route to " + GalaxyMap::_instance->PointSelected->name);
    backToFlight();
}

void Pilot::jump() {
    const Ref<RoutePoint> from = GalaxyMap::_instance->PointCurrent;
    for (int attempt = 0; GalaxyMap::_instance->PointCurrent == from; ++attempt) {
        require(attempt < kFlightAttempts, "jump");
        stop();
        useShipMenu(BUTTON_ACTION_WARP_JUMP);
        waitFor([] { return !IsJumping(); }, kLongestJumpSeconds);
    }
    listen();
}

void Pilot::travelTo(std::string_view system) {
    const RealStar* star = DBs::GetSystem(system);
    require(star != nullptr, "find the system " + std::string(system));
    travelTo(Point{star->x_pixel, star->y_pixel});
}

void Pilot::travelTo(Point star) {
    constexpr int kMostJumps = 200;
    const GalaxyMap& map = *GalaxyMap::_instance;
    for (int jumps = 0; !IsAt(*map.PointCurrent, star); ++jumps) {
        require(jumps < kMostJumps, "reach the end of the route");
        defend();
        refuelIfLow();
        if (map.route.size() < 2 || !IsAt(*map.route.back(), star)) plotRoute(star);
        jump();
    }
}

/// Early, because the next systems may have neither a station nor a star to scoop from. A station also mends a hull
/// that the last fight left weak.
void Pilot::refuelIfLow() {
    constexpr double kReserve = 0.9, kSoundHull = 0.7;
    const ShipInfo& info = *ship().info;
    if (info.Fuel() > info.FuelMax() * kReserve && info.Hull() > info.HullMax * kSoundHull) return;
    // A station's pump is safer than the star's heat. The player's own station has none until its repair bay is built.
    const OwnStationData& own = Game::save->_ownStation;
    std::vector<StationBase*> pumps;
    for (const auto& station : StationsManager::_instance->stations) {
        if (station->Name != own._stationName || own._level_repairStation > 0) pumps.push_back(station.get());
    }
    const auto nearest = std::ranges::min_element(
        pumps, {}, [](const StationBase* station) { return ship().SquaredDistanceTo(*station); });
    if (nearest != pumps.end()) return service((*nearest)->Name);
    if (info.Fuel() > info.FuelMax() * kReserve) return;
    if (info.FuelScoopIndex >= 0 && GalaxyMap::_instance->PointCurrent->star->fuel) scoop();
}

void Pilot::scoop() {
    // World units beyond the rim: where the scoop works at its full rate, and where the star no longer heats.
    constexpr double kScoopingHeight = 360, kCoolHeight = 580;
    constexpr double kTooHot = 90, kCoolEnough = 65, kCreepingSpeed = 2, kFullEnough = 0.98;
    constexpr int kMostPasses = 20;
    std::vector<Ref<PlanetSputAst>> stars;
    for (const auto& body : Universe::getInstance()->planetManager->systemObjects) {
        if (body->type->IsStar() && body->obj) stars.push_back(body->obj);
    }
    require(!stars.empty(), "find a star to scoop from");
    const Ref<PlanetSputAst> star = stars.front();
    // Away from the middle of all the stars, so that leaving one does not bring the ship into another's heat.
    Point middle;
    for (const auto& each : stars) middle = middle + Point{each->x, each->y} * (1.0 / double(stars.size()));
    const auto within = [&](const PlanetSputAst& body, double height) {
        return std::sqrt(ship().SquaredDistanceTo(body)) < std::hypot(height, body.planet->planetSize / 2.0);
    };
    const auto cool = [&] {
        return ship().info->Temperature < kCoolEnough &&
               std::ranges::none_of(stars, [&](const auto& each) { return within(*each, kCoolHeight); });
    };
    const auto full = [] { return ship().info->Fuel() >= ship().info->FuelMax() * kFullEnough; };

    stop();
    for (int pass = 0; !full(); ++pass) {
        require(pass < kMostPasses, "scoop a full tank");
        const auto tooHot = [] { return ship().info->Temperature > kTooHot; };
        creep([&] { return ship().AngleTo(*star); }, [&] { return within(*star, kScoopingHeight) || tooHot(); },
              kCreepingSpeed);
        // Some stars burn a ship long before it is close enough to scoop: the pilot does without.
        const bool hotFromAfar = !within(*star, kScoopingHeight);
        if (!hotFromAfar) waitFor([&] { return full() || tooHot(); }, kLongestFlightSeconds);
        creep([&] { return std::atan2(ship().y - middle.y, ship().x - middle.x); }, cool, kCreepingSpeed);
        if (hotFromAfar) return;
    }
}

void Pilot::creep(const std::function<double()>& bearing, const Condition& until, double speed) {
    // A star's pull may carry the ship off its way faster than the limit: then it fights back at any speed.
    const auto advance = [&] {
        if (until()) return true;
        const double drift = std::abs(std::remainder(std::atan2(ship().speedY, ship().speedX) - bearing(), kTwoPi));
        ship().speed<speed || drift> kPi / 4 ? holdStick(bearing()) : releaseStick();
        return false;
    };
    require(waitFor(advance, kLongestFlightSeconds), "get there by hand");
    stop();
}

void Pilot::passGate() {
    constexpr double kRunUp = 1500, kLookAhead = 300, kLeadFrames = 60, kPassingShare = 0.5, kLongestRunSeconds = 120;
    require(StationsManager::_instance->gate != nullptr, "find a gate");
    const Ref<Gates> gate = StationsManager::_instance->gate;
    const std::string from = WorldState::currSystemName;
    // The gate stands on the line from the star to its partner, and takes ships that fly fast along that line.
    const double outward = std::atan2(gate->y, gate->x);
    const Point axis{std::cos(outward), std::sin(outward)}, side{-axis.y, axis.x};
    const auto along = [&] { return (ship().x - gate->x) * axis.x + (ship().y - gate->y) * axis.y; };
    // Turns towards the line, by where the drift will have taken the ship.
    const auto alongTheLine = [&](double way) {
        const double off = (ship().x - gate->x) * side.x + (ship().y - gate->y) * side.y;
        const double drift = ship().speedX * side.x + ship().speedY * side.y;
        return outward + (way > 0 ? -1 : 1) * std::atan2(off + drift * kLeadFrames, kLookAhead) + (way > 0 ? 0 : kPi);
    };

    flyTo(*gate);
    require(steer([&] { return alongTheLine(-1); }, [&] { return along() < -kRunUp; }, kLongestRunSeconds),
            "take a run-up to the gate");
    stop();
    // Slowly, so that the ship goes where it points: the gate wants only a third of the top speed. The ship turns only
    // while the stick is held.
    const auto run = [&] {
        if (WorldState::currSystemName != from) return true;
        ship().speed < ship().info->SpeedMax* kPassingShare ? holdStick(alongTheLine(1)) : releaseStick();
        return false;
    };
    const bool through = waitFor(run, kLongestRunSeconds);
    releaseStick();
    require(through, "pass the gate of " + from);
    stop();
}
