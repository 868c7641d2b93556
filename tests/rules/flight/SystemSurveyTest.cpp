/*
 * Checks how a survey finds and scans the bodies of a system, and how spectroscopy reads their
 * substances. SetSystem comes first, then bodies are added, CheckMappedPlanets discovers those in
 * reach and OnPlanetScanCompleted books a finished scan. Earnings collect as unsold data in the
 * save rather than as credits. Body indices double as bit numbers in that record, which is why
 * their order matters.
 */
#include "rules/flight/SystemSurvey.h"

#include <algorithm>

#include "rules/common/lang.h"
#include "rules/flight/Spectroscopy.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "rules/galaxy/PlanetType.h"
#include "support/RulesTest.h"

namespace {

constexpr auto kSol = GalaxyFrame::GetStarGlobalId(GalaxyFrame::startX, GalaxyFrame::startY, 0);
constexpr auto kDeepSpace = GalaxyFrame::GetStarGlobalId(1200, 1400, 1);
constexpr int kScanner = 100;
constexpr double kOutOfReach = 2000;

class SystemSurveyTest : public RulesTest {
protected:
    // The reference points to the body held by the survey, so a test can go on changing it.
    PlanetConfig& Add(const PlanetType* type, double x = 0, double y = 0) {
        PlanetConfig& body = *survey.systemPlanets.emplace_back(makeRef<PlanetConfig>(type, 0, 0, 300, 1));
        body.x_real = x;
        body.y_real = y;
        return body;
    }
    // Reads the first record and throws if none is open.
    static std::uint32_t Unsold() { return save()._scan.FreshDataValue.at(0); }

