// The game's own saves are its own to read: a figure at either end of the range that the reader holds it to reads
// back as it was written, play that goes on at a bound stays within it, and a live game is written only as it reads.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "engine/core/Faults.h"
#include "rules/common/globalSettings.h"
#include "rules/galaxy/GalaxyFiles.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "rules/missions/MissionSettlement.h"
#include "rules/modules/ModuleRows.h"
#include "rules/modules/ModuleUpgradeBoost.h"
#include "rules/ownstation/StationRaids.h"
#include "rules/ownstation/StationSubsystem.h"
#include "rules/quests/MainStory.h"
#include "rules/save/SaveBounds.h"
#include "rules/ships/ShipInfo.h"
#include "rules/station/Payments.h"
#include "support/PlayedGame.h"
#include "support/ReadBackTest.h"

// A namespace of its own: the tests of a folder are built as one unit.
namespace save_bounds {

// Puts figures of a played game at, past or outside the range a save may hold, writes the game,
// reads it back and looks for damage reported, values changed and faults raised. The first test
// works on a byte stream in memory with a game of its own. The other two work on the live game
// through numbered slots, where loading replaces the live game with the one read back, so what
// they check or play on with after a load is the loaded copy. An empty answer from the reader
// means that it had nothing to complain of.
class SaveBoundsTest : public ReadBackTest {};

// Gives the first module of the category on the flown ship, passing over empty slots, which are
// null. The game is taken as const but the module is not, so the setters and the getters of the
// figures below can share this. The reference points into the game's own module and must not
// outlive it.
Module& Fitted(const Save& game, const ModuleSubType* category) {
    for (const Ref<Module>& module : game._shipCurrent->Modules) {
        if (module && module->Is(category)) return *module;
    }
    // A reference has no null to give back, so a ship without the module ends the test here
    // instead of being read through a null pointer.
    throw std::logic_error("the start ship has no such module");
}

// The ranges come from the constants and ship data of the rules, not from copies of their numbers,
// so a bound that is moved there is tested at its new place.
TEST_F(SaveBoundsTest, EveryFigureAtEitherEndOfItsRangeReadsBackAsItWasWritten) {
    struct Figure {
        const char* named;
        // Both ends are inclusive. A double holds every 32-bit integer exactly, so INT32_MAX,
        // 2147483647, survives the cast to int in a setter and the comparison can be exact.
        double least, most;
        std::function<void(Save&, double)> set;
        std::function<double(const Save&)> get;
    };
    // The hull, shield and cargo ranges are taken from a newly made start ship, so those rows hold
    // only while PlayedGame flies that type with its usual modules. Shields may reach twice
    // ShieldMax, since the save leaves room above the ship's own most.
    const Ref<ShipInfo> start = ShipInfo::Create(globalSettings::startShip());
    // The temporary game lives until the end of this statement, which is long enough because only
    // the number is kept.
    const double tank = Fitted(*PlayedGame(1), ModuleSubType::FuelTank).as<FuelTank>()->tank;
    const DataRow::Bounds coordinate = GalaxyBounds::kCoordinate;
    // Its level is a pointer to a member of the station's data, hence the `.*` in the row that
    // uses it, and the row's lambdas capture this reference.
    const StationSubsystem& subsystem = StationSubsystem::all.back();
    // clang-format off
    const Figure figures[] = {
        {"map position",        0, GalaxyFrame::mapSize,
         [](Save& g, double v) { g._player.secXf = v; }, [](const Save& g) { return g._player.secXf; }},
        {"play time",           0, SaveBounds::kMostPlayTime,
         [](Save& g, double v) { g._progress.timeSpentInGame = v; }, [](const Save& g) { return g._progress.timeSpentInGame; }},
        {"story step",          MainStory::NotStarted, MainStory::StepCount,
         [](Save& g, double v) { g._progress.storyQuestID = static_cast<int>(v); }, [](const Save& g) { return g._progress.storyQuestID; }},
        {"trade points",        0, SaveBounds::kMostRankPoints,
         [](Save& g, double v) { g._progress.tradeProgress = v; }, [](const Save& g) { return g._progress.tradeProgress; }},
        {"reputation",          0, ProgressData::kHighestReputation,
         [](Save& g, double v) { g._progress.stationProgress.at(0).Reputation = v; }, [](const Save& g) { return g._progress.stationProgress.at(0).Reputation; }},
        {"fine",                0, SaveBounds::kMostFine,
         [](Save& g, double v) { g._progress.systemProgress.at(0).Fine = v; }, [](const Save& g) { return g._progress.systemProgress.at(0).Fine; }},
        {"bounty",              0, INT32_MAX,
         [](Save& g, double v) { g._progress.bounty.at(0).Bounty = static_cast<int>(v); }, [](const Save& g) { return g._progress.bounty.at(0).Bounty; }},
        {"mission reward",      0, INT32_MAX,
         [](Save& g, double v) { g._progress.missions.at(0)->Reward = static_cast<int>(v); }, [](const Save& g) { return g._progress.missions.at(0)->Reward; }},
        {"karma",               -ExtraData::kKarmaLimit, ExtraData::kKarmaLimit,
         [](Save& g, double v) { g._extra.karma = static_cast<int>(v); }, [](const Save& g) { return g._extra.karma; }},
        {"drunkenness",         0, ExtraData::kDeadDrunk,
         [](Save& g, double v) { g._extra.drunk = static_cast<int>(v); }, [](const Save& g) { return g._extra.drunk; }},
        {"craft material",      0, globalSettings::materialCountMax,
         [](Save& g, double v) { g._extra.materials.back() = static_cast<int>(v); }, [](const Save& g) { return g._extra.materials.back(); }},
        {"rating battles won",  0, SaveBounds::kMostRatingBattles,
         [](Save& g, double v) { g._extra.arenaLVL = static_cast<int>(v); }, [](const Save& g) { return g._extra.arenaLVL; }},
        {"save time",           0, SaveBounds::kLatestSaveTime,
         [](Save& g, double v) { g._extra.saveTime = v; }, [](const Save& g) { return g._extra.saveTime; }},
        {"quest step",          -1, SaveBounds::kMostQuestStep,
         [](Save& g, double v) { g._quests.SaveQuestStep(100'001, static_cast<int>(v)); }, [](const Save& g) { return g._quests.FindQuestSaveData(100'001)->step; }},
        {"own station x",       coordinate.least, coordinate.most,
         [](Save& g, double v) { g._ownStation._secX = v; }, [](const Save& g) { return g._ownStation._secX; }},
        {"own station trade",   0, SaveBounds::kMostRankPoints,
         [](Save& g, double v) { g._ownStation._tradeExp = v; }, [](const Save& g) { return g._ownStation._tradeExp; }},
        {"own station look",    0, 6,
         [](Save& g, double v) { g._ownStation._stationType = v; }, [](const Save& g) { return g._ownStation._stationType; }},
        {"own station level",   0, static_cast<double>(subsystem.maxLevel),
         [&](Save& g, double v) { g._ownStation.*subsystem.level = static_cast<std::uint32_t>(v); }, [&](const Save& g) { return g._ownStation.*subsystem.level; }},
        {"own station repair",  0, OwnStationData::_repair_Bouxite_default,
         [](Save& g, double v) { g._ownStation._repair_Bouxite = static_cast<std::uint32_t>(v); }, [](const Save& g) { return g._ownStation._repair_Bouxite; }},
        {"mission goods",       0, 10'000,
         [](Save& g, double v) { g._progress.missions.at(0)->TargetGoodsCount = static_cast<int>(v); }, [](const Save& g) { return g._progress.missions.at(0)->TargetGoodsCount; }},
        {"mission target's hull", 0, 1,
         [](Save& g, double v) { g._progress.missions.at(0)->TargetShipHull = v; }, [](const Save& g) { return g._progress.missions.at(0)->TargetShipHull; }},
        {"own station event time", 0, SaveBounds::kMostPlayTime + StationRaids::eventPeriod,
         [](Save& g, double v) { g._ownStation._lastNextEventTime.at(0) = v; }, [](const Save& g) { return g._ownStation._lastNextEventTime.at(0); }},
        {"flown ship's fuel",   0, tank,
         [](Save& g, double v) { Fitted(g, ModuleSubType::FuelTank).fuel = v; }, [](const Save& g) { return Fitted(g, ModuleSubType::FuelTank).fuel; }},
        {"flown ship's hull",   0, start->HullMax,
         [](Save& g, double v) { Fitted(g, ModuleSubType::Hull).integrity = v; }, [](const Save& g) { return Fitted(g, ModuleSubType::Hull).integrity; }},
        {"flown ship's shields", 0, 2 * start->ShieldMax,
         [](Save& g, double v) { Fitted(g, ModuleSubType::Shields).shields = v; }, [](const Save& g) { return Fitted(g, ModuleSubType::Shields).shields; }},
        {"upgrade level",       0, ModuleUpgradeBoost::kMaxLevel,
         [](Save& g, double v) { Fitted(g, ModuleSubType::Hull).SetLevel(static_cast<unsigned>(v)); }, [](const Save& g) { return Fitted(g, ModuleSubType::Hull).level(); }},
        {"cargo",               1, static_cast<double>(start->fullCargo()),
         [](Save& g, double v) { g._cargo->cargoCount.at(0) = static_cast<int>(v); }, [](const Save& g) { return g._cargo->cargoCount.at(0); }},
    };
    // clang-format on
    for (const Figure& figure : figures) {
        for (const double bound : {figure.least, figure.most}) {
            SCOPED_TRACE(fmt::format("{} at {}", figure.named, bound));
            // A new game for each bound keeps one extreme from meeting another: karma at its most
            // is not tried in a game whose story step was left at its end.
            const Ref<Save> game = PlayedGame(123);
            figure.set(*game, bound);
            // Goes straight from writer to reader without a slot or the live game. If no stream
            // could be made, value() throws and the test fails.
            const Save::Decoded back = Save::GetSaveFromBytes(Save::CreateByteSave(*game).value());
            // Checked apart from the figure itself, because a bound could come back intact while
            // the reader complained of something else that the setter had upset.
            EXPECT_EQ(back.damage, "");
            EXPECT_EQ(figure.get(*back.save), bound);
        }
    }
}

// Each figure that play adds to, at or just below its most, goes on being added to, and the game saved after it reads
// back whole.
TEST_F(SaveBoundsTest, AGamePlayedOnAtItsBoundsSavesAGameThatReadsBackWhole) {
    // A play has two halves because the game is saved and loaded between them. Some rules called
    // in the second half reach the live game by themselves, as handing over goods does without
    // using its argument, so both halves must be given the live game.
    struct Play {
        const char* named;
        std::function<void(Save&)> atTheBound;
        std::function<void(Save&)> playOn;
    };
    LoadDatabases();
    // clang-format off
    const Play plays[] = {
        // The play clock runs on past its most, and the own station schedules its events on it.
        {"play time",           [](Save& g) { g._progress.timeSpentInGame = SaveBounds::kMostPlayTime - 10; },
                                [](Save& g) { g._progress.timeSpentInGame += 30; }},
        {"own station events",  [](Save& g) { g._progress.timeSpentInGame = SaveBounds::kMostPlayTime; },
                                [](Save& g) { g._progress.timeSpentInGame += 20; StationRaids::CheckEvents(false); }},
        {"fines",               [](Save& g) { g._progress.AddSystemFine("Sol", INT32_MAX); },
                                [](Save& g) { for (int i = 0; i < 3; ++i) g._progress.AddSystemFine("Sol", INT32_MAX); }},
        {"battle points",       [](Save& g) { g._progress.battleProgress = SaveBounds::kMostRankPoints - 1; },
                                [](Save& g) { g._progress.AddBounty("Pirate", "Sol", 5000); Payments::ClaimBounties("Sol"); }},
        {"trade points",        [](Save& g) { g._progress.tradeProgress = SaveBounds::kMostRankPoints; },
                                [](Save&) { HandOverGoods(MissionCard{}, 90'000); }},
        {"experimental seeds",  [](Save& g) { g._extra2.experementalModuleRndSeed = INT32_MAX; },
                                [](Save& g) {
                                    // The seed already stands at INT32_MAX when this module gets
                                    // its stats, where adding one to a signed int would overflow.
                                    const Ref<Module> booster = Module::setModule(ExperimentalModule2::ModuleE);
                                    booster->SetExperementalStats();
                                    // Storing the module puts it into the saved game, so the stats
                                    // it was given must read back as well.
                                    g._modulesStorage.Add(booster, "Frontier Lab");
                                }},
    };
    // clang-format on
    for (const Play& play : plays) {
        SCOPED_TRACE(play.named);
        // Starts every play from a new live game, as the one before left its own figures at their
        // bounds.
        Save::MakeLive(PlayedGame(123));
        play.atTheBound(save());
        ASSERT_TRUE(save().SaveGame(0)) << "at the bound";
        // Loading makes the read-back game live, so the play goes on from what the file held. With
        // play time, the clock is loaded at 10 below its most, and adding 30 takes it 20 past
        // before the second save. An assertion, since playing on from a damaged start would prove
        // nothing.
        ASSERT_EQ(LoadingSays(0), "") << "at the bound";
        // save() is asked for again, because a reference taken before the load would be to the
        // game that it replaced.
        play.playOn(save());
        // Another slot than the first, so that the load below cannot be reading the file written
        // at the bound.
        ASSERT_TRUE(save().SaveGame(1));
        EXPECT_EQ(LoadingSays(1), "");
        // Reading back whole is not enough: a figure that the rules let out of its range could be
        // cut on writing and still load well, but it would leave a fault. The clock running past
        // its most is expected and must leave none.
        EXPECT_THAT(takeFaults(), testing::IsEmpty());
    }
}

TEST_F(SaveBoundsTest, ALiveGameIsWrittenAsItReadsBackAndAFigureOutOfRangeIsAFault) {
    Save::MakeLive(PlayedGame(123));
    // Set directly on the field, past the rules that would hold it in range.
    save()._extra.karma = 120;
    // A figure out of range does not make the save fail; it is written at the nearest bound.
    ASSERT_TRUE(save().SaveGame(3));
    // Exactly one fault is expected, naming the figure, its value and its range, so 120 is
    // reported against 100 and nothing else in the game is.
    EXPECT_THAT(takeFaults(), testing::ElementsAre(testing::HasSubstr("karma 120 (-100 to 100)")));
    EXPECT_EQ(LoadingSays(3), "");
    // Read from the loaded game: 120 was cut to 100 on writing, which is why the reader above
    // found nothing to report.
    EXPECT_EQ(save()._extra.karma, ExtraData::kKarmaLimit);
    // The balance that PlayedGame was given comes through, so cutting one figure did not cost the
    // rest of the game.
    EXPECT_EQ(save()._cargo->balance, 123U);
}

}  // namespace save_bounds
