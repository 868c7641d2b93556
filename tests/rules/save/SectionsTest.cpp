/*
 * Checks the rules of the single records that make up a save: purse and hold, discoveries,
 * reputation and fines, karma and materials, gates and quests. Most tests change a record through
 * its methods and look at its fields; some pass it through RoundTrip, because certain corrections
 * are made only on reading. Messages and actions that the records send are collected by the
 * fixture and compared as well.
 */
#include <gmock/gmock.h>

#include "rules/career/MissionCard.h"
#include "rules/common/lang.h"
#include "rules/quests/QuestSettings.h"
#include "rules/quests/StoryPart.h"
#include "support/RoundTrip.h"
#include "support/RulesTest.h"

using testing::ElementsAre;
using Sections = RulesTest;

TEST_F(Sections, CreditsStopAtBothEnds) {
    CargoData purse;
    // A new purse holds 20,000, so one credit more is refused, and the refusal must take nothing
    // or the next payment would fail.
    EXPECT_FALSE(purse.Pay(20'001));
    EXPECT_TRUE(purse.Pay(20'000));
    purse.AddCredits(-1);
    EXPECT_EQ(purse.balance, 0U);
    purse.AddCredits(3'000'000'000);
    // The sum would overflow even a signed 64-bit number, so the limit has to be applied without
    // forming it.
    purse.AddCredits(INT64_MAX);
    EXPECT_EQ(purse.balance, UINT32_MAX);
}

TEST_F(Sections, CargoRowsComeAndGo) {
    CargoData hold;
    hold.AddCargo(GoodsType::Grain, 5);
    hold.AddCargoByName("FromAMod", 2);
    // Taking away goods that are not there must not make a row with a negative count.
    hold.AddCargo(GoodsType::Tea, -1);
    EXPECT_EQ(hold.cargoTotal(), 7);
    // The row from the mod counts towards the total of 7 but is left out of the list, which holds
    // known goods only.
    EXPECT_EQ(hold.GetCargoList().size(), 1U);
    hold.AddCargo(GoodsType::Grain, -7);
    EXPECT_THAT(hold.cargoType, ElementsAre("FromAMod"));

    // A row without a count reads as none; the save's bounds drop it with a line.
    hold.cargoType.emplace_back("WithoutACount");
    EXPECT_THAT(RoundTrip(hold).cargoCount, ElementsAre(2, 0));
}

TEST_F(Sections, SoldDiscoveriesAreNotPaidForAgain) {
    ScanData scan;
    scan.Visited = {{.systemId = 1, .discovered = 5}};
    // System 1 comes twice and must find its first row again, which gives the values 2, 2 and 3.
    // Its new row starts from the 5 already sold.
    for (const std::uint32_t system : {1, 2, 3, 1}) scan.FreshDataValue.at(scan.GetDataId(system)) += system;
    EXPECT_EQ(scan.FreshData[0].discovered, 5U);

    scan.FreshData[0].discovered = 7;
    // Drops the first two rows as sold: system 1 updates its old entry to 7, and system 2 gets a
    // new one.
    scan.DropData(2);
    ASSERT_EQ(scan.Visited.size(), 2U);
    EXPECT_EQ(scan.Visited[0].discovered, 7U);
    EXPECT_THAT(scan.FreshDataValue, ElementsAre(3));
    // A count beyond the rows that are left just empties the list.
    scan.DropData(99);
    EXPECT_TRUE(scan.FreshData.empty());
}

TEST_F(Sections, ASaleEndsWithTheRowThatPassesALimit) {
    const auto saleOf = [](std::uint32_t systems, std::uint32_t valueEach) {
        ScanData scan;
        for (std::uint32_t star = 0; star < systems; ++star) {
            scan.FreshDataValue.at(scan.GetDataId(VisitedStarSystem::GetSystemID(4000, 9, star))) = valueEach;
        }
        return scan.GetData();
    };
    // After 100 rows the total is 5,000,000 and the sale goes on; the 101st brings it to 5,050,000
    // and is still included.
    EXPECT_EQ(saleOf(150, 50'000).size(), 101U);
    EXPECT_EQ(saleOf(150, 0).size(), 150U);
    EXPECT_EQ(saleOf(3, 6'000'000).back().name, text("UnknownSystem") + " 4000x9: 1");
}

TEST_F(Sections, ReputationFinesAndVouchers) {
    ProgressData progress;
    for (const double change : {30, 80}) progress.AddStationReputation("A", change);
    // The limit applies at each step: -10 stops at 0, and 4 is added to that. Summing first would
    // give -6.
    for (const double change : {-10, 4}) progress.AddStationReputation("B", change);
    EXPECT_EQ(progress.GetStationReputation("A"), 100);
    EXPECT_EQ(progress.GetStationReputation("B"), 4);

    for (const char* system : {"Sol", "Sol", "Nowhere"}) {
        progress.AddSystemFine(system, 500);
        progress.AddBounty("Pirate", system, 175);
    }
    // Needed before the check, which can only tell that "Nowhere" is no system once the systems
    // are loaded.
    LoadDatabases();
    progress.CheckValidBounties();
    EXPECT_EQ(progress.GetSystemFine("Nowhere") + progress.GetSystemBounty("Nowhere"), 0);
    EXPECT_EQ(progress.GetSystemFine("Sol"), 1000);
    // Two vouchers of 175. Selling them also removes their rows, as the last check needs.
    EXPECT_EQ(progress.SellVouchers("Sol"), 350);
    progress.ResetFine("Sol");
    EXPECT_TRUE(progress.bounty.empty() && progress.systemProgress.empty());
}

TEST_F(Sections, OnlyIllegalJobsWithGoodsAreLegalised) {
    ProgressData progress;
    progress.missions = {makeRef<MissionCard>(), makeRef<MissionCard>()};
    progress.missions[1]->TargetGoodsCount = 3;
    EXPECT_TRUE(progress.CheckHasIllegalMissionCargo());
    progress.MakeMissionLegal();
    EXPECT_FALSE(progress.CheckHasIllegalMissionCargo());
    // The first job carries no goods, so it stays illegal.
    EXPECT_TRUE(progress.CheckHasIllegalMission());
}

TEST_F(Sections, KarmaAndMaterialsAreBoundedAndAnnounced) {
    ExtraData extra;
    extra.karma = -99;
    extra.AddKarma(-3);
    EXPECT_EQ(RoundTrip(extra).karma, -100);
    // Announces the change asked for, -3, though karma could only fall by 1.
    EXPECT_EQ(messages.at(0).msg, text("KarmaChanged") + "-3");

    // Only 50 of the 60 fit, but something was added, so the result is true. The next call finds
    // the store full and returns false, yet still sends its action.
    EXPECT_TRUE(extra.AddMaterial(CraftMaterial::Iron, 60));
    EXPECT_FALSE(extra.AddMaterialByName("Iron", 1));
    EXPECT_FALSE(extra.AddMaterialByName("Mithril", 1));
    EXPECT_EQ(extra.materials[CraftMaterial::Iron->_id], 50);
    EXPECT_THAT(actions, ElementsAre("BUTTON_COLLECT_MATERIAL_Iron", "BUTTON_COLLECT_MATERIAL_Iron"));
    EXPECT_EQ(messages.size(), 2U);
}

TEST_F(Sections, DiscoveryMasksIgnoreWhatTheyCannotHold) {
    ExtraData extra;
    extra.SetStarDiscover(40);
    extra.SetStarDiscover(64);
    extra.SetPlanetDiscover(32);
    // Each mask has 32 bits, so star 40 is bit 8 of the second. Star 64 and planet 32 lie beyond
    // the masks and change nothing.
    EXPECT_EQ(extra.starDiscover2, 1U << 8);
    EXPECT_EQ(extra.starDiscover1 | extra.planetsDiscover1, 0U);
    EXPECT_TRUE(extra.GetStarDiscover(40));
    // Star 8 has the same bit number, but in the first mask.
    EXPECT_FALSE(extra.GetStarDiscover(8));
}

TEST_F(Sections, TheHourAfterMidnightShowsAs24) {
    std::tm local{};
    // Five past midnight on 3 February 2031, as years count from 1900 and months from 0. The -1
    // lets mktime work out summer time, so the test holds in any time zone.
    local.tm_year = 131, local.tm_mon = 1, local.tm_mday = 3, local.tm_min = 5, local.tm_isdst = -1;
    EXPECT_EQ(ExtraData{.saveTime = 1000.0 * std::mktime(&local)}.saveTimeString(), "24:05:00 03.02.31");
}

TEST_F(Sections, ReadingCorrectsStoredValues) {
    Save::RegisterAliases();
    ProgressData progress;
    progress.timeSpentInGame = 3725.9;
    progress.tradeProgress = -5;
    EXPECT_EQ(RoundTrip(progress).timeSpentInGame, 3725);
    // A negative value reads back as INT32_MAX less its size: 2147483647 - 5.
    EXPECT_EQ(RoundTrip(progress).tradeProgress, 2147483642);

    ModulesData storage{.Modules = {nullptr, nullptr}, .Station = {"A"}};
    EXPECT_THAT(RoundTrip(storage).Station, ElementsAre("A", "none"));
    // A list that is too short is filled up with "none", but one that is too long cannot be
    // matched to the modules, so all its names are dropped.
    storage.Station = {"A", "B", "C"};
    EXPECT_THAT(RoundTrip(storage).Station, ElementsAre("none", "none"));

    ExtraData2 extra2;
    extra2.gatesData = "-";
    EXPECT_EQ(RoundTrip(extra2).GatesData.size(), 3U);
    EXPECT_NE(RoundTrip(extra2).experementalModuleRndSeed, 0);
}

TEST_F(Sections, GatesSurviveTheirText) {
    ExtraData2 extra2;
    // The second entry has five parts instead of six and is dropped. The "yes" counts as set and
    // is written back as 1.
    extra2.gatesData = "A:B:0:0:0:0;Short:C:0:0:0;D:E:yes:0:0:0;";
    extra2.LoadGatesData();
    extra2.GatesData.at(0).repaired2 = true;
    extra2.SaveGatesData();
    EXPECT_EQ(extra2.gatesData, "A:B:0:1:0:0;D:E:1:0:0:0;");
}

TEST_F(Sections, AQuestIsCompletedPastItsLastStep) {
    // The settings and the steps are two global lists that belong together by position, so both
    // get an entry here and both lose it at the end, for the sake of later tests.
    Game::eQuestsSettings.emplace_back().ID = 9;
    Game::eQuests.emplace_back(makeRef<StorySteps>())->resize(12);
    QuestsSave quests;
    quests.SaveQuestStep(9, 11);
    // With 12 steps, 11 is the last one and still being played; only 12 lies past the end.
    EXPECT_FALSE(quests.FindQuestSaveData(9)->isCompleted);
    quests.SaveQuestStep(9, 12);
    EXPECT_TRUE(quests.FindQuestSaveData(9)->isCompleted);

    quests.DeleteQuestSave(9, 3);
    EXPECT_EQ(quests.Quests.size(), 1U);
    quests.DeleteQuestSave(9, 2);
    EXPECT_TRUE(quests.Quests.empty());
    Game::eQuestsSettings.pop_back();
    Game::eQuests.pop_back();
}
