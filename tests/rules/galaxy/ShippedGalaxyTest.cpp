// Nothing checks the shipped catalogues at run time: a miss shows only as an absent station or a story that stalls.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "engine/core/Strings.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/WorldState.h"
#include "rules/common/globalSettings.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/RoutePlanner.h"
#include "rules/galaxy/StarSystem.h"
#include "rules/galaxy/StationType.h"
#include "rules/goods/GoodsType.h"
#include "rules/maps/MapSearch.h"
#include "rules/modules/Engineer.h"
#include "support/RulesTest.h"

namespace {

using PlaceNames = std::initializer_list<const char*>;

// Light years. StartNetwork accepts a jump of exactly this length, and the story stages are also
// planned with longer ranges.
constexpr double kStartShipRange = 7;
constexpr double kExplorerRange = 20;

// These have to lie inside kAutomatonArea, be in anarchy and have a planet or belt.
const PlaceNames kHuntSystems{"Electra", "HIP 21038", "Alcyone", "HIP 14111", "Atlas", "Maia", "Celaeno", "HIP 17694"};
// Places where the player's own station may begin, so they must have no catalogue station.
const PlaceNames kOwnStarts{"Wolf 1462", "212 Puppis", "HR 244", "GD 219", "LHS 3182"};
// Never counted as a place to move the own station to, and each must be reachable for an explorer.
const PlaceNames kGateSystems{"Wolf 1462", "Isar", "LP 157-32", "Merida", "PPM 41187", "Terminus"};

/// A rectangle of the galaxy in light years.
struct GalaxyArea {
    double left, right, bottom, top;

    // The borders are excluded: a star exactly on an edge is not held.
    bool Holds(const RealStar& star) const {
        return star.x > left && star.x < right && star.y > bottom && star.y < top;
    }
};

// Bounds are in the order left, right, bottom, top. This area must hold every hunt system, while
// the two below need at least one catalogue star each.
constexpr GalaxyArea kAutomatonArea{-120.3, -51.6, -373.1, -317.1};
constexpr GalaxyArea kZentarkArea{-2067.2, -2011.6, 6660.7, 6716.7};
constexpr GalaxyArea kAmbushArea{-542.4, -472.4, -367.4, -294.4};

// Only x and y are compared, so this is the distance in the plane of the map.
double LightYearsBetween(const RealStar& a, const RealStar& b) {
    return std::sqrt(a.SquaredDistanceTo(b.x, b.y));
}

bool IsSettled(const RealStar& star) {
    return !GalaxyFrame::IsDeepSpace(toInt(star.x_pixel), toInt(star.y_pixel));
}

bool HasTraffic(const RealStar& star) {
    return star.security != SystemSafety::Only && star.security != SystemSafety::NoOne;
}

// Anything that is not a star counts. A system without catalogue bodies gives false, as any_of
// over an empty list does.
bool HasPlanetOrBelt(const std::string& system) {
    return std::ranges::any_of(DBs::GetPlanets(system), [](const auto* body) { return !body->type->IsStar(); });
}

class ShippedGalaxy : public RulesTest {
protected:
    // Unlike a fixture built on EmptyCatalogues, this one leaves the shipped records in place,
    // since they are what is tested.
    ShippedGalaxy() { LoadGalaxy(); }

    /// The catalogue star as the map lists it. Throws when the map does not show it.
    static Ref<RoutePoint> Listed(const std::string& name) {
        // Being in the catalogue is not enough: the star's cell is searched too, so a star hidden
        // behind another one in that cell also ends in the exception.
        if (const RealStar* star = DBs::GetSystem(name)) {
            for (const MarkerInfo& listed : GalaxyMap::GetStars(toInt(star->x_pixel), toInt(star->y_pixel))) {
                if (listed.Name == name) return makeRef<RoutePoint>(listed);
            }
        }
        throw std::runtime_error(name + " is not on the map");
    }

