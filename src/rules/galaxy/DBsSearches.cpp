/*
 * Searches the loaded stars and stations for targets by name, distance, security and story
 * progress. A search by distance gathers the fitting records in list order, then returns them,
 * takes the nearest or makes one seeded draw. Distances are compared as squares, so each limit is
 * squared too. A search for a single record gives null when nothing fits.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "rules/common/Rndm.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/WorldState.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/PlanetType.h"

namespace {

constexpr size_t kShortestNamePart = 4;
/// Sol's stations are about to vanish after this step of the main story.
constexpr int kLastStepWithMissionsToSol = 65;

using Stations = std::vector<const StationDBItem*>;

/// The stations that have a star and pass `test(station, star)`.
template <class Test>
Stations StationsWhere(Test test) {
    Stations found;
    for (const StationDBItem& station : DBs::STATIONS) {
        // A station whose star is not in the catalogue has a null link; skipping it here lets the
        // tests and Nearest dereference the star.
        if (station.systemObject && test(station, *station.systemObject)) found.push_back(&station);
    }
    return found;
}

Stations StationsAwayFrom(std::string_view systemName, double x, double y) {
    return StationsWhere([&](const StationDBItem&, const RealStar& star) {
        return star.Name != systemName && star.Name != "Sol" && star.SquaredDistanceTo(x, y) > 0;
    });
}

const StationDBItem* Nearest(const Stations& stations, double x, double y) {
    // Of equally near stations the first in catalogue order wins, because min_element keeps the
    // earliest minimum.
    const auto nearest = std::ranges::min_element(
        stations, {}, [&](const StationDBItem* station) { return station->systemObject->SquaredDistanceTo(x, y); });
    return nearest == stations.end() ? nullptr : *nearest;
}

bool IsWorthATrip(const PlanetType* type, bool commonStarsAllowed) {
    using P = PlanetType;
    const auto showpieces = {P::BlackHole,       P::StarN_RadioPulsar,         P::StarO_BlueSupergiant,
                             P::StarO_BlueWhite, P::StarA_BlueWhiteSupergiant, P::StarM_RedSupergiant,
                             P::StarN_Magnetar,  P::StarF_WhiteSupergiant,     P::StarO_Hypergiant,
                             P::StarA_BlueWhite, P::StarF_YellowGiant};
    const auto common = {P::StarG_WhiteYellow, P::StarK_OrangeGiant, P::StarF_White};
    return std::ranges::count(showpieces, type) > 0 || (commonStarsAllowed && std::ranges::count(common, type) > 0);
}

bool IsSelectableOnMap(const RealStar& star) {
    const auto liesThere = [&](const RealStar& other) { return other.x == star.x && other.y == star.y; };
    // A star of another name at exactly the same x and y hides this one if it lies near the plane;
    // a second record of the same name does not.
    const bool covered = std::ranges::any_of(DBs::STARS, [&](const RealStar& other) {
        return liesThere(other) && other.IsNearPlane() && other.Name != star.Name;
    });
    if (covered) return false;
    if (!GalaxyMap::_instance) return true;

    const auto shown = GalaxyMap::GetRealStars(toInt(std::floor(star.x_pixel)), toInt(std::floor(star.y_pixel)));
    return std::ranges::any_of(shown,
                               [&](const RealStar* other) { return liesThere(*other) && other->Name == star.Name; });
}

}  // namespace

const StationDBItem* DBs::GetStationByNamePart(std::string_view text) {
    // The length counts characters, not bytes, so four Cyrillic letters are enough although they
    // take eight bytes in UTF-8.
    if (utf8Length(text) < kShortestNamePart) return nullptr;
    for (const StationDBItem& station : STATIONS) {
        if (toLowerCase(station.Name).starts_with(text)) return &station;
    }
    return nullptr;
}

const StationDBItem* DBs::GetNextStation(std::string_view homeSystem, std::string_view homeStation, double maxDistance,
                                         bool sameSystemAllowed, int minPolice) {
    const RealStar* home = GetSystem(homeSystem);
    if (!home) return nullptr;
    // Step 65 still allows Sol, step 66 does not.
    const bool solAllowed = WorldState::mainStoryID <= kLastStepWithMissionsToSol;
    const Stations candidates = StationsWhere([&](const StationDBItem& station, const RealStar& star) {
        // Stations of the home system are at distance 0 and so pass any positive range; it takes
        // sameSystemAllowed to shut them out as a group.
        return star.security->_copsCount >= minPolice &&
               star.SquaredDistanceTo(home->x, home->y) < maxDistance * maxDistance && station.Name != homeStation &&
               (solAllowed || station.system != "Sol") && (sameSystemAllowed || station.system != homeSystem);
    });
    return candidates.empty() ? nullptr : Rndm::pick(candidates);
}

const StationDBItem* DBs::GetNearestStation(std::string_view systemName, double x, double y) {
    return Nearest(StationsAwayFrom(systemName, x, y), x, y);
}

Stations DBs::GetNearestStations(std::string_view systemName, double x, double y, double radius) {
    Stations stations = StationsAwayFrom(systemName, x, y);
    std::erase_if(stations, [&](const StationDBItem* station) {
        // A station exactly on the radius stays, whereas GetNextStation drops one exactly at its
        // limit.
        return station->systemObject->SquaredDistanceTo(x, y) > radius * radius;
    });
    return stations;
}

const StationDBItem* DBs::GetNearestStationOnOtherSystem(const RealStar& star) {
    // Excludes by name alone, so unlike GetNearestStation it can return a station of Sol or of
    // another star at the same point.
    const auto elsewhere = [&](const StationDBItem&, const RealStar& other) { return other.Name != star.Name; };
    return Nearest(StationsWhere(elsewhere), star.x, star.y);
}

const RealStar* DBs::GetNextTouristSystem(std::string_view homeSystem, double maxDistance, double minDistance,
                                          bool commonStarsAllowed) {
    const RealStar* home = GetSystem(homeSystem);
    if (!home) return nullptr;

    std::vector<const RealStar*> candidates;
    for (const RealStar& star : STARS) {
        const double squared = star.SquaredDistanceTo(home->x, home->y);
        // With limits 100 and 500 a star at distance 100 or 500 is left out. The home star is left
        // out too, as its squared distance of 0 exceeds no squared limit.
        if (squared > minDistance * minDistance && squared < maxDistance * maxDistance && star.IsWithinMapSlab() &&
            IsWorthATrip(star.type, commonStarsAllowed)) {
            candidates.push_back(&star);
        }
    }
    if (candidates.empty()) return nullptr;
    const RealStar* pick = Rndm::pick(candidates);
    // These tests come after the draw, so a rejected pick has still used up a random number, and a
    // repeated call can land on another star.
    return pick->Name != "Zeta Aquilae" && IsSelectableOnMap(*pick) ? pick : nullptr;
}

std::string DBs::GetAreaCoords(std::string_view starName) {
    const auto star = std::ranges::find(STARS, starName, &RealStar::Name);
    if (star == STARS.end()) return "0 x 0";
    // The shift comes from the star's place in the list, so it stays the same from call to call
    // while the list keeps its order: place 0 gives -7, place 13 gives 6, place 20 gives 20 % 14 -
    // 7 = -1. Both axes shift alike.
    const auto blur = static_cast<double>((star - STARS.begin()) % 14 - 7);
    return fmt::format("{} x {}", toInt(std::floor(GalaxyFrame::pixelToYearX(star->x_pixel) + blur)),
                       toInt(std::floor(GalaxyFrame::pixelToYearY(star->y_pixel) + blur)));
}
