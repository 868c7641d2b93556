/*
 * Checks what the galaxy map tells the player: badges, star reports, search, bookmarks, the
 * journey and the zoom of the system map. Each test starts from empty catalogues plus the loaded
 * galaxy and adds the stars, stations and missions it needs. Most calls take only a name or a
 * point and look up the rest in the static databases, the map filters and the current save, so the
 * tests steer them by changing that shared state.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "rules/career/FactionType.h"
#include "rules/career/MissionCard.h"
#include "rules/galaxy/EmptyCatalogues.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/goods/MarketType.h"
#include "rules/maps/BookmarkList.h"
#include "rules/maps/JourneyOverlay.h"
#include "rules/maps/StarBadge.h"
#include "rules/maps/StarReport.h"
#include "rules/maps/SystemProjection.h"
#include "rules/modules/Engineer.h"

namespace {

class MapRules : public EmptyCatalogues {
protected:
    MapRules() { LoadGalaxy(); }
    // The filters and zoom flags are static and would leak into the next test. The destructor also
    // runs when an assertion has ended a test early.
    ~MapRules() override {
        GalaxyMap::goodsFilter = GalaxyMap::factionFilter = "";
        GalaxyMap::zoomIn = GalaxyMap::zoomOut = JourneyOverlay::ShowJourney = false;
    }

    static MarkerInfo Listed(const std::string& name) {
        MarkerInfo star;
        star.Name = name;
        star.realStar = true;
        return star;
    }

    // The save owns the card and the caller gets a reference for later changes. The card keeps the
    // address of the target, so the star must outlive it.
    static MissionCard& AddMission(const MissionType* type, const RealStar& target) {
        MissionCard& card = *save()._progress.missions.emplace_back(makeRef<MissionCard>());
        card.Type = type;
        card.TargetSystem = &target;
        return card;
    }
};

TEST_F(MapRules, MissionsOutrankOtherBadgesButARescueShowsOnlyInThePanel) {
    const RealStar& workshop = AddStar(Engineer::Kaito->SystemName, 5, 0);
    AddStar("Home", 9, 0);
    AddStation("Home Port", "Home");
    EXPECT_EQ(BadgeOf(Listed("Home")), StarBadge::None);
    EXPECT_EQ(BadgeOf(Listed("Isar")), StarBadge::Gate);

    const MissionCard& rescue = AddMission(MissionType::RescueMission, workshop);
    EXPECT_EQ(BadgeOf(Listed(workshop.Name)), StarBadge::Engineer);
    // Compares addresses, so the report must point at the very card in the save.
    EXPECT_EQ(StarReport(RoutePoint(Listed(workshop.Name))).mission, &rescue);

    MissionCard& hunt = AddMission(MissionType::PirateHunt, workshop);
    hunt.HomeStation = "Home Port";
    EXPECT_EQ(BadgeOf(Listed(workshop.Name)), StarBadge::MissionTarget);
    hunt.Complete = true;
    EXPECT_EQ(BadgeOf(Listed(workshop.Name)), StarBadge::Engineer);
    // A finished mission moves its badge from the target to the system of its home station: Home
    // Port lies in Home.
    EXPECT_EQ(BadgeOf(Listed("Home")), StarBadge::MissionComplete);
}

TEST_F(MapRules, FiltersShowTheBestOfASystemsStations) {
    AddStar("Hub", 5, 0);
    for (const char* name : {"First", "Second", "Third"}) AddStation(name, "Hub");
    GalaxyMap::goodsFilter = MarketType::Metals->_typeName;
    EXPECT_EQ(BadgeOf(Listed("Hub")), StarBadge::None);
    EXPECT_EQ(BadgeOf(Listed("Isar")), std::nullopt);
    // The stations are given matches from the weakest to the best, so each step must replace the
    // badge before it: BuysHigh, Buys, then Sells.
    DBs::STATIONS[2].GoodsBuyingHigh = MarketType::Metals;
    EXPECT_EQ(BadgeOf(Listed("Hub")), StarBadge::BuysHigh);
    DBs::STATIONS[1].GoodsBuyingNeutral = MarketType::Metals;
    EXPECT_EQ(BadgeOf(Listed("Hub")), StarBadge::Buys);
    DBs::STATIONS[0].GoodsSelling = MarketType::Metals;
    EXPECT_EQ(BadgeOf(Listed("Hub")), StarBadge::Sells);

    // The goods filter is still set here, yet the faction filter decides alone: for Pirates the
    // Hub shows None and no longer Sells.
    GalaxyMap::factionFilter = FactionType::Independent->_typeName;
    EXPECT_EQ(BadgeOf(Listed("Hub")), StarBadge::Faction);
    EXPECT_EQ(BadgeOf(Listed("Isar")), StarBadge::None);
    GalaxyMap::factionFilter = FactionType::Pirates->_typeName;
    EXPECT_EQ(BadgeOf(Listed("Hub")), StarBadge::None);
}

TEST_F(MapRules, DeepSpaceIsExploredOnlyWithAScanRecord) {
    EXPECT_TRUE(StarReport(RoutePoint(GalaxyMap::GetStars(1027, 1591).at(0))).explored);
    const RoutePoint far(GalaxyMap::GetStars(1000, 1580).at(1));
    EXPECT_FALSE(StarReport(far).explored);
    // Called for its side effect: asking for the id creates the scan record that marks the star as
    // explored.
    save()._scan.GetDataId(far.GlobalId());
    EXPECT_TRUE(StarReport(far).explored);
}

TEST_F(MapRules, SearchPrefersAWholeNameThenAPartThenAStation) {
    const double solaris = AddStar("Solaris", 50, 0).x_pixel;
    const double sol = AddStar("Sol", 0, 0).x_pixel;
    AddStation("Thunder Dock", "Solaris");
    AddStation("Old Iron Dock", "Solaris");
    // Turns a failed search into -1, which differs from the x of both stars.
    const auto found = [](const char* words) { return SearchMap(words).value_or(MapPlace{-1}).x; };
    EXPECT_EQ(found("sol"), sol);
    EXPECT_EQ(found("ol"), solaris);
    EXPECT_EQ(found("THUN"), solaris);
    // Three letters do not reach a station name, while the four of THUN did.
    for (const char* words : {"", "thu", "Old Iron Dock", "Nowhere Aa-Ab B1"}) EXPECT_EQ(found(words), -1) << words;
    for (const char* code : {" A-Ab B1", " AaAb B1", " Aa-Ab-Ac B1", " Aa-Ab B0", " Aa-Ab Bx", " Aa-Ab ", " - B1"}) {
        EXPECT_FALSE(SearchMap(GalaxyMap::Sectors[48] + code)) << code;
    }
}

TEST_F(MapRules, AGeneratedNameLeadsBackToItsStarInEveryQuadrant) {
    // Show is not handed this map but changes its selection, so the map has to exist before the
    // search.
    GalaxyMap map;
    for (const int dx : {-30, 30}) {
        for (const int dy : {-10, 10}) {
            // The signs of dx and dy cover the four quadrants around the sector centre.
            const auto stars = GalaxyMap::GetStars(GalaxyMap::SectorsX[48] + dx, GalaxyMap::SectorsY[48] + dy);
            ASSERT_GT(stars.size(), 1U);
            SearchMap(stars.back().Name).value().Show();
            EXPECT_EQ(map.PointSelected->name, stars.back().Name);
        }
    }
}

TEST_F(MapRules, BookmarkNotesAreCleanedAndShortened) {
    const auto stored = [](const std::string& note) {
        // The placeholder shows whether Add wrote anything. A note of nothing but separators is
        // empty once cleaned, so the question mark stays.
        save()._extra.MapBookmarks = "?";
        BookmarkList().Add({"Sol", note, 1025, 1591});
        return save()._extra.MapBookmarks;
    };
    const auto record = [](const std::string& note) { return "Sol#" + note + "#1025#1591|"; };
    EXPECT_EQ(stored("ho#m|e"), "Sol#home#1025#1591|");
    EXPECT_EQ(stored("#|"), "?");
    // Cleaning comes before measuring: 45 letters and a separator still fit, whereas 46 letters
    // are cut to 36 plus dots.
    EXPECT_EQ(stored(std::string(45, 'a') + "#"), record(std::string(45, 'a')));
    EXPECT_EQ(stored(std::string(46, 'a')), record(std::string(36, 'a') + "..."));
    // Each of these takes two 16-bit units, and the cut does not split one.
    const auto rockets = [](size_t count) { return utf8Encode(std::u32string(count, U'\U0001F680')); };
    // The text takes 1 + 23 * 2 = 47 units, over the limit of 45. Seventeen rockets end at unit 35
    // and an eighteenth would cross the cut at 36, so it is dropped whole.
    EXPECT_EQ(stored("a" + rockets(23)), record("a" + rockets(17) + "..."));
}

TEST_F(MapRules, TheBookmarkListStopsAtFiftyOne) {
    BookmarkList list;
    for (int star = 0; star < 60; ++star) list.Add({std::to_string(star), "note"});
    // A fresh list reads the save, which shows that the changes were stored and not just kept in
    // memory.
    EXPECT_EQ(BookmarkList().All().size(), 51U);
    list.Remove(0);
    EXPECT_FALSE(BookmarkList().Has("0"));
    EXPECT_FALSE(BookmarkList().IsFull());
}

TEST_F(MapRules, TheJourneySkipsTheStorysFarPlacesAndIsThinned) {
    ScanData scans;
    scans.Visited = {{GalaxyMap::GetStarGlobalId(10, 20, 3)}, {1075045888}, {1464992280}};
    scans.FreshData = {{GalaxyMap::GetStarGlobalId(1025, 998, 1)}};
    JourneyOverlay::Show(scans);
    EXPECT_THAT(JourneyOverlay::Journey, testing::ElementsAre(engine::Point{10, 20}, engine::Point{1025, 998}));

    scans.FreshData.resize(5000);
    JourneyOverlay::Show(scans);
    // Thinning brings about 5000 points down to some 2900 and keeps the first one.
    EXPECT_THAT(JourneyOverlay::Journey.size(), testing::AnyOf(2900U, 2901U));
    EXPECT_EQ(JourneyOverlay::Journey.front(), (engine::Point{10, 20}));
}

TEST_F(MapRules, TheSystemMapZoomsAboutItsCentreWithinLimits) {
    SystemProjection view;
    view.Fit({makeRef<PlanetConfig>(PlanetType::planetIcy, 800.6, 0, 100, 1)}, 160);
    view.pan = {-20, 10};
    EXPECT_TRUE(view.SetZoom(1.5));
    // A refused zoom leaves the old value, but one that is too large is accepted and held at 5.
    EXPECT_FALSE(view.SetZoom(0.75));
    EXPECT_EQ(view.zoom(), 1.5);
    EXPECT_TRUE(view.SetZoom(100));
    EXPECT_EQ(view.zoom(), 5);
    EXPECT_NEAR(engine::distance(view.CenterAt(view.pan), {100, -100}), 0, 1e-9);
    EXPECT_EQ(view.DistanceTo({112.9, -100}), 12);
    // From {100, -100}, 12.9 across and 25 down both give 12, so the vertical counts about half
    // and the fraction is dropped.
    EXPECT_EQ(view.DistanceTo({100, -75}), 12);
}

}  // namespace