    // Listed throws for an unknown name before the pointer is used, so the dereference never meets
    // null.
    static const RealStar& Star(const std::string& name) { return *DBs::GetSystem(Listed(name)->name); }

    // An exception with the name in it replaces a null pointer, so a misspelt or removed station
    // fails the test with a readable reason.
    static const StationDBItem& Station(const std::string& name) {
        if (const StationDBItem* station = DBs::GetStation(name)) return *station;
        throw std::runtime_error(name + " does not exist");
    }

    // Builds the bodies from the type, id and name that the map gives for the star. A station's
    // planetID is an index into this list.
    static SystemObjects SystemOf(const RoutePoint& star) {
        return StarSystem::Make(star.star, star.GlobalId(), star.name, 0).objects;
    }

    /// Flies plan after plan from Sol, as a player does, and returns where the journey ends.
    static Ref<RoutePoint> FlyTowards(const RoutePoint& goal, double lightYears) {
        // Distances between route points are in pixels, so the range is converted once here.
        const double range = lightYears / GalaxyFrame::yearsInPixel;
        Ref<RoutePoint> place = Listed("Sol");
        while (true) {
            // A plan may end short of the goal. Its last point then becomes the start of the next
            // plan.
            const Ref<RoutePoint> end = PlanRoute(*place, goal, {range, range, range}).back();
            // Each round must come strictly closer, or the loop could run for ever between two
            // stars. Arrival ends it too: at the goal the distance is 0 and no plan can better it.
            if (end->DistanceTo(goal) >= place->DistanceTo(goal)) return place;
            place = end;
        }
    }

