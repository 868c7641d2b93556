/*
 * Checks what a bar offers: rumours, drinks, illegal jobs and pilots for hire. The tests work on
 * shared state, namely the save, the cargo hold with its balance, the rumour list and the hired
 * fleet, and set the parts they depend on before calling the rules. Random remarks are either
 * seeded or sampled forty times, so the expectations rest on counts and sets, not on a single
 * draw. Smuggling is followed from the purchase at the bar to the payment at the target.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "rules/bar/BarVisit.h"
#include "rules/bar/IllegalJobs.h"
#include "rules/bar/Mercenaries.h"
#include "rules/career/Ranks.h"
#include "rules/common/Rndm.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/lang.h"
#include "rules/quests/BarRumor.h"
#include "rules/save/SettingsSave.h"
#include "support/MissionTest.h"

namespace {

const BarDrink& kWhiskey = BarVisit::drinks[0];
const BarDrink& kVodka = BarVisit::drinks[1];
const BarDrink& kEnergyDrink = BarVisit::drinks[3];

class BarRules : public MissionTest {
protected:
    // The empty home station is what marks the job as illegal; IllegalOffersAt tells such offers
    // apart by the same sign.
    static Ref<MissionCard> SmugglingRun(int units) {
        auto job = Card(MissionType::TransferGoods, units);
        job->HomeStation = "";
        return job;
    }

    /// How many of forty remarks at that bar offer an illegal job.
    static int IllegalOffersAt(const std::string& station) {
        // Each call starts from the same point of the random sequence, so counts differ through
        // the station and the save alone.
        Rndm::reseed(1);
        BarVisit visit(station, 0, 0);
        int offers = 0;
        for (int i = 0; i < 40; ++i) {
            visit.UpdateBarText();
            // A remark may come without a job, so the pointer is tested before the home station is
            // read.
            if (visit.MissionIllegal && visit.MissionIllegal->HomeStation.empty()) ++offers;
        }
        return offers;
    }
};

TEST_F(BarRules, ABarHearsGlobalRumoursAndItsOwnInThePlayersLanguage) {
    // The rumours are static and outlive this test, so the loaded ones are set aside here and put
    // back at the end.
    const std::vector<BarRumor> loaded = std::exchange(Game::Rumors, {});
    const std::string& lang = Game::save_settings->_settings.lang;
    Game::Rumors = {{"elsewhere", false, "Abyss Station", lang},
                    {"here", false, kHome, lang},
                    {"everywhere", true, "", lang},
                    {"foreign", true, "", lang + "x"}};
    std::set<std::string> heard;
    // The set folds repeats together; forty draws make it very unlikely that one of the two
    // fitting rumours goes unheard.
    for (int i = 0; i < 40; ++i) heard.insert(BarRumor::Draw(kHome)->text);
    EXPECT_EQ(heard, (std::set<std::string>{"here", "everywhere"}));
    Game::Rumors = loaded;
}

TEST_F(BarRules, MixingUpwardsMakesDrunker) {
    BarVisit visit(kHome, 0, 0);
    // A balance of 19 pays for both drinks and leaves 1, so together they cost 18. The vodka adds
    // 23 after the energy drink's 8, giving 31.
    hold().balance = 19;
    EXPECT_TRUE(visit.Drink(kEnergyDrink));
    EXPECT_TRUE(visit.Drink(kVodka));
    EXPECT_EQ(hold().balance, 1u);
    EXPECT_EQ(save()._extra.drunk, 8 + 23);

    hold().balance = 30;
    EXPECT_FALSE(visit.Drink(kWhiskey));
    EXPECT_TRUE(visit.Drink(kVodka));
    // Here the same vodka adds 17 instead of 23, because what was ordered before it decides the
    // amount: 31 + 17 = 48.
    EXPECT_EQ(save()._extra.drunk, 31 + 17) << "the refused whiskey counts as the drink before";

    // Only five points remain below the limit, so the total stops at 100.
    save()._extra.drunk = 95;
    EXPECT_TRUE(visit.Drink(kVodka));
    EXPECT_EQ(save()._extra.drunk, 100);
    EXPECT_EQ(visit.talk.words, text("YouAreDrunk"));
}

TEST_F(BarRules, IllegalJobsNeedLowKarmaPoliceAndFreeHands) {
    // Stations without a system are skipped. The search result is used without a check for the
    // end, so the database must hold a station at each security level asked for.
    const auto stationUnder = [](const SystemSafety* security) {
        return std::ranges::find_if(DBs::STATIONS,
                                    [&](const StationDBItem& station) {
                                        return station.systemObject && station.systemObject->security == security;
                                    })
            ->Name;
    };
    const std::string policed = stationUnder(SystemSafety::High);
    // 29 is the highest karma that still brings offers; at 30 they stop, as checked below.
    save()._extra.karma = 29;
    EXPECT_GT(IllegalOffersAt(policed), 15);
    EXPECT_EQ(IllegalOffersAt(stationUnder(SystemSafety::Anarchy)), 0);
    EXPECT_EQ(IllegalOffersAt("The player's own"), 0);
    save()._extra.karma = 30;
    EXPECT_EQ(IllegalOffersAt(policed), 0);
    // Karma is low enough again, so the job already accepted is the one thing left that can stop
    // the offers.
    save()._extra.karma = 0;
    IllegalJobs::Accept(*SmugglingRun(1));
    EXPECT_EQ(IllegalOffersAt(policed), 0);
}

TEST_F(BarRules, SmugglingIsPaidAtTheTargetUntilAJobIsShort) {
    FitRack(CargoRack::FiveD);
    IllegalJobs::Accept(*SmugglingRun(16));
    // Sixteen units cost 12,800, which is 800 a unit, and leave 7,200.
    EXPECT_EQ(hold().balance, 20'000u - 12'800);
    EXPECT_EQ(hold().cargoTotal(), 16);
    save()._progress.MakeMissionLegal();
    IllegalJobs::Accept(*SmugglingRun(1));
    // Added without Accept, so no goods are loaded for this job. The hold has 16 + 1 + 2 = 19
    // units for jobs of 16, 1, 5 and 2.
    save()._progress.missions.push_back(SmugglingRun(5));
    IllegalJobs::Accept(*SmugglingRun(2));
    EXPECT_FALSE(IllegalJobs::CheckIllegalMissionDone(kHome));

    HireHarmlessWingman();
    hold().balance = 0;
    EXPECT_TRUE(IllegalJobs::CheckIllegalMissionDone(kTarget));
    // The first two jobs take 17 of the 19 units. The third needs 5 and finds 2, and checking ends
    // there, so the last job stays open although 2 units would cover it.
    EXPECT_EQ(hold().cargoTotal(), 2);
    EXPECT_TRUE(messages.back().msg.ends_with(" 100,000 CR"));
    // The balance was emptied first, so this is the pay for two jobs, 193,600 in total. With a
    // wingman hired, each adds 96,800, less than the 100,000 named in the message.
    EXPECT_EQ(LastSaved()->_cargo->balance, 2 * 96'800u);
    EXPECT_EQ(LastSaved()->_progress.missions.size(), 2u);
}

TEST_F(BarRules, TheSamePilotsWaitUntilTheyAreHiredOrFlying) {
    const auto pilots = Mercenaries::AtBar(200, {});
    ASSERT_EQ(pilots.size(), 3u);
    EXPECT_NE(Mercenaries::AtBar(0, {}).front()->Name, pilots[0]->Name);

    Fleet& pilot = *pilots[0];
    pilot.shipType = ShipType::ATOM;
    EXPECT_EQ(Mercenaries::CheckHiring(pilot).value().message, text("MercenarAlertLevel"));
    save()._progress.battleProgress =
        (*std::ranges::find(CombatRanks::AllTypes, 1, &CombatRanks::_maxFleetSize))->_value;
    EXPECT_FALSE(Mercenaries::CheckHiring(pilot));
    Fleet::hired.push_back(pilots[0]);
    EXPECT_EQ(Mercenaries::CheckHiring(pilot).value().message, text("MercenarAlertSize"));

    // One pilot is missing because he is in the hired fleet, another because his name is passed
    // in, which leaves one of the three.
    const auto left = Mercenaries::AtBar(200, {pilots[1]->Name});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->Name, pilots[2]->Name);
}

}  // namespace
