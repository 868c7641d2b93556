// Nothing checks the shipped catalogues at run time: a miss shows only as an absent station or a story that stalls.
#include <algorithm>
#include <set>

#include "engine/core/Strings.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/RoutePlanner.h"
#include "rules/galaxy/StarSystem.h"
#include "support/RulesTest.h"

namespace {

class ShippedGalaxy : public RulesTest {
protected:
    ShippedGalaxy() { LoadGalaxy(); }

    /// The catalogue star as the map lists it. Throws when the map does not show it.
    static Ref<RoutePoint> Listed(const std::string& name) {
        if (const RealStar* star = DBs::GetSystem(name)) {
            for (const MarkerInfo& listed : GalaxyMap::GetStars(toInt(star->x_pixel), toInt(star->y_pixel))) {
                if (listed.Name == name) return makeRef<RoutePoint>(listed);
            }
        }
        throw std::runtime_error(name + " is not on the map");
    }
};

TEST_F(ShippedGalaxy, EveryStarIsShownUnderANameOfItsOwn) {
    std::set<std::string> names;
    std::set<std::pair<int, int>> cells;
    for (const RealStar& star : DBs::STARS) {
        EXPECT_TRUE(names.insert(toLowerCase(star.Name)).second) << star.Name;
        EXPECT_EQ(star.Name.find_first_of("#:;|"), std::string::npos) << star.Name;
        cells.emplace(toInt(star.x_pixel), toInt(star.y_pixel));
    }
    size_t shown = 0;
    for (const auto& [x, y] : cells) shown += GalaxyMap::GetRealStars(x, y).size();
    EXPECT_EQ(shown, DBs::STARS.size());
}

TEST_F(ShippedGalaxy, EveryStationOrbitsAPlanetOrBeltOfItsSystem) {
    for (const StationDBItem& station : DBs::STATIONS) {
        const Ref<RoutePoint> star = Listed(station.system);
        const SystemObjects objects = StarSystem::Make(star->star, star->GlobalId(), star->name, 0).objects;
        EXPECT_FALSE(DBs::GetPlanets(station.system).empty()) << station.Name;
        EXPECT_LE(objects.size(), 32U) << station.Name;
        EXPECT_FALSE(objects.at(station.planetID)->type->IsStar()) << station.Name;
    }
}

TEST_F(ShippedGalaxy, TheStartShipCanPlanEveryStageOfTheStoryBothWays) {
    constexpr double kRange = 7 / GalaxyFrame::yearsInPixel;
    const std::vector<std::string> stops{"Sol",      "Sirius",         "Sol",      "Ross 720",     "Eta Serpentis",
                                         "Ross 720", "Alpha Centauri", "LHS 2447", "Wolf 359",     "LTT 6774",
                                         "Wolf 359", "LP 104-2",       "Wolf 851", "Zeta Aquilae", "Altair",
                                         "Wolf 359", "LP 104-2",       "Sol"};
    const auto isDry = [](const Ref<RoutePoint>& stop) {
        return !stop->star->fuel && DBs::GetStations(stop->name).empty();
    };
    for (size_t i = 1; i < stops.size(); ++i) {
        for (const auto& [from, to] : {std::pair{stops[i - 1], stops[i]}, std::pair{stops[i], stops[i - 1]}}) {
            const Route route = PlanRoute(*Listed(from), *Listed(to), {kRange, kRange, kRange});
            EXPECT_EQ(route.back()->name, to) << "from " << from;
            const auto stranded =
                std::ranges::adjacent_find(route, [&](const auto& a, const auto& b) { return isDry(a) && isDry(b); });
            EXPECT_TRUE(stranded == route.end()) << "no fuel between " << from << " and " << to;
        }
    }
}

TEST_F(ShippedGalaxy, EveryNebulaWithinReachOfExpeditionsHoldsAStar) {
    for (const NebulaItem& nebula : DBs::NEBULAs) {
        const double distance = std::hypot(nebula.x, nebula.y);
        if (distance < 500 || distance > 20000) continue;
        const int x = toInt(GalaxyFrame::yearToPixelX(nebula.x));
        const int y = toInt(GalaxyFrame::yearToPixelY(nebula.y));
        ptrdiff_t stars = 0;
        for (int cell = 0; cell < 25 && stars == 0; ++cell) {
            stars = std::ranges::count(GalaxyMap::GetStars(x + cell % 5 - 2, y + cell / 5 - 2), &nebula,
                                       &MarkerInfo::Nebula);
        }
        EXPECT_GT(stars, 0) << nebula.Name;
    }
}

}  // namespace