    /// The catalogue stars that the start ship reaches from Sol by any way.
    static std::set<const RealStar*> StartNetwork() {
        // Spreads outwards from Sol. With a range of 7 and stars at 0, 6 and 12 ly, the third is
        // out of reach from Sol but only 6 ly from the second, so it is found in the second round.
        std::vector<const RealStar*> open{&Star("Sol")};
        std::vector<const RealStar*> unreached;
        for (const RealStar& star : DBs::STARS) unreached.push_back(&star);
        // The list grows while it is walked, and push_back may move its storage, so the loop uses
        // an index and reads the size anew each time.
        for (size_t i = 0; i < open.size(); ++i) {
            // A star moves from unreached to open once and is never tested again, which is why the
            // search ends.
            std::erase_if(unreached, [&](const RealStar* star) {
                const bool inRange = LightYearsBetween(*star, *open[i]) <= kStartShipRange;
                if (inRange) open.push_back(star);
                return inRange;
            });
        }
        // Sol was in unreached as well and was added a second time at distance 0. The set drops
        // the duplicate. It holds addresses in DBs::STARS, so callers must look up the catalogue's
        // own objects and not copies.
        return {open.begin(), open.end()};
    }
};

TEST_F(ShippedGalaxy, EveryStarIsShownUnderANameOfItsOwn) {
    std::set<std::string> names;
    std::set<std::pair<int, int>> cells;
    for (const RealStar& star : DBs::STARS) {
        // Compared in lower case, so two names that differ only in capitals count as the same.
        EXPECT_TRUE(names.insert(toLowerCase(star.Name)).second) << star.Name;
        EXPECT_EQ(star.Name.find_first_of("#:;|"), std::string::npos) << star.Name;
        // The set keeps a cell with several stars once. Otherwise its stars would be added up
        // repeatedly below.
        cells.emplace(toInt(star.x_pixel), toInt(star.y_pixel));
    }
    size_t shown = 0;
    for (const auto& [x, y] : cells) shown += GalaxyMap::GetRealStars(x, y).size();
    // A star missing from its cell's list makes the sum smaller than the catalogue.
    EXPECT_EQ(shown, DBs::STARS.size());
    // Without a floor, an empty catalogue would pass the check above with 0 equal to 0.
    EXPECT_GE(shown, 2500U);

    // A generated star is named after its sector, so a sector's name must not be a catalogue star's, nor begin one.
    std::set<std::string> firstWords;
    // The names are in lower case already. One without a space is taken whole, since find then
    // returns npos: "wolf 359" gives "wolf" and "sol" gives "sol".
    for (const std::string& name : names) firstWords.insert(name.substr(0, name.find(' ')));
    std::set<std::string> sectors;
    for (const std::string& sector : GalaxyMap::Sectors) {
        EXPECT_TRUE(sectors.insert(toLowerCase(sector)).second) << sector;
        // A generated name joins sector and code with a space, and the code contains a hyphen, so
        // a sector has to be one plain word to stay distinguishable.
        EXPECT_EQ(sector.find_first_of(" #|-"), std::string::npos) << sector;
        EXPECT_FALSE(firstWords.contains(toLowerCase(sector))) << sector;
    }
}

TEST_F(ShippedGalaxy, TheStarsThatPlayersKnowAreFoundWhereverTheyLieAboveOrBelowThePlane) {
    // Light years in the plane, from the measured figures. Where another star stands on the very spot, a known star
    // stands a little aside.
    constexpr std::tuple<const char*, double, double> kKnown[] = {
        {"Vega", -22.22, 9.23},       {"Arcturus", -3.26, 12.11},     {"Fomalhaut", -3.94, 10.54},
        {"Epsilon Indi", 3.21, 7.29}, {"Lalande 21185", 0.31, -3.44}, {"Canopus", 251.23, -38.84},
        {"Spica", 123.08, 127.95},    {"Achernar", 65.81, 25.05},     {"Dubhe", -52.29, -69.02},
    };
    for (const auto& [name, x, y] : kKnown) {
        SCOPED_TRACE(name);
        const RealStar& star = Star(name);
        // One light year of tolerance leaves room for the stars that were set aside.
        EXPECT_LT(std::sqrt(star.SquaredDistanceTo(x, y)), 1);
        const std::optional<MapPlace> found = SearchMap(name);
        ASSERT_TRUE(found);
        // The search has to return the star's own position unchanged, so exact comparison is right
        // here.
        EXPECT_TRUE(found->x == star.x_pixel && found->y == star.y_pixel);
    }
}

TEST_F(ShippedGalaxy, EveryStationHasANameAndAPlanetOrBeltOfItsOwn) {
    // These names start in the set as already taken, so a catalogue station that uses one fails
    // like a duplicate.
    std::set<std::string> names{"none", "OWN", "My Space Station", text("OwnStationDefaultName"), "Feraksis"};
    std::set<std::pair<std::string, int>> berths;
    for (const StationDBItem& station : DBs::STATIONS) {
        SCOPED_TRACE(station.Name);
        EXPECT_TRUE(names.insert(station.Name).second);
        EXPECT_GE(station.Name.size(), 4U);
        // Stations may share a system but not a body in it, hence the pair of system and planetID
        // as the key.
        EXPECT_TRUE(berths.emplace(station.system, station.planetID).second);
        EXPECT_TRUE(HasPlanetOrBelt(station.system));

        const SystemObjects objects = SystemOf(*Listed(station.system));
        EXPECT_LE(objects.size(), 32U);
        // at() throws if planetID lies past the end of the system, so a wrong index fails too and
        // not just one that points to a star.
        EXPECT_FALSE(objects.at(station.planetID)->type->IsStar());
        // A station must not share its name with a body of the system it stands in.
        for (const auto& object : objects) EXPECT_NE(object->fullName, station.Name);
    }
    EXPECT_GE(DBs::STATIONS.size(), 200U);
}

TEST_F(ShippedGalaxy, NamedStationsStandWhereTheRulesExpectThem) {
    std::vector<std::pair<std::string, std::string>> homes{
        {"Thunder Station", "Sol"},    {"Meridian City", "Ross 720"},  {"Tsar Station", "Eta Serpentis"},
        {"Lem Hub", "Alpha Centauri"}, {"Manson Orbital", "Wolf 359"}, {"New Horizon", "Wolf 851"}};
    // Taken from the engineers themselves, so a new engineer is checked without a change here.
    for (const Engineer* engineer : Engineer::enum_) homes.emplace_back(engineer->StationName, engineer->SystemName);
    for (const auto& [station, system] : homes) EXPECT_EQ(Station(station).system, system);

    // The tutorial buys in Sol, and only the first five rows sell from the start.
    EXPECT_EQ(DBs::STATIONS.front().Name, "Thunder Station");
    const auto inSol = DBs::GetStations("Sol");
    EXPECT_TRUE(inSol.size() >= 2 && inSol.size() <= 5);
    EXPECT_LT(inSol.back(), &DBs::STATIONS.at(5));
    EXPECT_FALSE(DBs::GetStations("Sirius").empty());

    for (const char* name : {"Meridian City", "Storm Hub", "Nova Citadel", "Faos Station", "Sokol Platform",
                             "Jack Outpost", "Saraf Station", "Olymp City", "Namannic U9 Hub"}) {
        EXPECT_EQ(Station(name).systemObject->security, SystemSafety::Anarchy) << name;
    }
    for (const char* name : {"Mining Platform", "Laickoms Station", "Astro City", "Cooper City", "Abyss Station",
                             "Terminus Starport", "Boyce Hub", "Kowald Station"}) {
        // The three excluded systems are stops of the story, as listed in
        // TheStartShipCanPlanEveryStageOfTheStoryBothWays.
        const std::string& system = Station(name).system;
        EXPECT_TRUE(system != "Sol" && system != "Wolf 851" && system != "Zeta Aquilae") << name;
    }
}

TEST_F(ShippedGalaxy, NamedSystemsSuitTheirRoles) {
    EXPECT_EQ(DBs::STARS.front().Name, "Sol");
    EXPECT_EQ(Star("Sol").security, SystemSafety::High);
    EXPECT_LE(LightYearsBetween(Star("Sol"), Star("Sirius")), kStartShipRange);
    // This system is deliberately split: it has bodies in the planet catalogue but no star of that
    // name.
    EXPECT_TRUE(!DBs::GetSystem("Black Sol") && HasPlanetOrBelt("Black Sol"));
    EXPECT_TRUE(Star("Wolf 851").security == SystemSafety::Low || Star("Wolf 851").security == SystemSafety::Medium);

    for (const auto& [planet, system] : {std::pair{"Tetra", "LTT 6774"}, std::pair{"R CrA A2", "R CrA"}}) {
        const auto body = std::ranges::find(DBs::PLANETS, planet, &RealPlanetDBItem::Name);
        // The test for end() stands first, because the other conditions read through the iterator.
        EXPECT_TRUE(body != DBs::PLANETS.end() && body->system == system && body->type->IsPlanet()) << planet;
        // DistanceTo gives pixels, so the factor turns it into light years before the comparison
        // with 300.
        EXPECT_LT(Listed(system)->DistanceTo(*Listed("Sol")) * GalaxyFrame::yearsInPixel, 300) << planet;
        EXPECT_TRUE(IsSettled(Star(system))) << planet;
    }
    for (const char* raided :
         {"Eta Serpentis", "58 Ophiuchi", "36 Ophiuchi", "HR 2251", "V546 Persei", "Wolf 867", "LTT 6988", "LHS 253"}) {
        EXPECT_TRUE(HasTraffic(Star(raided)) && !DBs::GetStations(raided).empty()) << raided;
    }
    for (const char* hunt : kHuntSystems) {
        EXPECT_TRUE(kAutomatonArea.Holds(Star(hunt)) && HasPlanetOrBelt(hunt)) << hunt;
        EXPECT_EQ(Star(hunt).security, SystemSafety::Anarchy) << hunt;
    }

    // Achievements know these two by their ids, and the Void's new world by its cell.
    EXPECT_EQ(Listed("Sagittarius A*")->GlobalId(), 1075045888U);
    EXPECT_EQ(Star("Sagittarius A*").type, PlanetType::BlackHole);
    EXPECT_EQ(Listed("Erebus")->GlobalId(), 964142592U);
    EXPECT_EQ(Star("Erebus").type, PlanetType::StarPreon);
    EXPECT_TRUE(Listed("Aurora")->secX == 974 && Listed("Aurora")->secY == 1682);
}

TEST_F(ShippedGalaxy, TheOwnStationCanTradeAndMoveFromEachOfItsStarts) {
    const std::set<const RealStar*> network = StartNetwork();
    for (const char* name : kOwnStarts) {
        SCOPED_TRACE(name);
        const RealStar& home = Star(name);
        // Membership is tested by address, which works because Star returns the catalogue's own
        // object.
        EXPECT_TRUE(network.contains(&home) && IsSettled(home) && HasTraffic(home));
        EXPECT_TRUE(HasPlanetOrBelt(name) && DBs::GetStations(name).empty());
        EXPECT_GE(DBs::GetNearestStations(name, home.x, home.y, 10).size(), 3U);
        // Looks for one place to move to: another star less than 11 ly away, without stations and
        // not a gate system. Home is ruled out by address, as it lies at distance 0 and has no
        // stations either.
        EXPECT_TRUE(std::ranges::any_of(DBs::STARS, [&](const RealStar& star) {
            return &star != &home && LightYearsBetween(star, home) < 11 && DBs::GetStations(star.Name).empty() &&
                   std::ranges::count(kGateSystems, star.Name) == 0;
        }));
    }
}

TEST_F(ShippedGalaxy, TheStartShipReachesEveryFactionShopAndKindOfSecurity) {
    const std::set<const RealStar*> network = StartNetwork();
    std::map<std::string, int> factions;
    std::set<const StationPurposeType*> shops;
    std::set<const SystemSafety*> securities;
    for (const StationDBItem& station : DBs::STATIONS) {
        const RealStar& star = *station.systemObject;
        // Stations farther out are left aside entirely: they need not be reachable, and they do
        // not help to fill the counts below.
        if (LightYearsBetween(star, Star("Sol")) > 100) continue;
        EXPECT_TRUE(network.contains(&star)) << station.Name;
        ++factions[station.fraction];
        shops.insert(station.type->purpose);
        securities.insert(star.security);
    }
    // Has to come before the loop, because factions[faction] adds a zero entry for a missing name
    // and would change the size.
    EXPECT_EQ(factions.size(), 6U);
    for (const char* faction : {"Russian", "USA", "China", "Independent", "Pirates", "None"}) {
        EXPECT_GE(factions[faction], 8) << faction;
    }
    EXPECT_EQ(shops.size(), StationPurposeType::enum_.size());
    for (const SystemSafety* security : SystemSafety::AllTypes) {
        // NoOne is the one kind that may be absent near Sol.
        EXPECT_TRUE(securities.contains(security) || security == SystemSafety::NoOne) << security->_typeName;
    }
}

TEST_F(ShippedGalaxy, EverySettledStationHasTargetsForItsBoard) {
    // Nearest and farthest distance in light years. The rings overlap, and each one must yield a
    // target for every settled station.
    constexpr std::pair<double, double> kTouristRings[] = {{50, 100}, {100, 200}, {150, 300}, {200, 400}};
    WorldState::mainStoryID = 100;  // Sol's stations are gone by then.
    for (const StationDBItem& station : DBs::STATIONS) {
        // Stations in deep space are exempt.
        if (!IsSettled(*station.systemObject)) continue;
        SCOPED_TRACE(station.Name);
        EXPECT_TRUE(DBs::GetNextStation(station.system, station.Name, 15, false, 1));
        for (const auto& [from, to] : kTouristRings) {
            // A pick can fall on a star that tourists are never sent to, and boards then try again.
            const auto pick = [&, from = from, to = to] {
                // The farther limit goes in before the nearer one, the reverse of the order in the
                // table.
                return DBs::GetNextTouristSystem(station.system, to, from, false);
            };
            // The later picks run only if the earlier ones found nothing, so a ring fails after
            // three misses in a row.
            EXPECT_TRUE(pick() || pick() || pick()) << from << " to " << to << " ly";
        }
    }
}

TEST_F(ShippedGalaxy, BeltsHoldEveryCommonMineralAndWhatTheStoryAsksFor) {
    const std::set<const RealStar*> network = StartNetwork();
    std::set<const GoodsType*> minerals;
    std::set<const PlanetType*> bodyTypes;
    std::map<std::string, int> belts;
    for (const RealPlanetDBItem& body : DBs::PLANETS) {
        // This check and the next cover every body. The filter after them limits only the counts
        // to what the start ship can reach.
        EXPECT_GT(body.dist, 0) << body.Name;
        EXPECT_EQ(std::ranges::count(body.materials, nullptr), 0) << body.Name;
        // A body whose system has no catalogue star, such as those of Black Sol, gives null here.
        // The network holds no null, so the body is skipped.
        if (!network.contains(DBs::GetSystem(body.system))) continue;
        minerals.insert(body.materials.begin(), body.materials.end());
        bodyTypes.insert(body.type);
        // Adds 1 for a belt and 0 for any other body, so the result is the number of belts in the
        // system.
        belts[body.system] += body.type->IsBelt();
    }
    // The set counts different minerals, so the reachable bodies together must offer all but the
    // uncommon ones.
    EXPECT_EQ(minerals.size(), GoodsType::enumMinerals.size() - globalSettings2::uncommonMineralsCount);
    for (const PlanetType* landable :
         {PlanetType::planetRocky, PlanetType::planetIcy, PlanetType::planetHighMetal, PlanetType::planetMetalRich}) {
        EXPECT_TRUE(bodyTypes.contains(landable)) << landable->_typeName;
    }
    EXPECT_TRUE(std::ranges::any_of(belts, [](const auto& system) { return system.second == 2; })) << "for NPC miners";

    // The cheapest mineral of a belt drops most often.
    for (const auto& [name, mineral] : {std::pair{"Meridian City", "Diamonds"}, std::pair{"New Horizon", "Coltan"}}) {
        const StationDBItem& station = Station(name);
        EXPECT_TRUE(station.type->purpose == StationPurposeType::Industrial && station.fraction != "Pirates") << name;
        const auto bodies = DBs::GetPlanets(station.system);
        const auto belt = std::ranges::find(bodies, PlanetType::Asteroids, &RealPlanetDBItem::type);
        // Stops the test before the belt is read if there is none. The three minerals include the
        // cheapest one, which is checked next.
        ASSERT_TRUE(belt != bodies.end() && (*belt)->materials.size() == 3) << name;
        EXPECT_EQ(std::ranges::min((*belt)->materials, {}, &GoodsType::_basicCost)->_typeName, mineral);
    }
    // A cell's coordinates decide which deep cores its rocks hold.
    for (const auto& [system, core] : {std::pair{"Opaline", 1}, std::pair{"Musgrave", 2}}) {
        // Only the last digit of the sum counts. Aurora's cell 974, 1682, for instance, gives 2656
        // and so 6. Moving either star to another cell can change its digit.
        EXPECT_EQ((Listed(system)->secX + Listed(system)->secY) % 10, core);
        EXPECT_EQ(std::ranges::count(DBs::GetPlanets(system), PlanetType::Asteroids, &RealPlanetDBItem::type), 1);
    }
}

TEST_F(ShippedGalaxy, TheStartShipCanPlanEveryStageOfTheStoryBothWays) {
    // Stops repeat on purpose, since the legs between neighbours are what is tested. 18 stops make
    // 17 legs, and with both directions and four ranges that is 136 plans.
    const std::vector<std::string> stops{"Sol",      "Sirius",         "Sol",      "Ross 720",     "Eta Serpentis",
                                         "Ross 720", "Alpha Centauri", "LHS 2447", "Wolf 359",     "LTT 6774",
                                         "Wolf 359", "LP 104-2",       "Wolf 851", "Zeta Aquilae", "Altair",
                                         "Wolf 359", "LP 104-2",       "Sol"};
    // A stop is dry when the star gives no fuel and no station stands there.
    const auto isDry = [](const Ref<RoutePoint>& stop) {
        return !stop->star->fuel && DBs::GetStations(stop->name).empty();
    };
    // The stages are built of 7 ly legs, and the start ship jumps 7.3 to 7.9 ly: each range makes the planner pick
    // other hops.
    for (const double lightYears : {kStartShipRange, 7.3, 7.6, 7.9}) {
        const double range = lightYears / GalaxyFrame::yearsInPixel;
        for (size_t i = 1; i < stops.size(); ++i) {
            for (const auto& [from, to] : {std::pair{stops[i - 1], stops[i]}, std::pair{stops[i], stops[i - 1]}}) {
                SCOPED_TRACE(lightYears);
                const Route route = PlanRoute(*Listed(from), *Listed(to), {range, range, range});
                // A plan that cannot get through ends at an earlier star, so the name of its last
                // point shows whether the leg can be flown.
                EXPECT_EQ(route.back()->name, to) << "from " << from;
                // One dry stop between two others with fuel is accepted. Only two dry ones in a
                // row fail.
                const auto stranded = std::ranges::adjacent_find(
                    route, [&](const auto& a, const auto& b) { return isDry(a) && isDry(b); });
                EXPECT_TRUE(stranded == route.end()) << "no fuel between " << from << " and " << to;
            }
        }
    }
}

TEST_F(ShippedGalaxy, ThePlannerLeadsAnExplorerToEveryFarPlace) {
    // A set, so a system that is named by several of the sources below is flown to once.
    std::set<std::string> goals{"Sagittarius A*", "Betelgeuse", "Antares", "Mu Cephei", "VV Cephei", "VY Canis Majoris",
                                "KY Cygni",       "RW Cephei",  "Erebus",  "Aurora",    "R CrA"};
    goals.insert(kHuntSystems.begin(), kHuntSystems.end());
    goals.insert(kGateSystems.begin(), kGateSystems.end());
    for (const Engineer* engineer : Engineer::enum_) goals.insert(engineer->SystemName);
    for (const char* name : {"Laickoms Station", "Astro City", "Abyss Station", "Boyce Hub", "Kowald Station"}) {
        goals.insert(Station(name).system);
    }
    for (const GalaxyArea& area : {kZentarkArea, kAmbushArea}) {
        // The first star found in the area stands for the whole of it. The assertion that follows
        // guards the iterator, which is read after it.
        const auto star = std::ranges::find_if(DBs::STARS, [&](const RealStar& any) { return area.Holds(any); });
        ASSERT_NE(star, DBs::STARS.end());
        goals.insert(star->Name);
    }
    for (const std::string& goal : goals) {
        // Several plans may be chained here, unlike the story stages, which must each succeed with
        // one.
        const Ref<RoutePoint> end = FlyTowards(*Listed(goal), kExplorerRange);
        EXPECT_EQ(end->name, goal) << end->DistanceTo(*Listed(goal)) * GalaxyFrame::yearsInPixel << " ly short";
    }
    // The map labels landmarks, and a pilot who heads for one finds a star in its cell at the end of the way.
    for (const MapMarkerItem& landmark : DBs::MAP_MARKERS) {
        // Landmarks are stored in light years. They are converted to pixels and cut to the cell
        // that contains them.
        const std::vector<MarkerInfo> stars = GalaxyMap::GetStars(toInt(GalaxyFrame::yearToPixelX(landmark.x)),
                                                                  toInt(GalaxyFrame::yearToPixelY(landmark.y)));
        ASSERT_FALSE(stars.empty()) << landmark.Name;
        // The first star listed in the cell serves as the goal, and arrival is judged by its name.
        const RoutePoint goal(stars.front());
        EXPECT_EQ(FlyTowards(goal, kExplorerRange)->name, goal.name) << landmark.Name;
    }
}

TEST_F(ShippedGalaxy, DeepSpaceHoldsWhatExpeditionsAndAliensNeed) {
    using P = PlanetType;
    // clang-format off
    std::map<const PlanetType*, int> wanted{
        {P::StarN_PulsarMillisecond, 3},   {P::StarN_RadioPulsar, 3},         {P::StarN_Magnetar, 1},
        {P::StarN_Burster, 1},             {P::StarN_Quark, 1},               {P::StarWolfRayetWO, 1},
        {P::StarA_BlueWhiteSupergiant, 1}, {P::StarB_BlueWhiteSupergiant, 1}, {P::StarO_BlueSupergiant, 1},
        {P::StarF_WhiteSupergiant, 1},     {P::StarK_OrangeGiant, 1},         {P::StarT_TauriM, 1},
        {P::StarHerbigA, 1},               {P::StarHerbigB, 1},               {P::planetGasGiantType3, 2},
        {P::planetAmmonia, 3},             {P::planetEarth, 3},               {P::planetWaterGiant, 1},
        {P::planetWaterWorld, 10},         {P::planetGasGiantAmmoniaLife, 5}, {P::planetGasGiantWaterLife, 5},
    };
    // clang-format on
    const auto lacks = [&](bool stars) {
        // Asks whether any type is still short, among stars or among bodies, depending on the
        // argument. Counts start at the wanted number and go down, so anything at or below zero is
        // satisfied.
        return std::ranges::any_of(wanted, [&](auto& row) { return row.second > 0 && row.first->IsStar() == stars; });
    };
    // A corridor from the edge of the settled region to the centre.
    for (int y = 1580; y > 990 && lacks(true); --y) {
        for (int x = 1015; x < 1035; ++x) {
            // Building a system is done only while bodies are still wanted. The answer is fixed
            // for the cell, so its remaining stars are looked into even if the last body has just
            // been found.
            const bool lookInside = lacks(false);
            for (const MarkerInfo& star : GalaxyMap::GetStars(x, y)) {
                // A type that is not in the table gets an entry at 0 and drops to -1, which the
                // final check accepts.
                --wanted[star.star];
                if (!lookInside) continue;
                // Subtracts 1 for a planet and 0 for anything else in the system.
                for (const auto& body : SystemOf(RoutePoint(star))) wanted[body->type] -= body->type->IsPlanet();
            }
        }
    }
    // The walk stops once the stars are complete, so the wanted planets must have turned up by
    // then as well.
    for (const auto& [type, missing] : wanted) EXPECT_LE(missing, 0) << type->_typeName;
}

TEST_F(ShippedGalaxy, EveryNebulaWithinReachOfExpeditionsHoldsAStar) {
    for (const NebulaItem& nebula : DBs::NEBULAs) {
        const double distance = std::hypot(nebula.x, nebula.y);
        // Distances are in light years from the origin of the map. Nebulas nearer or farther than
        // this band are not checked.
        if (distance < 500 || distance > 20000) continue;
        const int x = toInt(GalaxyFrame::yearToPixelX(nebula.x));
        const int y = toInt(GalaxyFrame::yearToPixelY(nebula.y));
        ptrdiff_t stars = 0;
        // One counter walks a block of 5 by 5 cells around the nebula. Cell 7 gives the offsets 7
        // % 5 - 2 = 0 and 7 / 5 - 2 = -1, and cell 12 is the middle. The search ends at the first
        // cell with a match.
        for (int cell = 0; cell < 25 && stars == 0; ++cell) {
            // Compared by address, so a star that lies in a neighbouring nebula does not count for
            // this one.
            stars = std::ranges::count(GalaxyMap::GetStars(x + cell % 5 - 2, y + cell / 5 - 2), &nebula,
                                       &MarkerInfo::Nebula);
        }
        EXPECT_GT(stars, 0) << nebula.Name;
    }
}

}  // namespace
