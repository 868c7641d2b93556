// Which events a system holds, and where in it they are.
#include <algorithm>
#include <map>

#include "rules/galaxy/RoutePoint.h"
#include "world/encounters/EncounterKit.h"
#include "world/encounters/EventManager.h"
#include "world/stations/StationBase.h"
#include "world/stations/StationsManager.h"

namespace {

constexpr int kMostRandomEvents = 3;
constexpr int kRandomAttempts = 8;
constexpr int kScriptedAttempts = 30;

// World units.
constexpr double kSeparation = 100;
constexpr double kRandomNearest = 500 * screen::systemScale;
constexpr double kRandomFarthest = 3000 * screen::systemScale;
constexpr double kScriptedNearest = 400 * screen::systemScale;
constexpr double kScriptedStep = 100 * screen::systemScale;
/// Even the smallest system has room out to here.
constexpr double kLeastSystemRadius = 1000 * screen::systemScale;

/// A star and the reach of what orbits it.
struct SystemRange {
    engine::Point center;
    double orbitMax = 0;
    int orbitGroupId = -1;  ///< The index of the outermost body so far.
};

// Sorts the bodies by group number. A body without a center object gives its group the center, and
// the body with the highest index gives the reach. Groups with a negative number, or without any
// body of index 0 or more, are left out.
std::vector<SystemRange> OrbitGroups(const SystemObjects& objects) {
    std::map<int, SystemRange> byNumber;
    for (const PlanetConfig* object : objects) {
        SystemRange& group = byNumber[object->group];
        if (!object->centerObject) group.center = {object->x_real, object->y_real};
        // The bodies may come in any order: with indexes 0, 2, 1 the last is skipped, and the
        // reach stays that of body 2.
        if (object->indexInGroup <= group.orbitGroupId) continue;
        group.orbitGroupId = object->indexInGroup;
        group.orbitMax = object->orbitTo * screen::systemScale;
    }
    std::vector<SystemRange> groups;
    for (const auto& [number, group] : byNumber) {
        if (number >= 0 && group.orbitGroupId >= 0) groups.push_back(group);
    }
    return groups;
}

/// Moves the event there, and returns whether it is clear of the stations and of the listed events.
bool TrySpot(StarSystemEvent& event, engine::Point center, double angle, double distance) {
    // The coordinates are written before the check, so after a false result the event still holds
    // the crowded spot. Callers must go by the result, not by the coordinates.
    const engine::Point offset = Polar(angle, distance);
    event.x = toInt(center.x + offset.x);
    event.y = toInt(center.y + offset.y);
    const auto crowds = [&](const GameObject* other) {
        // Both sides are squared, which spares a root: anything nearer than 100 units has a square
        // below 10,000.
        return other->SquaredDistanceTo(event.x, event.y) < kSeparation * kSeparation;
    };
    return std::ranges::none_of(StationsManager::_instance->stations, crowds) &&
           std::ranges::none_of(EventManager::events, [&](const auto& other) { return crowds(other->point); });
}

// Each attempt draws the star, the distance and the angle afresh. `groups` must not be empty, as
// one is picked from it.
bool FindSpotInGroups(StarSystemEvent& event, const std::vector<SystemRange>& groups) {
    for (int attempt = 0; attempt < kRandomAttempts; ++attempt) {
        const SystemRange group = Rndm::pick(groups);
        // The clamp keeps the far end between 1000 and 3000 scaled units. A star whose orbits
        // reach 600 gets 1000, and one that reaches 5000 gets 3000, so the range is never turned
        // around.
        const int distance =
            Rndm::integer(kRandomNearest, std::clamp(group.orbitMax, kLeastSystemRadius, kRandomFarthest));
        if (TrySpot(event, group.center, Rndm::float_(0, kTwoPi), distance)) return true;
    }
    return false;
}

}  // namespace

// Old events go first, so that they can't crowd out new ones. The bodies are kept even on a
// reload, because events created later are placed with them. `place` must be known before the
// timers and the roll, which both read it.
void EventManager::onSystemChanged(const SystemObjects& objects) {
    DestroyEvents();
    planets = objects;
    if (WorldState::isReload) return;

    place = StarSystemEventPlace::Of(*point);
    SetMiningTimers();
    RollEvents();
    OfferRatingBattle(point->name);
}

void EventManager::RollEvents() {
    const std::vector<SystemRange> groups = OrbitGroups(planets);
    const double roll = Rndm::float_(0, 1);
    if (groups.empty()) return;
    // One roll decides for all the events. With a roll of 0.2 and a chance of 0.5, the products
    // 0.2 and 0.4 pass and 0.6 ends the loop, which makes two tries. A try that yields no event or
    // no free spot isn't repeated.
    for (int count = 1; count <= kMostRandomEvents && roll * count <= place->_eventChance; ++count) {
        const Ref<StarSystemEvent> event = StarSystemEvent::Generate(place);
        if (event && FindSpotInGroups(*event, groups)) Accept(event);
    }
}

// Coordinates of 0, 0 mean that no position was given, and only then is a spot searched for. An
// event at 0, 500 is taken as it stands, without a check for neighbours. One that finds no spot is
// dropped.
void EventManager::onCreateEvent(const Ref<StarSystemEvent>& event) {
    if (event && (event->x != 0 || event->y != 0 || FindSpotNearStar(*event))) Accept(event);
}

/// Starts within the main star's farthest station, and walks outward along one ray.
bool EventManager::FindSpotNearStar(StarSystemEvent& event) const {
    double farthest = kLeastSystemRadius;
    for (const StationBase* station : StationsManager::_instance->stations) {
        // `planetID` is used as an index into the bodies, so one past the end has to be skipped
        // before it is looked up. Only stations at bodies of group 0 widen the range.
        if (station->planetID >= std::ssize(planets) || planets[station->planetID]->group != 0) continue;
        farthest = std::max(farthest, std::floor(std::sqrt(station->SquaredDistanceTo(0, 0))));
    }
    const int radius = Rndm::integer(kScriptedNearest, farthest);
    const double angle = Rndm::float_(0, kTwoPi);
    for (int attempt = 1; attempt <= kScriptedAttempts; ++attempt) {
        // The first try is already one step out. In scaled units, a start of 700 tries 800, 900
        // and so on up to 3700, then gives up.
        if (TrySpot(event, {}, angle, radius + attempt * kScriptedStep)) return true;
    }
    return false;
}