    SystemSurvey survey;
};

TEST_F(SystemSurveyTest, StarsAreFoundAtAnyDistanceAndPlanetsWithinReachEachPayingOnce) {
    survey.SetSystem(kDeepSpace);
    Add(PlanetType::StarM_RedDwarf, 1e6);
    Add(PlanetType::Asteroids);
    Add(PlanetType::planetEarth, kOutOfReach);

    // The progress counts what was known before the call: the star found here appears only in the
    // next result. The total is 2 because asteroids don't count.
    EXPECT_EQ(survey.CheckMappedPlanets({}, kScanner), (SystemSurvey::Progress{0, 2}));
    EXPECT_EQ(messages.back().msg, "+1,200 CR");
    // One unit nearer, the planet is 1,999 away and comes within reach.
    EXPECT_EQ(survey.CheckMappedPlanets({1, 0}, kScanner), (SystemSurvey::Progress{1, 2}));
    EXPECT_EQ(messages.back().msg, "+1,100,000 CR " + text("HabitableZoneInfo"));
    EXPECT_EQ(survey.CheckMappedPlanets({}, kScanner).Percent(), 100);

    EXPECT_EQ(Unsold(), 1'101'200U);
    // Bits 0 and 2 are the star and the planet. Bit 1 belongs to the asteroids and stays clear.
    EXPECT_EQ(save()._scan.FreshData.at(0).discovered, 0b101U);
    EXPECT_TRUE(save()._extra.GetPlanetDiscover(PlanetType::planetEarth->index));
    EXPECT_EQ(save()._cargo->balance, CargoData::kStartBalance);
}

TEST_F(SystemSurveyTest, BodiesPastTheMaskPayNoDiscoveryAndShareAScanBit) {
    survey.SetSystem(kDeepSpace);
    for (int i = 0; i < 36; ++i) Add(PlanetType::planetRocky);
    survey.CheckMappedPlanets({}, kScanner);
    EXPECT_TRUE(survey.Body(35)->discovered);
    // The mask has 32 bits, so bodies 32 to 35 are marked as discovered but add nothing to the 32
    // payments of 1,700.
    EXPECT_EQ(Unsold(), 32U * 1700);

    int taskReports = 0;
    subscriptions += bus.on(Events::DAILY_TASK_EVENT, [&] { ++taskReports; });
    subscriptions += bus.on(Events::EXPEDITION_TASK_EVENT, [&] { ++taskReports; });
    survey.OnPlanetScanCompleted(35);
    EXPECT_EQ(Unsold(), 33U * 1700);
    EXPECT_EQ(taskReports, 4);
    // Body 35 shares bit 35 - 32 = 3 with body 3, which therefore counts as scanned too. Body 4
    // has its own bit, and 36 is past the last body.
    EXPECT_FALSE(survey.CanScan(3));
    EXPECT_TRUE(survey.CanScan(4));
    EXPECT_FALSE(survey.CanScan(36));
}

TEST_F(SystemSurveyTest, NearSolOnlyTheQuestBodiesCanBeScannedAndForNothing) {
    survey.SetSystem(kSol);
    // Mars isn't a quest body and is refused. Tetra is one: it can be scanned again after a
    // finished scan, pays nothing, and still reports the actions that quests listen for.
    Add(PlanetType::planetRocky).fullName = "Mars";
    Add(PlanetType::planetRocky).fullName = "Tetra";
    EXPECT_FALSE(survey.CanScan(0));

    survey.OnPlanetScanCompleted(1);
    EXPECT_TRUE(survey.CanScan(1));
    EXPECT_EQ(Unsold(), 0U);
    EXPECT_EQ(actions, (std::vector<std::string>{"BUTTON_ACTION_SCAN_PLANET_Tetra",
                                                 "BUTTON_ACTION_SCAN_PLANET_TYPE_RockPlanet"}));
}

TEST_F(SystemSurveyTest, AScanThatEndsAfterTheDataWasSoldOpensANewRecord) {
    survey.SetSystem(kDeepSpace);
    Add(PlanetType::planetRocky);
    // Removes the open record as a sale would, so the finished scan has nowhere to book its value
    // until it opens another.
    save()._scan.DropData(1);
    survey.OnPlanetScanCompleted(0);
    EXPECT_EQ(Unsold(), 1700U);
}

TEST_F(SystemSurveyTest, SpectralLinesFallIntoTheirBins) {
    using namespace Spectroscopy;
    using C = CompositionType;
    // A wavelength without a bin gives the list's size, which makes the at calls below throw
    // instead of reading past the end.
    const auto indexOf = [](unsigned nm) { return std::ranges::find(Bins(), nm, &Bin::wavelength) - Bins().begin(); };
    EXPECT_EQ(Bins().back().wavelength, 790U);
    EXPECT_EQ(SubstancesIn(Bins().front()), (Substances{C::Helium, C::Nitrogen}));
    EXPECT_EQ(SubstancesIn(Bins().at(indexOf(740))), (Substances{C::Ice, C::Water}));
    EXPECT_TRUE(SubstancesIn(Bins().at(indexOf(475))).empty());

    const auto strengths = LineStrengths({C::Helium, C::Helium});
    EXPECT_DOUBLE_EQ(strengths.at(indexOf(590)), 4.3);
    EXPECT_DOUBLE_EQ(strengths.at(indexOf(670)), 1.3);
    EXPECT_DOUBLE_EQ(strengths.at(indexOf(400)), 0.3);
}

TEST_F(SystemSurveyTest, TheSignalCountsMatchingBodiesByBearing) {
    const std::vector<Composition> water{{CompositionType::Water, 1}};
    PlanetConfig& right = Add(PlanetType::planetRocky, 100, 0);
    // Matches in both composition and atmosphere, so this one body counts twice at bearing 0.
    right._prop_Composition = right._prop_Atmosphere = water;
    Add(PlanetType::planetRocky, 0, 1e6)._prop_Atmosphere = water;
    Add(PlanetType::planetRocky, 1000, -52)._prop_Composition = water;
    Add(PlanetType::planetRocky, -100, 0);

    Spectroscopy::Signal expected{};
    expected[0] = 2;
    // Bins are 5 degrees wide: straight along y is 90 / 5 = 18, and (1000, -52) lies about 3
    // degrees below the x axis, at 357 / 5, which falls in bin 71. The fourth body holds no water
    // and leaves its bin at zero.
    expected[18] = expected[71] = 1;
    const auto found = Spectroscopy::SearchPlanets(survey.systemPlanets, {CompositionType::Water});
    EXPECT_EQ(Spectroscopy::CalcSignal(found, {}), expected);
}

}  // namespace
