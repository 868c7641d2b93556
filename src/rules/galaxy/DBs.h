// The fixed part of the world: the catalogues of stars, stations, planets and anomalies, with their lookups and
// searches. The lists live for the whole run and only grow, so records keep their addresses. Distances are light
// years in the galactic plane, and lists are scanned in order.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "rules/galaxy/Nebula.h"
#include "rules/galaxy/RealStar.h"
#include "rules/galaxy/StationDBItem.h"

struct GoodsType;

/// One body of a catalogue system. A system's rows are numbered from 1 by `StationDBItem::planetID`.
struct RealPlanetDBItem {
    std::string Name;
    std::string system;
    const PlanetType* type = nullptr;  ///< A planet, `Asteroids`, or a further star.
    int dist = 0;                      ///< Orbit radius in light seconds.
    int sput = 0;                      ///< Number of moons.
    int size = 0;                      ///< A belt's width in light seconds; a planet's diameter.
    int rings = 0;
    std::vector<const GoodsType*> materials;  ///< Up to three; a key that names no goods leaves a null entry.
};

struct AnomalyDBItem {
    std::string system;
    std::string name;
    std::string type;  ///< Only "Storm" has an effect.
    double param = 0;  ///< A storm's seconds between flashes; may be NaN.
    int x = 0;
    int y = 0;
};

struct DBs {
    inline static std::deque<RealStar> STARS;
    inline static std::deque<StationDBItem> STATIONS;
    inline static std::deque<RealPlanetDBItem> PLANETS;
    inline static std::vector<AnomalyDBItem> ANOMALIES;
    inline static std::deque<NebulaItem> NEBULAs;
    inline static std::vector<MapMarkerItem> MAP_MARKERS;

    /// Start-up: reads the anomalies, stations, stars and spectral classes from the loaded assets.
    static void LoadDB();
    /// Appends the planet catalogue to `PLANETS`, behind any planets of the world mod. Only the first call reads.
    static void LoadPlanets();

    static const RealStar* GetSystem(std::string_view name);
    static const StationDBItem* GetStation(std::string_view name);
    static std::vector<const StationDBItem*> GetStations(std::string_view systemName);
    static std::vector<const RealPlanetDBItem*> GetPlanets(std::string_view systemName);
    static std::vector<AnomalyDBItem> GetAnomalies(std::string_view systemName);

    /// The first station whose lower-cased name begins with a lower-case text of at least four characters.
    static const StationDBItem* GetStationByNamePart(std::string_view text);

    /// A random other station closer than `maxDistance` to the home system. One seeded draw, if there is a candidate.
    static const StationDBItem* GetNextStation(std::string_view homeSystem, std::string_view homeStation,
                                               double maxDistance, bool sameSystemAllowed = true, int minPolice = -1);

    /// The station nearest to a point, leaving out Sol, the named system and any system exactly at the point.
    static const StationDBItem* GetNearestStation(std::string_view systemName, double x, double y);
    /// All stations within `radius` of a point, with the same exceptions.
    static std::vector<const StationDBItem*> GetNearestStations(std::string_view systemName, double x, double y,
                                                                double radius);
    static const StationDBItem* GetNearestStationOnOtherSystem(const RealStar& star);

    /// A random star worth a tourist's trip, strictly between the two distances from the home system. One seeded
    /// draw, if there is a candidate; a pick that the map does not show gives null, and callers try again.
    static const RealStar* GetNextTouristSystem(std::string_view homeSystem, double maxDistance, double minDistance,
                                                bool commonStarsAllowed);

    /// A star's position as "X x Y", blurred by up to seven light years.
    static std::string GetAreaCoords(std::string_view starName);
};
