/*
 * Checks the galaxy map on catalogues that start empty: sector codes, the stars of a cell, zone
 * colours, nebulas and routes. One fixture loads the galaxy after the shipped records are set
 * aside, and a second adds a row of stars, a ship and event counters. Its route requests select a
 * star, raise a static flag and let the map serve it, so results are read from the map's route and
 * from events on the bus. Static state outlives a test, so the second fixture resets the neutron
 * charge and the jump hook when it ends.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/display/PixelBuffer.h"
#include "rules/galaxy/EmptyCatalogues.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/RoutePlanner.h"
#include "support/FittedShip.h"

using testing::ElementsAre;

namespace {

class GalaxyChart : public EmptyCatalogues {
protected:
    // The base constructor has already emptied the star, station and planet catalogues when the
    // galaxy is loaded here.
    GalaxyChart() { LoadGalaxy(); }
};

/// A chain of catalogue stars 5 ly apart, east of Sol, and a ship that jumps 6 ly.
class Routes : public GalaxyChart {
protected:
    Routes() {
        AddStar("Sol", 0, 0);
        // The pulsar matters to PointsAreAddedByHandWithinReach, where a point 23 ly from B is
        // accepted at a range of 6 ly.
        AddStar("B", 5, 0).type = PlanetType::StarN_RadioPulsar;
        AddStar("C", 10, 0);
        AddStar("Beyond the gap", 28, 0);
        map.Init(1025, 1591);
        SetRange(6);
        // Subscribed last, so whatever Init and SetRange may announce is not counted and both
        // counters start at zero.
        subscriptions += bus.on(Events::ROUTE_CHANGED, [this] { ++announcements; });
        subscriptions += bus.on(Events::SHOW_DIALOG, [this] { ++complaints; });
    }
    ~Routes() override {
        // Both values are static and would carry over into the next test.
        ShipInfo::neutronCharging = 0;
        GalaxyMap::isJumping = [] { return false; };
    }

    void SetRange(double lightYears) {
        // The ship gets the new figure first, since the event on the next line hands out the ship
        // itself.
        ship->JumpMaxFullFuel = lightYears;
        bus.emit(Events::SHIP_INFO, *ship);
    }

    // Takes the static flag to raise by reference, so planning and adding by hand share one path.
    // The names returned are the route as it stands afterwards, which is the old route when the
    // map turns the request down.
    std::vector<std::string> Request(bool& request, const std::string& star) {
        map.SelectStarByName(star);
        request = true;
        map.ServeRouteRequests();
        std::vector<std::string> names;
        for (const auto& point : map.route) names.push_back(point->name);
        return names;
    }
    std::vector<std::string> Plan(const std::string& star) { return Request(GalaxyMap::calcPath, star); }
    std::vector<std::string> Add(const std::string& star) { return Request(GalaxyMap::addPoint, star); }

    Ref<ShipInfo> ship = StarterShip();
    GalaxyMap map;
    int announcements = 0;
    int complaints = 0;
};

TEST_F(GalaxyChart, SectorsAndTheirCodes) {
    EXPECT_EQ(GalaxyMap::GetSectorID(1025, 1591), 48);
    EXPECT_EQ(GalaxyMap::GetSectorID(2000, 1591), 0);
    EXPECT_EQ(GalaxyMap::GetSectorID(1025, 1600), 3 * 8);
    EXPECT_EQ(GalaxyMap::GetSectorID(1025, 1500), 9 * 8);
    EXPECT_EQ(GalaxyMap::GetSecName(1025, 1591).sector, "Eg-Bd D");
    EXPECT_EQ(GalaxyMap::GetSecName(1000, 1580).sector, "Dh-As D");
    // Id 72 is the 9 * 8 found above for cell 1025, 1500.
    EXPECT_EQ(std::pair(GalaxyMap::SectorsX[72], GalaxyMap::SectorsY[72]), std::pair(1054, 1481));

    // The stride of 23 ends exactly on the last cell, as 89 * 23 = 2047, so both edges of the map
    // are sampled without visiting every cell.
    for (int x = 0; x < 2048; x += 23) {
        for (int y = 0; y < 2048; y += 23) {
            const std::string code = GalaxyMap::GetSecName(x, y).sector;
            ASSERT_TRUE(std::ranges::all_of(code, [](char c) { return c >= ' ' && c <= 'z'; })) << x << ", " << y;
        }
    }
}

TEST_F(GalaxyChart, ACellListsTheSameStarsEachTimeUnderDistinctIds) {
    // Half a pixel is added so that the stars stand in the middle of cell 1000, 1580 and small
    // offsets do not push them over its edge.
    const double x = GalaxyFrame::pixelToYearX(1000.5), y = GalaxyFrame::pixelToYearY(1580.5);
    AddStar("Named", x, y);
    AddStar("Hidden behind it", x + 0.01, y);
    AddStar("", x + 5, y);

    const auto describe = [](const std::vector<MarkerInfo>& stars) {
        // A set ignores the order of the rows. The order is checked separately below, through the
        // rising ids.
        std::set<std::tuple<int, std::string, double, const PlanetType*>> rows;
        for (const MarkerInfo& star : stars) rows.emplace(star.starId, star.Name, star.x_pixel, star.star);
        return rows;
    };
    const std::vector<MarkerInfo> stars = GalaxyMap::GetStars(1000, 1580);
    EXPECT_EQ(describe(stars), describe(GalaxyMap::GetStars(1000, 1580)));
    ASSERT_GT(stars.size(), 2U);
    EXPECT_EQ(stars[0].Name, "Named");
    // Only the first star may carry a catalogue name. The one hidden behind it must not be listed
    // under its own, and a star without a name gets sector, code and id.
    for (size_t i = 1; i < stars.size(); ++i) {
        EXPECT_GT(stars[i].starId, stars[i - 1].starId);
        EXPECT_EQ(stars[i].Name, GalaxyMap::Sectors[48] + " Dh-As D" + std::to_string(stars[i].starId));
    }
    EXPECT_TRUE(GalaxyMap::GetStars(-1, 5).empty());
}

TEST_F(GalaxyChart, EachCellKeepsTheColourOfItsZone) {
    const auto zones = engine::PixelBuffer::load(AssetsFolder() + "/images/galaxyMap/galaxyMapRGB_2048.png");
    ASSERT_TRUE(zones);
    ASSERT_EQ(zones->width(), GalaxyFrame::mapSize);
    // Mismatches are counted, so a broken table fails with one number instead of a message for
    // each cell.
    int wrong = 0;
    for (int y = 0; y < zones->height(); ++y) {
        for (int x = 0; x < zones->width(); ++x) wrong += GalaxyMap::ZoneAt(x, y) != zones->pixel(x, y);
    }
    EXPECT_EQ(wrong, 0);
    // More than 256 colours cannot be told apart by an index of one byte.
    EXPECT_GT(GalaxyMap::zoneColours.size(), 256U);
    EXPECT_EQ(GalaxyMap::ZoneAt(-1, 0), 0U);
    // Cells run from 0 to mapSize - 1, so mapSize is the first one outside and gives 0, as a
    // negative one does.
    EXPECT_EQ(GalaxyMap::ZoneAt(0, GalaxyFrame::mapSize), 0U);
}

TEST_F(GalaxyChart, StarsBelongToTheNebulaTheyLieIn) {
    ASSERT_EQ(DBs::NEBULAs.size(), 16U + 361);
    EXPECT_EQ(DBs::NEBULAs.back().Name, "A19B361");
    const NebulaItem* eagle = NebulaDB::GetNebulaByName("Eagle");
    const RealStar& star = AddStar("Inside", eagle->x, eagle->y);
    EXPECT_EQ(GalaxyMap::GetStars(toInt(star.x_pixel), toInt(star.y_pixel)).at(0).Nebula, eagle);
    // The star stands on the nebula's own point, and 0.6 of a pixel to the side is already
    // outside.
    EXPECT_FALSE(eagle->CheckInside(star.x_pixel + 0.6, star.y_pixel));
}

TEST_F(GalaxyChart, TheMapStartsAtTheStarNearestToTheSavedPosition) {
    const RealStar& star = AddStar("Here", 12, 3);
    GalaxyMap map;
    Ref<RoutePoint> announced;
    subscriptions += bus.on(Events::MAP_CURRENT_POINT, [&](const Ref<RoutePoint>& point) { announced = point; });
    // The start lies 0.01 pixel off the star, so Init has to search for the nearest star and not
    // for an exact match.
    map.Init(star.x_pixel + 0.01, star.y_pixel);
    EXPECT_EQ(announced, map.PointCurrent);

    map.MoveToPoint(1000, 1580);
    EXPECT_NEAR(map.PointSelected->secXf, 1000, 1);
    map.SelectStarByName("Here");
    // The star where the ship already is cannot be selected, yet it stays the current point.
    EXPECT_NE(map.PointSelected->name, "Here");
    EXPECT_EQ(map.PointCurrent->name, "Here");
}

TEST_F(Routes, APlanHopsFromStarToStarAndComplainsAtADeadEnd) {
    EXPECT_THAT(Plan("C"), ElementsAre("Sol", "B", "C"));
    // A plan to the star where the ship is empties the route without a complaint.
    EXPECT_THAT(Plan("Sol"), ElementsAre());
    EXPECT_EQ(complaints, 0);
    // C is 18 ly from the goal and the ship jumps 6, so the route ends at C, the nearest star it
    // can reach, and one dialog is shown.
    EXPECT_THAT(Plan("Beyond the gap"), ElementsAre("Sol", "B", "C"));
    EXPECT_EQ(complaints, 1);
    ShipInfo::neutronCharging = 1;
    EXPECT_THAT(Plan("Beyond the gap"), ElementsAre("Sol", "Beyond the gap"));
    // Four plans give four announcements: the empty route and the one that falls short count too.
    EXPECT_EQ(announcements, 4);
}

TEST_F(Routes, PointsAreAddedByHandWithinReach) {
    int refusals = 0;
    subscriptions += map.routePointRefused.on([&] { ++refusals; });
    // C is 10 ly from Sol, beyond the 6 ly range. The refused request still leaves the route with
    // its starting point.
    EXPECT_THAT(Add("C"), ElementsAre("Sol"));
    EXPECT_EQ(refusals, 1);
    Add("B");
    EXPECT_THAT(Add("Beyond the gap"), ElementsAre("Sol", "B", "Beyond the gap"));
    // Adding the last point again takes it off.
    EXPECT_THAT(Add("Beyond the gap"), ElementsAre("Sol", "B"));
    // Of the four requests, the refused one is not announced.
    EXPECT_EQ(announcements, 3);
}

TEST_F(Routes, AJumpConsumesTheRouteAndAChangeOfMassDropsIt) {
    Plan("C");
    // Kept before the jump, because the jump shortens the route and shifts its indices.
    const Ref<RoutePoint> target = map.route[1];
    GalaxyMap::isJumping = [] { return true; };
    EXPECT_THAT(Plan("B"), ElementsAre("Sol", "B", "C"));
    // A request made during a jump is dropped and not put off: the flag is cleared while the route
    // to C stays.
    EXPECT_FALSE(GalaxyMap::calcPath);

    bus.emit(Events::WARPED);
    EXPECT_EQ(map.PointCurrent, target);
    // Three points become two: the star left behind goes, and the new current star leads the
    // route.
    EXPECT_EQ(map.route.size(), 2U);
    bus.emit(Events::SHIP_RECALC);
    EXPECT_TRUE(map.route.empty());
}

TEST_F(Routes, OnePlanCrossesAThousandLightYearsInAnyDirection) {
    SetRange(35);
    // The diagonal offsets are about as long as the straight ones: 16 * 1.414 is 22.6 pixels
    // against 23.
    for (const auto& [dx, dy] : {std::pair{23, 0}, {-23, 0}, {0, 23}, {0, -23}, {16, -16}, {-16, -16}}) {
        map.MoveToPoint(1025, 1300);
        // The start is a copy of its own, so selecting the goal next cannot change it.
        map.PointCurrent = map.PointSelected->Clone();
        map.MoveToPoint(1025 + dx, 1300 + dy);
        map.calculatePath();
        // Reaching the goal in a single call shows that the planner did not stop part of the way.
        EXPECT_EQ(map.route.back()->name, map.PointSelected->name) << dx << ", " << dy;
        for (size_t i = 1; i < map.route.size(); ++i) {
            EXPECT_LE(map.route[i]->DistanceTo(*map.route[i - 1]), map.JumpRange());
        }
    }
}

TEST(RouteLine, RunsFromCellToCellForAtMost99Cells) {
    // The line climbs one cell for every two across. At x = 11 the exact height is 20.5, and the
    // lower cell 20 is taken.
    EXPECT_EQ(GetRouteLine({10, 20}, {14, 22}),
              (std::vector<MapCell>{{10, 20}, {11, 20}, {12, 21}, {13, 21}, {14, 22}}));
    // Both ends count, so 0 to 98 makes 99 cells.
    EXPECT_EQ(GetRouteLine({0, 0}, {98, 0}).size(), 99U);
    EXPECT_EQ(GetRouteLine({0, 0}, {0, 98}).back(), (MapCell{0, 97}));
}

}  // namespace
