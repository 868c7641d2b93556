/*
 * Runs the encounter rules against the shared save and reads the results back from it: fines,
 * karma, reputation, balance and arena level. The ladder tests need the databases loaded before
 * the levels are built. Random outcomes are drawn many times into a set, which is then compared
 * with the full list of permitted results. Where a rule adds to saved state, the test either
 * resets that state or measures the difference.
 */
#include <gmock/gmock.h>

#include <set>

#include "rules/career/MissionCard.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Rndm.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/WorldState.h"
#include "rules/common/lang.h"
#include "rules/encounters/EncounterRewards.h"
#include "rules/encounters/Inspection.h"
#include "rules/encounters/Police.h"
#include "rules/encounters/StarSystemEvent.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/StationDBItem.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/quests/AnswerIds.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "support/RulesTest.h"

// Init picks system names out of the databases, so the load has to come first; the other order
// would leave the levels without systems.
class LadderTest : public RulesTest {
protected:
    LadderTest() {
        LoadDatabases();
        ArenaLevels::Init();
    }
};

TEST_F(LadderTest, RisesFromOneIonToFiveGiantsInLawlessSystemsNearSol) {
    const auto& levels = ArenaLevel::Levels;
    // An assertion rather than an expectation, because the lines below index into the list and
    // would be meaningless on one of another length.
    ASSERT_EQ(levels.size(), 83U);
    EXPECT_EQ(levels.front().Bots.at(0).ship, ShipType::ION);
    EXPECT_EQ(levels.front().Bots.at(0).level, ShipLevel::Level2);
    EXPECT_EQ(levels.back().reward, 900'000U);
    // The seed of this fifth bot grows with the level number: 23,134,233 + 83 = 23,134,316 on the
    // last level.
    EXPECT_EQ(levels.back().Bots.at(4).seed, 23'134'233U + 83);
    for (const ArenaLevel& level : levels) {
        const RealStar* star = DBs::GetSystem(level.systemName);
        ASSERT_TRUE(star) << level.systemName;
        EXPECT_EQ(star->security, SystemSafety::Anarchy);
        // Both sides are squared, so this demands a distance under 100 from the origin without
        // taking a root.
        EXPECT_LT(star->SquaredDistanceTo(0, 0), 100 * 100);
    }

    // humanBotsEnd is the last index open from the start. The level after it stays shut until a
    // step of quest 100044 is saved, and step 0 is enough.
    EXPECT_TRUE(levels[ArenaLevels::humanBotsEnd].IsOpen());
    EXPECT_FALSE(levels[ArenaLevels::humanBotsEnd + 1].IsOpen());
    save()._quests.SaveQuestStep(100'044, 0);
    EXPECT_TRUE(levels[ArenaLevels::humanBotsEnd + 1].IsOpen());
}

TEST_F(LadderTest, NamesNoSystemWhenNoneQualifies) {
    // Init runs while the station list is empty, and the list is put back before the check so that
    // a failure can't leave the shared database stripped.
    auto stations = std::exchange(DBs::STATIONS, {});
    ArenaLevels::Init();
    DBs::STATIONS = std::move(stations);
    EXPECT_THAT(ArenaLevel::Levels, testing::Each(testing::Field(&ArenaLevel::systemName, "")));
}

TEST_F(LadderTest, AWinPaysTheDueLevelAndNeverOverflowsTheSavedByte) {
    save()._extra.arenaLVL = 10;
    // A forced level takes precedence over the saved one: Active gives level 3 although the save
    // says 10. It must be set back to kNoReplay before the win, so that the saved level is the one
    // that advances.
    ArenaLevels::forcedArenaLevel = 3;
    EXPECT_EQ(ArenaLevels::Active(), ArenaLevel::At(3));
    ArenaLevels::forcedArenaLevel = ArenaLevels::kNoReplay;
    EXPECT_EQ(ArenaLevels::RecordWin(30 * 3600), 180'000U);
    EXPECT_EQ(save()._extra.arenaLVL, 11);
    // The time of the win is stored as the start of its day: 30 hours are 108,000 seconds, cut to
    // 86,400.
    EXPECT_EQ(save()._extra.arenaLastBattleTimeSec, 86'400U);

    // 255 is the largest value a byte holds, and one more would wrap to 0 and restart the ladder.
    // Past the last level a win pays nothing, leaves the number alone and there is no active
    // level.
    save()._extra.arenaLVL = 255;
    EXPECT_EQ(ArenaLevels::RecordWin(1), 0U);
    EXPECT_EQ(save()._extra.arenaLVL, 255);
    EXPECT_EQ(ArenaLevels::Active(), nullptr);
}

using EncounterRulesTest = RulesTest;

TEST_F(EncounterRulesTest, EachClassOfSystemGeneratesItsOwnKinds) {
    // Collects the distinct kinds from 200 random events. The matchers below fail on a missing
    // kind as well as on an unexpected one.
    const auto kindsIn = [](const StarSystemEventPlace* place) {
        std::set<std::string> kinds;
        for (int i = 0; i < 200; ++i) kinds.insert(StarSystemEvent::Generate(place)->type->Name());
        return kinds;
    };
    using testing::UnorderedElementsAre;
    EXPECT_THAT(kindsIn(StarSystemEventPlace::NearSpace),
                UnorderedElementsAre("Shipwreck", "NPCRefueling", "NPCRepair"));
    EXPECT_THAT(kindsIn(StarSystemEventPlace::DeepSpace),
                UnorderedElementsAre("Shipwreck", "NPCRefueling", "NPCRepair", "AnglerVsNPC", "ZentarksVsAngler"));
    EXPECT_THAT(
        kindsIn(StarSystemEventPlace::HabitableBubble),
        UnorderedElementsAre("Shipwreck", "NPCRefueling", "NPCRepair", "PirateActivity", "PirateVsNPC", "PirateVsLaw"));
}

TEST_F(EncounterRulesTest, AnInspectionFinesByTheUnitUnlessTheForgeryPasses) {
    WorldState::currSystemName = "Sirius";
    ProgressData& progress = save()._progress;
    // The handle refers to the card now in the mission list, so the goods set through it are what
    // the inspection sees.
    const auto job = progress.missions.emplace_back(makeRef<MissionCard>());
    job->TargetGoods = GoodsType::Narcotics;
    job->TargetGoodsCount = 10;
    save()._cargo->AddCargo(GoodsType::Narcotics, 10);

    AnswerInspection(AnswerIds::ANSWER_RUN_FROM_POLICE);
    // Ten units at 500 each. Running costs no karma here.
    EXPECT_EQ(progress.GetSystemFine("Sirius"), 5'000);
    EXPECT_EQ(save()._extra.karma, 0);

    std::set<std::tuple<int, int, bool>> outcomes;
    for (int i = 0; i < 20; ++i) {
        // Put back before every answer, since a result left over from the last round would show up
        // in the next.
        job->HomeStation.clear();
        progress.ResetFine("Sirius");
        save()._extra.karma = 0;
        AnswerInspection(AnswerIds::ANSWER_SHOW_FAKE_DOCUMENTS);
        outcomes.emplace(progress.GetSystemFine("Sirius"), save()._extra.karma, progress.CheckHasIllegalMissionCargo());
    }
    // The set is sorted, so the passed forgery with no fine comes first. A failed one costs 800 a
    // unit, 10 x 800 = 8,000, plus 3 karma, and the cargo still counts as illegal.
    EXPECT_THAT(outcomes, testing::ElementsAre(std::tuple(0, 0, false), std::tuple(8'000, -3, true)));
}

TEST_F(EncounterRulesTest, ThePoliceFineTheSystemAndCostKarmaByTheOffence) {
    WorldState::currSystemName = "Sirius";
    save()._cargo->AddCargo(GoodsType::Narcotics, 3);
    save()._cargo->AddCargo(GoodsType::Slaves, 2);
    save()._cargo->AddCargo(GoodsType::Fish, 7);
    // Fish is legal and adds nothing: 3 narcotics and 2 slaves make 5.
    const int units = Police::ContrabandUnits(*save()._cargo);
    EXPECT_EQ(units, 5);

    struct Case {
        Police::Offence offence;
        Police::Penalty penalty;
    };
    // For five units, contraband works out at 500 each and surrender at 800 each, the latter
    // without loss of karma.
    const Case cases[] = {
        {Police::Offence::Fighting, {3'000, -2}},
        {Police::Offence::Contraband, {2'500, -3}},
        {Police::Offence::Surrender, {4'000, 0}},
    };
    const ProgressData& progress = save()._progress;
    for (const Case& c : cases) {
        // Fines and karma pile up over the cases, so each charge is measured as a difference.
        const int fineBefore = progress.GetSystemFine("Sirius");
        const int karmaBefore = save()._extra.karma;
        EXPECT_EQ(Police::Charge(c.offence, units), c.penalty);
        EXPECT_EQ(progress.GetSystemFine("Sirius") - fineBefore, c.penalty.fine);
        EXPECT_EQ(save()._extra.karma - karmaBefore, c.penalty.karma);
    }
    EXPECT_EQ(progress.GetSystemFine("Procyon"), 0);
}

// Any contraband unit spoils the result. Without contraband, an illegal mission still does so as
// long as something is in the hold, here 12 units; with 0 units there is nothing to hold against
// the pilot.
TEST(PoliceTest, AStoppedPilotIsCleanWithoutContrabandAndOnAnIllegalMissionWithAnEmptyHold) {
    EXPECT_TRUE(Police::Clean(0, false, 12));
    EXPECT_FALSE(Police::Clean(1, false, 12));
    EXPECT_FALSE(Police::Clean(0, true, 12));
    EXPECT_TRUE(Police::Clean(0, true, 0));
}

TEST_F(EncounterRulesTest, ABeatenGangIsThankedByTheFirstStationThatCanStillThinkBetterOfThePlayer) {
    EXPECT_EQ(EncounterRewards::ThankForBeatenGang({}), std::nullopt);

    const StationDBItem trusting{.Name = "Trusting"}, wary{.Name = "Wary"};
    ProgressData& progress = save()._progress;
    // AddStationReputation adds to the present value, so adding the difference lands on exactly 95
    // whatever the station started with.
    progress.AddStationReputation("Trusting", 95 - progress.GetStationReputation("Trusting"));
    progress.AddStationReputation("Wary", 10 - progress.GetStationReputation("Wary"));
    const int firmware = save()._extra.materials[CraftMaterial::LegacyFirmware->_id];

    std::set<double> gains;
    for (int gang = 0; gang < 40; ++gang) {
        // Wary gains 6 to 8 per gang and would soon reach the top itself. Setting it back to 10
        // keeps it the station that can still gain, and it is chosen although Trusting stands
        // first in the list.
        progress.AddStationReputation("Wary", 10 - progress.GetStationReputation("Wary"));
        const auto thanks = EncounterRewards::ThankForBeatenGang({&trusting, &wary});
        ASSERT_TRUE(thanks);
        EXPECT_EQ(thanks->faction, "Wary");
        EXPECT_EQ(thanks->title, text("Ev_Reward"));
        gains.insert(thanks->reputation);
    }
    EXPECT_EQ(gains, (std::set<double>{6, 7, 8}));
    EXPECT_DOUBLE_EQ(progress.GetStationReputation("Trusting"), 95);
    // One piece of firmware comes with each of the 40 gangs.
    EXPECT_EQ(save()._extra.materials[CraftMaterial::LegacyFirmware->_id], firmware + 40);

    // When none can, the first of them is thanked all the same.
    const auto thanks = EncounterRewards::ThankForBeatenGang({&trusting});
    ASSERT_TRUE(thanks);
    EXPECT_EQ(thanks->faction, "Trusting");
    // The reward names the full gain even when the station can't take it in: 95 + 6 would be 101,
    // but the stored reputation stops at 100.
    EXPECT_GE(thanks->reputation, 6);
    EXPECT_DOUBLE_EQ(progress.GetStationReputation("Trusting"), 100);
}

TEST_F(EncounterRulesTest, AHelpedPilotPaysMoreTheFurtherOutHeWasFound) {
    using Place = StarSystemEventPlace;
    struct Case {
        int (*fee)(const StarSystemEventPlace*);
        const StarSystemEventPlace* place;
        std::set<int> fees;
    };
    const Case cases[] = {
        {EncounterRewards::RescueFee, Place::HabitableBubble, {50'000, 60'000, 70'000, 80'000, 90'000}},
        {EncounterRewards::RescueFee, Place::NearSpace, {150'000, 160'000, 170'000, 180'000, 190'000}},
        {EncounterRewards::AidFee, Place::HabitableBubble, {10'000, 20'000}},
        {EncounterRewards::AidFee, Place::NearSpace, {110'000, 120'000}},
        {EncounterRewards::AidFee, Place::DeepSpace, {210'000, 220'000, 310'000, 320'000}},
    };
    // A fixed seed makes the draws repeatable, so a rare value can't be missed in one run and
    // found in the next.
    Rndm::reseed(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) seen.insert(c.fee(c.place));
        EXPECT_EQ(seen, c.fees) << c.place->Name();
    }

    std::set<int> deepRescues;
    for (int draw = 0; draw < 400; ++draw) deepRescues.insert(EncounterRewards::RescueFee(Place::DeepSpace));
    // 25 values fit five steps of 10,000 inside five steps of 100,000: 450,000 + 40,000 + 400,000
    // = 890,000, the highest.
    EXPECT_EQ(deepRescues.size(), 25U);
    EXPECT_EQ(*deepRescues.begin(), 450'000);
    EXPECT_EQ(*deepRescues.rbegin(), 890'000);

    save()._cargo->balance = 1'000;
    // Pay credits the balance itself and returns the reward for display: 1,000 + 200,000 =
    // 201,000.
    const Reward paid = EncounterRewards::Pay(EncounterRewards::BattleFee());
    EXPECT_EQ(paid.credits, 200'000);
    EXPECT_EQ(paid.title, text("Ev_Reward"));
    EXPECT_EQ(save()._cargo->balance, 201'000U);
}
