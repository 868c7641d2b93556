/*
 * Tests the catalogues of body types, stars, planets, stations and bookmarks. Data comes in from
 * JSON or helper calls, goes through the readers into the shared DBs lists, and is then checked
 * there or through the searches. Rows that don't fit are dropped one by one while the rest still
 * load. World mods are applied in the order stars, planets, stations, since a station depends on
 * the star and planet listed with it.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Clock.h"
#include "rules/common/WorldState.h"
#include "rules/galaxy/EmptyCatalogues.h"
#include "rules/galaxy/MapBookmark.h"
#include "rules/galaxy/StarClassification.h"
#include "rules/galaxy/StarConfig.h"
#include "rules/galaxy/StationsStarsMod.h"
#include "rules/goods/MarketType.h"

using nlohmann::json;
using testing::ElementsAre;
using P = PlanetType;

namespace {

using Catalogues = EmptyCatalogues;
using WorldMod = EmptyCatalogues;

// Reduces records to their names, so that one matcher checks both which rows survived and their
// order.
template <class Records>
std::vector<std::string> NamesOf(const Records& records) {
    std::vector<std::string> names;
    for (const auto& record : records) names.push_back(record.Name);
    return names;
}

TEST_F(Catalogues, EveryBodyTypeHasItsDiscoveryBitItsTextsAndASpectralClass) {
    ASSERT_EQ(P::enum_.size(), 75U);
    EXPECT_EQ(P::planetWaterGiant->index, 15);
    // -1 means that the type has no discovery bit; the numbered types start at 0.
    EXPECT_EQ(P::Asteroids->index, -1);
    EXPECT_EQ(P::StarM_RedDwarf->index, 0);
    EXPECT_EQ(P::StarCarbonS->index, 57);
    for (const PlanetType* type : P::enum_) {
        EXPECT_NE(type->Name(), type->_typeName);
        EXPECT_NE(type->Description(), "") << type->_typeName;
        if (type->IsStar()) {
            // Drawing a star of the type must give that type back, which fails for a star type
            // without a spectral class.
            EXPECT_EQ(StarConfig::getRandomStar(type).starType, type);
        }
    }
    // An unknown or empty code gives null, not a default type, so callers have to check.
    EXPECT_EQ(StarConfig::TypeOfCode("G2V"), nullptr);
    EXPECT_EQ(StarConfig::TypeOfCode(""), nullptr);
}

TEST_F(Catalogues, TheMostSpecificCodeDecidesAStarsType) {
    // The three V1 Tauri rows differ only in the spectral letter: G and A lead to young variable
    // types, while O has no such type and falls back to the K* code. With no code at all the
    // result is a white F star.
    const std::pair<StarCodes, const PlanetType*> cases[] = {
        {{"a", "*", "K", "G*", ""}, P::StarK_OrangeGiant},
        {{"a", "*", "G", "A*,M*", ""}, P::StarA_BlueWhite},
        {{"a", "s*b", "M", "", ""}, P::StarB_BlueWhiteSupergiant},
        {{"a", "TT*", "O", "", ""}, P::StarO_BlueWhite},
        {{"a", "pr*", "P", "", ""}, P::StarPreon},
        {{"V1 Tauri", "V*", "G", "K*", ""}, P::StarT_TauriG},
        {{"V1 Tauri", "V*", "A", "K*", ""}, P::StarHerbigA},
        {{"V1 Tauri", "V*", "O", "K*", ""}, P::StarK_YellowOrange},
        {{"a", "V*", "w", "PM*", ""}, P::StarWolfRayetWO},
        {{"a", "V*", "", "", "Emission-line Star"}, P::StarK_YellowOrange},
        {{"a", "", "", "", ""}, P::StarF_White},
    };
    // Compares the type names instead of the pointers, so a failure prints something readable.
    for (const auto& [codes, type] : cases) EXPECT_EQ(ClassifyStar(codes)->_typeName, type->_typeName);
}

TEST_F(Catalogues, OnlyTheFirstGroupOfCompanionsMayBeEmpty) {
    // Semicolons separate groups, and each group kept ends with a null. F adds no body, so the
    // first group holds K alone.
    EXPECT_THAT(ReadCompanions("K,F;WD"), ElementsAre(P::StarK_YellowOrange, nullptr, P::StarD_WhiteDwarfDA, nullptr));
    // An empty first group is kept as a lone null, so B still lands in the second group.
    EXPECT_THAT(ReadCompanions(";B"), ElementsAre(nullptr, P::StarB_BlueWhite, nullptr));
    // The group with F comes out empty and is dropped like the blank one after it, which leaves K
    // and M.
    EXPECT_THAT(ReadCompanions("K;F;;M"), ElementsAre(P::StarK_YellowOrange, nullptr, P::StarM_RedDwarf, nullptr));
}

TEST_F(Catalogues, MalformedRowsAreSkippedAndTheRestLoads) {
    // The rows fail in turn for missing coordinates, a missing type code and not being an object
    // at all.
    GalaxyFiles::ReadStars(json::parse(R"([
        {"name": "No place", "references": {"simbad": {"typeAll": "*"}}},
        {"name": "No codes", "coords": {}, "references": {"simbad": {}}},
        7,
        {"name": "Good", "coords": {"x": 10, "y": 2, "z": -5}, "references": {"simbad": {"typeAll": "G*"}}}])"));
    GalaxyFiles::ReadStations(json::parse(R"({"stations": [
        {"Name": "No model", "system": "Good", "type": "Hut"},
        {"Name": "Adrift", "system": "Nowhere", "type": "FarmStation"},
        {"Name": "Port", "system": "Good", "type": "FarmStation"}]})"));

    ASSERT_THAT(NamesOf(DBs::STARS), ElementsAre("Good"));
    const RealStar& star = DBs::STARS.front();
    EXPECT_EQ(star.security, SystemSafety::Anarchy);
    // The axes are swapped on loading: the file's y becomes the height z, and its z of -5 moves
    // the map position by 5 / 43.74 from 1591.
    EXPECT_EQ(star.z, 2);
    EXPECT_DOUBLE_EQ(star.y_pixel, 1591 + 5 / 43.74);
    EXPECT_THAT(NamesOf(DBs::STATIONS), ElementsAre("Adrift", "Port"));
    // Adrift was loaded although its system is unknown, but the search passes it over because
    // there is no star to measure to.
    EXPECT_EQ(DBs::GetNearestStation("", 0, 0), DBs::GetStation("Port"));
}

TEST_F(Catalogues, SearchesKeepToTheirExceptions) {
    AddStar("Sol", 0, 0);
    const RealStar& home = AddStar("Home", 1, 0);
    AddStar("Lawless", 4, 0, SystemSafety::Anarchy);
    AddStar("Far", 11, 0);
    // Gives every star one port, so each search result tells which star was chosen. The annex is
    // the second station in the home system.
    for (const RealStar& star : DBs::STARS) AddStation(star.Name + " Port", star.Name);
    AddStation("Home Annex", "Home");

    const auto destinations = [](bool sameSystem, int police) {
        std::set<std::string> names;
        for (int i = 0; i < 50; ++i)
            names.insert(DBs::GetNextStation("Home", "Home Port", 10, sameSystem, police)->Name);
        return names;
    };
    // Far Port is missing because it lies exactly 10 from Home (11 - 1), and the distance limit is
    // exclusive. The starting port is never offered as its own destination.
    EXPECT_THAT(destinations(true, -1), ElementsAre("Home Annex", "Lawless Port", "Sol Port"));
    EXPECT_THAT(destinations(false, 1), ElementsAre("Sol Port"));
    // At story step 66 Sol is left out of the draw. The step is global, so the old value is kept
    // and put back for other tests.
    const int step = std::exchange(WorldState::mainStoryID, 66);
    EXPECT_THAT(destinations(false, -1), ElementsAre("Lawless Port"));
    WorldState::mainStoryID = step;

    // Sol is nearer, 1 against 3, but this search skips it, while the next one, for another
    // system, accepts it.
    EXPECT_EQ(DBs::GetNearestStation("Home", 1, 0)->Name, "Lawless Port");
    EXPECT_EQ(DBs::GetNearestStationOnOtherSystem(home)->Name, "Sol Port");
    EXPECT_EQ(DBs::GetNearestStations("Home", 1, 0, 10).size(), 2U);
    // Three letters are too few to search by. With four the match ignores case and finds Lawless.
    EXPECT_EQ(DBs::GetStationByNamePart("law"), nullptr);
    EXPECT_EQ(DBs::GetStationByNamePart("lawl")->Name, "Lawless Port");
    EXPECT_EQ(DBs::GetAreaCoords("Sol"), "-7 x -7");

    EXPECT_EQ(DBs::GetNextTouristSystem("Home", 20, 5, false), nullptr);
    EXPECT_EQ(DBs::GetNextTouristSystem("Home", 20, 5, true), DBs::GetSystem("Far"));
}

TEST_F(WorldMod, AddsAndChangesStarsAndSkipsWhatDoesNotFit) {
    // The reference is read again after the load, so STARS has to keep its elements in place while
    // it grows, and a changed star has to be updated rather than replaced.
    RealStar& old = AddStar("Old", 1, 1);
    old.companions = CompanionList{P::StarM_RedDwarf, nullptr};
    StationsStarsMod::Load(json::parse(R"({
        "Stars": [{"Name": "Sagittarius A*", "X": 0, "Y": 0, "Z": 0},
                  {"Name": "Nowhere", "X": "east", "Y": 0, "Z": 0},
                  {"Name": "Flat", "X": 0, "Y": 0},
                  {"Name": "Old", "X": 50, "Y": 0, "Z": 0, "type": "BlackHole", "security": "Low"},
                  {"Name": "New", "X": 5, "Y": 6, "Z": 0, "type": "Quarkstar"}],
        "Planets": [{"Name": "Rock", "system": "New", "type": "RockPlanet", "dist": 321},
                    {"Name": "Same orbit", "system": "New", "type": "IcePlanet", "dist": 350},
                    {"Name": "No type", "system": "New", "type": "Cheese", "dist": 900},
                    {"Name": "Twin", "system": "New", "type": "K-YellowOrange", "dist": 321}],
        "Stations": "none"})"));

    EXPECT_THAT(NamesOf(DBs::STARS), ElementsAre("Old", "New"));
    EXPECT_EQ(old.x, 50);
    EXPECT_EQ(old.type, P::BlackHole);
    // The file gives no companions for Old, so the ones it had are kept.
    EXPECT_EQ(old.companions.value().size(), 2U);
    // An unknown star type doesn't drop the row; the star falls back to a red dwarf.
    EXPECT_EQ(DBs::GetSystem("New")->type, P::StarM_RedDwarf);
    // Planet distances are cut to whole hundreds, so 321 and 350 both become 300 and the second
    // planet finds its orbit taken. A star keeps its exact 321, so Twin doesn't collide with Rock.
    ASSERT_THAT(NamesOf(DBs::PLANETS), ElementsAre("Rock", "Twin"));
    EXPECT_EQ(DBs::PLANETS[0].dist, 300);
    EXPECT_EQ(DBs::PLANETS[1].dist, 321);
}

TEST_F(WorldMod, StationsNeedAStarAndAPlanetOfTheFileAndGetMarketRoles) {
    AddStar("Unlisted", 1, 1);
    AddStation("Taken", "Unlisted");
    json mod = json::parse(R"({
        "Stars": [{"Name": "New", "X": 5, "Y": 6, "Z": 0, "security": "High"},
                  {"Name": "Den", "X": 9, "Y": 6, "Z": 0}],
        "Planets": [{"system": "New", "type": "RockPlanet", "dist": 300},
                    {"system": "New", "type": "M-RedDwarf", "dist": 900},
                    {"system": "Den", "type": "Asteroids", "dist": 300},
                    {"system": "Unlisted", "type": "RockPlanet", "dist": 300}]})");
    // Planet numbers start at 1 within the system, and 0 is the main star. Number 2 in New is
    // itself a star and 3 doesn't exist, so both are refused. Stray fails because its star is in
    // the database but not in this file, and Taken because the name is in use.
    const std::tuple<const char*, const char*, int> stations[] = {
        {"First", "New", 1},  {"At the main star", "New", 0}, {"At a star", "New", 2}, {"Beyond", "New", 3},
        {"Second", "New", 1}, {"Stray", "Unlisted", 1},       {"Hideout", "Den", 1},   {"Taken", "New", 1}};
    // The key doesn't exist at first; indexing creates a null, which the first push_back turns
    // into an array.
    for (const auto& [name, system, planet] : stations) {
        mod["Stations"].push_back({{"Name", name},
                                   {"StarSystem", system},
                                   {"PlanetID", planet},
                                   {"type", "NovaStation"},
                                   {"Faction", "USA"}});
    }
    // The first one again, at a planet whose number would wrap to the first planet's.
    mod["Stations"].push_back(mod["Stations"][0]);
    mod["Stations"].back()["Name"] = "Wrapped";
    // This is 2^32 + 1, which leaves 1 when cut to 32 bits, so the range has to be checked before
    // any narrowing.
    mod["Stations"].back()["PlanetID"] = 4'294'967'297LL;
    // Moves the clock back to weekday 1 before the load, for example by two days from weekday 3.
    // The market roles expected below then don't depend on the day the test runs.
    Clock::freeze(Clock::wallMilliseconds() -
                  24 * 3600 * 1000.0 * (Clock::localDate(Clock::wallMilliseconds()).weekday - 1));
    StationsStarsMod::Load(mod);

    ASSERT_THAT(NamesOf(DBs::STATIONS), ElementsAre("Taken", "First", "Second", "Hideout"));
    const auto roles = [](const StationDBItem& station) {
        return std::vector{station.GoodsBuyingHigh, station.GoodsBuyingNeutral, station.GoodsSelling};
    };
    using M = MarketType;
    // First and Second share system, planet and model, yet get different roles. Hideout lies in
    // the system without a security entry and sells illegal goods.
    EXPECT_THAT(roles(DBs::STATIONS[1]), ElementsAre(M::Weapons, M::Food, M::Technology));
    EXPECT_THAT(roles(DBs::STATIONS[2]), ElementsAre(M::Minerals, M::Technology, M::Food));
    EXPECT_THAT(roles(DBs::STATIONS[3]), ElementsAre(M::Metals, M::Textiles, M::NonLegal));
}

TEST(Bookmarks, WellFormedEntriesSurviveReadingAndWriting) {
    // An entry has four fields split by # and ends with |. One with too few fields is dropped,
    // blanks around a field are trimmed, and a coordinate that isn't a number is kept as NaN.
    const std::pair<const char*, const char*> cases[] = {
        {"?", ""},
        {"Sol#home#1025#1591|Wolf 867##24.5#90.5|", "Sol#home#1025#1591|Wolf 867##24.5#90.5|"},
        {"A#x#1#2|B#y|C#z#3#4", "A#x#1#2|C#z#3#4|"},
        {"S##7# 8 |S#d#east#2|", "S##7#8|S#d#NaN#2|"},
    };
    for (const auto& [stored, rewritten] : cases) {
        EXPECT_EQ(MapBookmark::PackBookMarks(MapBookmark::GetBookMarks(stored)), rewritten);
    }
    // Separators inside a name or note are removed on writing, since they would split the entry
    // wrongly when it is read again.
    EXPECT_EQ(MapBookmark::PackBookMarks({{"A|B", "stop #1", 1, 2}}), "AB#stop 1#1#2|");
}

}  // namespace
