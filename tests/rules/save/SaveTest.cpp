/*
 * Checks how games are written to save slots and read back, through streams made in memory and
 * through the slots' files. Most tests start from a PlayedGame whose balance marks it, then save,
 * spoil or cut it, load it again and compare the balance and other known figures. The live game,
 * reached through save(), the data folder and the position of the auto-save rotation are shared
 * state, so the order of saves and loads within a test decides which slot is written next. Slots 0
 * to 2 are the auto-saves and 3 to 5 the manual ones, while SaveSlots numbers its rows in an order
 * of its own.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "rules/common/globalSettings.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "rules/modules/ModuleRows.h"
#include "rules/modules/Modules.h"
#include "rules/quests/MainStory.h"
#include "rules/save/SaveBounds.h"
#include "rules/save/SaveSlots.h"
#include "rules/ships/ShipInfo.h"
#include "support/OutOfFiles.h"
#include "support/PlayedGame.h"
#include "support/RulesTest.h"

using engine::Bytes;
using engine::ObjectStore;
using testing::ElementsAre;

class Saving : public RulesTest {
protected:
    // A live game can only be saved while this callback yields a ship record.
    // ARefusedSaveMovesNothing swaps it for one that returns null and expects the save to be
    // refused.
    Saving() { Save::liveShipRecord = ShipData::StartShip; }

    // Ends the test with an exception when no stream could be made, since value() throws on an
    // empty result.
    static Bytes StreamOf(const Save& game) { return Save::CreateByteSave(game).value(); }

    // Keeps the bytes up to the first occurrence of the alias, moved by the shift: 0 ends right
    // before the alias, -2 drops two more bytes. If the alias does not occur, the search yields
    // the end, and a shift of 0 returns the whole stream.
    static Bytes CutBefore(const Bytes& stream, std::string_view alias, int shift) {
        return {stream.begin(), std::search(stream.begin(), stream.end(), alias.begin(), alias.end()) + shift};
    }

    // The colour serves as a tag by which a test can tell otherwise equal start ships apart after
    // loading.
    static Ref<ShipData> ShipAt(const std::string& station, std::uint32_t color) {
        auto ship = ShipData::StartShip();
        ship->Station = station;
        ship->color = color;
        return ship;
    }
};

// Comparing the second stream with the first covers each value that is written. The balance and
// the gold are checked besides, because two streams that both lacked a value would still be equal.
TEST_F(Saving, AStreamReadsBackToTheSameBytes) {
    const Bytes stream = StreamOf(*PlayedGame(123));
    const Save::Decoded back = Save::GetSaveFromBytes(stream);
    EXPECT_EQ(back.damage, "");
    EXPECT_EQ(StreamOf(*back.save), stream);
    EXPECT_EQ(back.save->_cargo->balance, 123U);
    EXPECT_EQ(back.save->_ownStation.GetCargoTypeCount(GoodsType::Gold), 30);
}

TEST_F(Saving, AutoSavesRotateFromTheLoadedSlot) {
    // One list for each loaded slot, with the slots that the next three auto-saves take. Loading
    // auto slot n starts at (n + 2) % 3, so slot 0 gives 2, 0, 1 and the loaded slot is the second
    // to be written over. The manual slots 3 to 5 start at 1, as slot 2 does.
    const std::vector<int> expected[] = {{2, 0, 1}, {0, 1, 2}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}};
    for (int loaded = 0; loaded < SaveSlots::kRows; ++loaded) {
        // Loading alone does not set the rotation; making the loaded game live does, so each pass
        // starts afresh whatever the pass before has written.
        Save::MakeLive(Save::LoadGame(loaded));
        for (const int slot : expected[loaded]) {
            ASSERT_TRUE(save().SaveGame());
            EXPECT_EQ(save()._slot, slot) << "after loading slot " << loaded;
        }
    }
    // Slot 0 is the last one that the loop writes, as slot 5 gives 1, 2, 0. The times are compared
    // exactly, so the clock must not move on between that save and this line.
    EXPECT_EQ(Save::LoadGame(0)->_extra.saveTime, Clock::wallMilliseconds());
}

TEST_F(Saving, ARefusedSaveMovesNothing) {
    save()._player.canSave = false;
    EXPECT_FALSE(save().SaveGame());
    // Allowed again, so that the second refusal can only come from the missing ship record.
    save()._player.canSave = true;
    Save::liveShipRecord = [] { return nullptr; };
    EXPECT_FALSE(save().SaveGame());
    // A refusal must come before the rotation moves and before a file is made. Otherwise the next
    // good save would pass over a slot.
    EXPECT_EQ(Save::CurrSession, 1);
    EXPECT_TRUE(engine::files::list(dataFolder.path()).empty());
}

struct UnwritableSlot {
    const char* name;
    // Receives the path of the slot's file, whose folder has just been removed, and puts something
    // there that a save cannot replace.
    std::function<void(const std::string& path)> arrange;
    bool noRoomToKeep;  ///< The slot's row says that it is not saved over until the copies are removed.
};

TEST_F(Saving, TheRotationPassesByAnAutoSlotThatCannotBeWritten) {
    namespace fs = std::filesystem;
    const UnwritableSlot cases[] = {
        {"a damaged slot whose copies take every name",
         [](const std::string& path) {
             ASSERT_TRUE(engine::files::write(path, "damaged"));
             // The first copy is named ".damaged" without a number and the next ones ".damaged2",
             // ".damaged3" and so on. With each name up to the limit taken, the damaged content
             // cannot be set aside, so the slot must not be written over.
             for (int copy = 1; copy <= engine::files::kMostKeptCopies; ++copy) {
                 const std::string ending = copy == 1 ? "" : std::to_string(copy);
                 ASSERT_TRUE(engine::files::write(path + ".damaged" + ending, "an older copy"));
             }
         },
         true},
        {"a folder in the slot's place", [](const std::string& path) { fs::create_directories(path); }, false},
    };
    for (const UnwritableSlot& slot : cases) {
        SCOPED_TRACE(slot.name);
        const std::string path = ObjectStore("VT2_1").path();
        // Clears the slots and copies left by the case before, so that the rotation meets only the
        // obstacle arranged here.
        fs::remove_all(fs::path(path).parent_path());
        slot.arrange(path);
        // Taken before any save, to show afterwards that the file is still a file and the folder
        // still a folder.
        const fs::file_status before = fs::status(path);
        EXPECT_EQ(Save::LoadGame(1)->_noRoomToKeep, slot.noRoomToKeep);

        Save::MakeLive(PlayedGame(7));
        std::vector<int> written;
        for (int autoSave = 0; autoSave < 4; ++autoSave) {
            // Returns true even when the slot whose turn it is cannot be written, because the same
            // call goes on to the next one.
            ASSERT_TRUE(save().SaveGame());
            written.push_back(save()._slot);
        }
        // A played game made live starts the rotation at 2 and then 0. The third save comes to
        // slot 1, cannot write it and takes 2 instead, and the fourth takes 0 again.
        EXPECT_THAT(written, ElementsAre(2, 0, 2, 0));
        EXPECT_EQ(fs::status(path).type(), before.type());
        EXPECT_EQ(Save::LoadGame(2)->_cargo->balance, 7U);
    }
}

TEST_F(Saving, AFailingAutoSaveIsToldOnceAndAgainOnlyAfterOneThatWrote) {
    // Counts the events over the whole test and is not set back between steps.
    int told = 0;
    subscriptions += bus.on(Events::AUTOSAVE_FAILED, [&] { ++told; });
    // A text longer than its encoding holds fails the write, as a full disk does.
    const auto saveWith = [this](bool fits, int slot = Save::kNextAutoSlot) {
        // The text is set anew on each call, so a step that fits is not spoiled by the long text
        // of the step before.
        save()._extra.MapBookmarks.assign(fits ? 1 : 70'000, 'x');
        // With the default slot the rotation chooses and the save counts as an auto-save; an
        // explicit 3 makes it a manual one.
        return save().SaveGame(slot);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        // A running total, not the number of events in this step: a step that repeats the number
        // before it expects silence.
        int toldSoFar;
    };
    // The steps share one live game and must run in this order, since each starts from what the
    // last one left: whether the player has already been told of a failure.
    const Step steps[] = {
        {"an auto-save fails", [&] { EXPECT_FALSE(saveWith(false)); }, 1},
        {"and the next", [&] { EXPECT_FALSE(saveWith(false)); }, 1},
        {"one writes, and the next fails",
         [&] {
             // An auto-save that writes ends the silence, so the failure after it is told and the
             // total goes from 1 to 2.
             EXPECT_TRUE(saveWith(true));
             EXPECT_FALSE(saveWith(false));
         },
         2},
        {"a manual save fails", [&] { EXPECT_FALSE(saveWith(false, 3)); }, 2},
        {"a manual save writes, and an auto-save fails",
         [&] {
             // A manual save that writes does not end the silence. The auto-save that fails next
             // is still part of the same run of failures, and the total stays 2.
             EXPECT_TRUE(saveWith(true, 3));
             saveWith(false);
         },
         2},
        {"an auto-save is refused while the ship is too hot, and one fails",
         [&] {
             save()._player.canSave = false;
             // A refusal is neither a failure to tell nor a success that ends the silence,
             // although it returns false like a failed write. The text fits here, so the refusal
             // is the only reason for the false.
             EXPECT_FALSE(saveWith(true));
             save()._player.canSave = true;
             saveWith(false);
         },
         2},
        {"another game is made live, and its first auto-save fails",
         [&] {
             // The silence belongs to the game that was live before. A new live game starts
             // without it, so its first failure is told.
             Save::MakeLive(PlayedGame(3));
             saveWith(false);
         },
         3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(told, step.toldSoFar);
    }
}

TEST_F(Saving, AFailedWriteKeepsTheSlot) {
    ASSERT_TRUE(PlayedGame(1)->SaveGame(3));
    // Made after slot 3 is written, so that row 0, which stands for slot 3, already holds the game
    // with a balance of 1.
    SaveSlots slots;
    Save::MakeLive(PlayedGame(2));

    // The first failure comes while the stream is being made, before any file is touched.
    save()._extra.MapBookmarks.assign(70'000, 'x');
    EXPECT_FALSE(slots.SaveLiveGame(0));
    // Without this the second attempt would fail on the text again and not reach the file at all.
    save()._extra.MapBookmarks.clear();
    {
        // Lives only in this block, so that the slot's file can be opened again for the checks
        // below.
        const OutOfFiles full;
        EXPECT_FALSE(slots.SaveLiveGame(0));
    }

    // Both the row in memory and the file must still hold the first game. A row updated before the
    // write had succeeded would show 2 here.
    EXPECT_EQ(slots.At(0)->_cargo->balance, 1U);
    EXPECT_EQ(Save::LoadGame(3)->_cargo->balance, 1U);
}

// A slot without a file gives a game, not null: it is blank and unused, is not called damaged, and
// knows which slot it stands for.
TEST_F(Saving, AnEmptySlotIsAnUnusedNewGameWithTheStartShip) {
    const Ref<Save> game = Save::LoadGame(4);
    EXPECT_FALSE(game->IsUsed());
    EXPECT_TRUE(game->IsBlank());
    EXPECT_FALSE(game->_damaged);
    EXPECT_EQ(game->_slot, 4);
    EXPECT_EQ(game->_shipCurrent->Type, "Ion");

    // A full tank and the shields up, not the modules' unset values.
    const Ref<ShipInfo> built = ShipInfo::Create(globalSettings::startShip());
    const std::vector<Ref<Module>>& modules = game->_shipCurrent->Modules;
    EXPECT_EQ(modules.at(Slot::FuelTank)->fuel, built->FuelMax());
    // The list has null entries for places without a module, so each entry is tested before it is
    // asked for its kind.
    const auto shields =
        std::ranges::find_if(modules, [](const auto& module) { return module && module->Is(ModuleSubType::Shields); });
    ASSERT_NE(shields, modules.end());
    EXPECT_EQ((*shields)->shields, built->ShieldMax);
    // Keeps the comparison above from passing on a trivial value such as 0 or 1.
    EXPECT_GT(built->ShieldMax, 1);
}

/// A slot's store that holds something, but no game that can be read.
struct DamagedStore {
    const char* name;
    // Takes the whole content of a sound slot file and returns what is written in its place.
    std::function<std::string(std::string)> damage;
};

TEST_F(Saving, AStoreWithNoReadableGameIsDamagedNotEmptyAndIsKeptBeforeItIsWrittenOver) {
    // The views are captured by value and point to string literals, so they stay valid after this
    // call returns. A text that is not in the file makes replace throw, so a case cannot pass
    // without changing anything.
    const auto replace = [](std::string_view from, std::string_view to) {
        return [=](std::string file) { return file.replace(file.find(from), from.size(), to); };
    };
    const DamagedStore cases[] = {
        {"a flipped byte in the stream's key", replace("BYTES", "BYTEQ")},
        {"no store at all", [](const std::string&) { return std::string("not a store"); }},
        {"a stream that holds no section",
         [](std::string file) {
             // Keeps the file up to one byte past the five letters of the key, then adds four
             // bytes that count 8 and the eight characters of "garbage!". The explicit length of 4
             // is needed because the literal begins with zero bytes, at which a plain conversion
             // would stop.
             return file.substr(0, file.find("BYTES") + 6) + std::string("\0\0\0\x08", 4) + "garbage!";
         }},
        {"a store of unknown keys", replace("BYTES", "OTHER")},
    };
    for (const DamagedStore& store : cases) {
        SCOPED_TRACE(store.name);
        const std::string path = ObjectStore("VT2_2").path();
        // Removes the copy of the case before, so that this case's copy gets the name without a
        // number that is read below.
        std::filesystem::remove(path + ".damaged");
        ASSERT_TRUE(PlayedGame(123456)->SaveGame(2, false));
        const std::string damaged = store.damage(engine::files::read(path, engine::limits::kSave).content);
        ASSERT_TRUE(engine::files::write(path, damaged));

        // Capturing starts only now, so that the text can only come from the load. It must name
        // the file, so that the player can find it.
        testing::internal::CaptureStderr();
        const Ref<Save> game = Save::LoadGame(2);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(path));
        EXPECT_TRUE(game->_damaged);
        EXPECT_EQ(game->_slot, 2);
        const SaveSlots slots;
        // Slots 0 and 1 are empty here, so no auto-save has a readable play time, and slot 2 is
        // listed last. The list must show the damage just as a direct load does.
        EXPECT_TRUE(slots.At(SaveSlots::kRows - 1)->_damaged);

        // The rotation comes to the slot: the game is written, and what the slot held stays beside it.
        Save::MakeLive(PlayedGame(7));
        testing::internal::CaptureStderr();
        ASSERT_TRUE(save().SaveGame());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(path + ".damaged"));
        EXPECT_EQ(save()._slot, 2);
        // The copy must match byte for byte what the slot held, not what could be read of it.
        EXPECT_EQ(engine::files::read(path + ".damaged", engine::limits::kSave).content, damaged);
        EXPECT_EQ(Save::LoadGame(2)->_cargo->balance, 7U);

        // A sound slot is written over without a copy.
        ASSERT_TRUE(PlayedGame(8)->SaveGame(2, false));
        // Still the damaged content: had the second save made a copy too, it could have pushed
        // this one out.
        EXPECT_EQ(engine::files::read(path + ".damaged", engine::limits::kSave).content, damaged);
    }
}

TEST_F(Saving, FiguresThatTheGameCannotProduceAreCutToTheirBoundsAndNamed) {
    struct Figure {
        // Must occur in the damage text, with the spoiled value in it, so that the message tells
        // what was cut.
        const char* named;
        std::function<void(Save&)> spoil;
        std::function<bool(const Save&)> cut;
    };
    const Figure figures[] = {
        {"story step 257", [](Save& game) { game._progress.storyQuestID = 257; },
         [](const Save& game) { return game._progress.storyQuestID == MainStory::StepCount; }},
        {"discovery points 1.16e+224", [](Save& game) { game._progress.discoveryProgress = 1.16e224; },
         [](const Save& game) { return game._progress.discoveryProgress == SaveBounds::kMostRankPoints; }},
        {"play time -5", [](Save& game) { game._progress.timeSpentInGame = -5; },
         [](const Save& game) { return game._progress.timeSpentInGame == 0; }},
        {"map position x 1e+300", [](Save& game) { game._player.secXf = 1e300; },
         [](const Save& game) { return game._player.secXf == GalaxyFrame::mapSize; }},
        {"craft material 200 (0 to 50)", [](Save& game) { game._extra.materials[0] = 200; },
         [](const Save& game) { return game._extra.materials[0] == globalSettings::materialCountMax; }},
        {"karma 120", [](Save& game) { game._extra.karma = 120; },
         [](const Save& game) { return game._extra.karma == ExtraData::kKarmaLimit; }},
        {"reputation 1000000000", [](Save& game) { game._progress.stationProgress.at(0).Reputation = 1e9; },
         [](const Save& game) { return game._progress.stationProgress.at(0).Reputation == 100; }},
        {"quest step 5000", [](Save& game) { game._quests.SaveQuestStep(100'001, 5000); },
         [](const Save& game) { return game._quests.FindQuestSaveData(100'001)->step == SaveBounds::kMostQuestStep; }},
        {"last system of 9 bytes",
         [](Save& game) {
             // The length of 9 is given because the text has a zero byte inside: 3 letters, 3
             // control bytes, 3 letters. The literal is split because "\x02ABC" would be taken as
             // one long hexadecimal escape.
             game._extra.lastVisitedSystem = std::string(
                 "Sol\0\x01\x02"
                 "ABC",
                 9);
         },
         [](const Save& game) { return game._extra.lastVisitedSystem == "-"; }},
    };
    for (const Figure& figure : figures) {
        SCOPED_TRACE(figure.named);
        // A new game for each figure, so that the damage text can name only this one.
        const Ref<Save> game = PlayedGame(123);
        figure.spoil(*game);
        const Save::Decoded back = Save::GetSaveFromBytes(StreamOf(*game));
        EXPECT_THAT(back.damage, testing::HasSubstr(figure.named));
        EXPECT_TRUE(figure.cut(*back.save));
        EXPECT_EQ(back.save->_cargo->balance, 123U);
    }
}

namespace {

// Finds the first module of the category and passes over the null entries. It throws rather than
// returning a reference to nothing, so a changed start ship ends the test with a clear reason.
Module& ModuleOf(ShipData& ship, const ModuleSubType* category) {
    const auto found = std::ranges::find_if(ship.Modules, [&](const Ref<Module>& m) { return m && m->Is(category); });
    if (found == ship.Modules.end()) throw std::logic_error("the start ship has no such module");
    return **found;
}

}  // namespace

// Every number of a save, set to each value that a damaged or edited file can hold, reads back within its range and
// is named; the rest of the game reads as it was.
TEST_F(Saving, EveryNumberIsHeldToItsRangeWhateverTheFileHolds) {
    // NaN fails each comparison, so a plain clamp by "less than" and "greater than" would let it
    // through. The infinities, the values near the limit of a double and -1 try both ends.
    const double hostileReals[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e308, -1e308, -1};
    // Whole numbers only, because casting a NaN, or a real beyond the range of int, to int is
    // undefined.
    const std::int64_t hostileCounts[] = {INT32_MIN, -1, 0, INT32_MAX};
    struct Field {
        const char* named;
        std::function<void(Save&, double)> spoil;
        std::function<double(const Save&)> read;
        // Both ends are allowed values.
        double least, most;
        bool counted = false;  ///< Set from `hostileCounts`, not `hostileReals`.
    };
    // Hands out a module that can be changed even from a const Save, since the constness of the
    // game does not reach through its references. The spoiling and the reading lambdas can
    // therefore share it.
    const auto flown = [](const Save& game, const ModuleSubType* category) -> Module& {
        return ModuleOf(*game._shipCurrent, category);
    };
    const auto tankOf = [&](const Save& game) -> Module& { return flown(game, ModuleSubType::FuelTank); };
    // The upper bounds come from the start ship's own figures, so the table follows when the ship
    // is changed.
    const double tank = tankOf(*PlayedGame(1)).as<FuelTank>()->tank;
    const Ref<ShipInfo> start = ShipInfo::Create(globalSettings::startShip());
    const double hullMax = start->HullMax;
    const int hold = start->fullCargo();
    const Field fields[] = {
        {"flown ship module", [&](Save& g, double v) { tankOf(g).fuel = v; },
         [&](const Save& g) { return tankOf(g).fuel; }, 0, tank},
        {"flown ship module", [&](Save& g, double v) { flown(g, ModuleSubType::Hull).integrity = v; },
         [&](const Save& g) { return flown(g, ModuleSubType::Hull).integrity; }, 0, hullMax},
        {"flown ship module", [&](Save& g, double v) { flown(g, ModuleSubType::Shields).shields = v; },
         [&](const Save& g) { return flown(g, ModuleSubType::Shields).shields; }, 0, 2 * start->ShieldMax},
        {"flown ship module", [&](Save& g, double v) { flown(g, ModuleSubType::Shields).integrity = v; },
         [&](const Save& g) { return flown(g, ModuleSubType::Shields).integrity; }, 0,
         flown(*PlayedGame(1), ModuleSubType::Shields).integrityMax},
        {"parked ship 1 module", [](Save& g, double v) { ModuleOf(*g._ships[0], ModuleSubType::FuelTank).fuel = v; },
         [](const Save& g) { return ModuleOf(*g._ships[0], ModuleSubType::FuelTank).fuel; }, 0, tank},
        {"stored module 1 integrity", [](Save& g, double v) { g._modulesStorage.Modules[0]->integrity = v; },
         [](const Save& g) { return g._modulesStorage.Modules[0]->integrity; }, 0, SaveBounds::kMostUnfittedPoints},
        {"own station x", [](Save& g, double v) { g._ownStation._secX = v; },
         [](const Save& g) { return g._ownStation._secX; }, -100'000, 100'000},
        {"own station trade", [](Save& g, double v) { g._ownStation._tradeExp = v; },
         [](const Save& g) { return g._ownStation._tradeExp; }, 0, SaveBounds::kMostRankPoints},
        {"mission target's hull", [](Save& g, double v) { g._progress.missions[0]->TargetShipHull = v; },
         [](const Save& g) { return g._progress.missions[0]->TargetShipHull; }, 0, 1},
        {"cargo \"Tea\"", [](Save& g, double v) { g._cargo->cargoCount[0] = static_cast<int>(v); },
         [](const Save& g) { return static_cast<double>(g._cargo->cargoTotal()); }, 0, static_cast<double>(hold), true},
        {"own station storage \"Gold\"",
         [](Save& g, double v) {
             // Goes through a 64-bit integer because casting a negative real straight to an
             // unsigned type is undefined. This way -1 is stored as 4294967295, which is what a
             // damaged file could hold.
             g._ownStation.cargoCount[0] = static_cast<std::uint32_t>(static_cast<std::int64_t>(v));
         },
         [](const Save& g) { return static_cast<double>(g._ownStation.cargoTotal()); }, 0, 200, true},
        {"flown ship module", [&](Save& g, double v) { tankOf(g).ammo = static_cast<int>(v); },
         [&](const Save& g) { return static_cast<double>(tankOf(g).ammo); }, 0, UINT16_MAX, true},
        {"mission reward", [](Save& g, double v) { g._progress.missions[0]->Reward = static_cast<int>(v); },
         [](const Save& g) { return static_cast<double>(g._progress.missions[0]->Reward); }, 0, INT32_MAX, true},
        {"bounty", [](Save& g, double v) { g._progress.bounty[0].Bounty = static_cast<int>(v); },
         [](const Save& g) { return static_cast<double>(g._progress.bounty[0].Bounty); }, 0, INT32_MAX, true},
    };
    for (const Field& field : fields) {
        std::vector<double> values;
        if (field.counted) {
            values.assign(std::begin(hostileCounts), std::end(hostileCounts));
        } else {
            values.assign(std::begin(hostileReals), std::end(hostileReals));
        }
        for (const double value : values) {
            SCOPED_TRACE(fmt::format("{} set to {}", field.named, value));
            const Ref<Save> game = PlayedGame(123);
            field.spoil(*game, value);
            const Save::Decoded back = Save::GetSaveFromBytes(StreamOf(*game));
            const double read = field.read(*back.save);
            // A NaN that was read back fails both comparisons, so it fails the check as well.
            EXPECT_TRUE(read >= field.least && read <= field.most) << read;
            // Written as "not within" because NaN is neither below the least nor above the most,
            // yet must be named. A hostile value can be a fair one for its field, such as -1 for
            // the station's x, and then no message is asked for.
            if (!(value >= field.least && value <= field.most)) {
                EXPECT_THAT(back.damage, testing::HasSubstr(field.named));
            }
            EXPECT_EQ(back.save->_cargo->balance, 123U);
            EXPECT_EQ(back.save->_progress.timeSpentInGame, 900);
        }
    }
}

TEST_F(Saving, GoodsThatNoGoodsIsCalledAreDroppedAndTwoHugeRowsStayWithinTheHold) {
    const Ref<Save> game = PlayedGame(123);
    // The explicit length of 5 counts three letters and two bytes that are not valid text. The
    // message must show those two as escapes.
    game->_cargo->cargoType = {"Water", "Grain", std::string("Ore\xff\xfe", 5)};
    // The two large rows add up to 4294967294, more than a 32-bit int holds, so the total must be
    // limited without first being summed in one.
    game->_cargo->cargoCount = {INT32_MAX, INT32_MAX, 1};
    const Save::Decoded back = Save::GetSaveFromBytes(StreamOf(*game));
    EXPECT_THAT(back.damage, testing::AllOf(testing::HasSubstr("cargo \"Water\" 2147483647"),
                                            testing::HasSubstr("\"Ore\\xff\\xfe\", which no goods is called")));
    const CargoData& cargo = *back.save->_cargo;
    EXPECT_EQ(cargo.cargoTotal(), ShipInfo::Create(globalSettings::startShip())->fullCargo());
    // Water is cut to the full hold, which leaves no room for Grain, and a row with nothing left
    // is dropped. The unknown goods go for their name.
    EXPECT_THAT(cargo.cargoType, ElementsAre("Water"));
}

/// A few bytes of a written slot changed, as a damaged disk changes them.
struct SpoiledBytes {
    const char* name;
    std::string_view near;  ///< A text of the stream that the change is counted from.
    // Counted from the first letter of the text, so -3 lies before it and 0 is the letter itself.
    // Only kAfterAlias is counted from the end of the text.
    int shift;
    std::uint8_t value;
    bool progressRead;  ///< The change comes after the progress, so that what was read is still a game.
};

TEST_F(Saving, AStreamDamagedInsideIsNamedAndNeverShownOrLoadedAsANewGame) {
    constexpr int kAfterAlias = 1;  // The header that follows a record's alias, e.g. a list's count.
    // Put over the byte that starts a record, three before its name, it makes the reader take the
    // record for a number.
    constexpr std::uint8_t kIntegerMarker = 4;
    const SpoiledBytes cases[] = {
        {"a list of stored modules made longer", "ModulesStorage", kAfterAlias, 0x21, false},
        {"the progress record turned into a number", "ProgressData", -3, kIntegerMarker, false},
        {"the progress record's name changed", "ProgressData", 0, 'Q', false},
        {"the quests record turned into a number", "QuestsSave", -3, kIntegerMarker, true},
    };
    const std::string path = ObjectStore("VT2_2").path();
    for (const SpoiledBytes& spoiled : cases) {
        SCOPED_TRACE(spoiled.name);
        std::filesystem::remove(path + ".damaged");
        ASSERT_TRUE(PlayedGame(123456)->SaveGame(2, false));
        std::string file = engine::files::read(path, engine::limits::kSave).content;
        // The negative shift is converted to an unsigned number, and the sum wraps round to the
        // right place: 500 and -3 give 497.
        std::size_t at = file.find(spoiled.near) + spoiled.shift;
        // Moves past the alias: if "ModulesStorage", 14 letters, is found at 500, the byte changed
        // is 500 + 1 + 14 = 515.
        if (spoiled.shift == kAfterAlias) at += spoiled.near.size();
        file[at] = static_cast<char>(spoiled.value);
        ASSERT_TRUE(engine::files::write(path, file));

        testing::internal::CaptureStderr();
        const Ref<Save> game = Save::LoadGame(2);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::HasSubstr(path + ": the "));
        EXPECT_EQ(game->_damaged, !spoiled.progressRead);
        // A game that is played with what could be read says so, and was not skipped.
        EXPECT_EQ(game->_readInPart, spoiled.progressRead);
        // The log says "skipped" just when the game cannot be played.
        EXPECT_EQ(said.find("skipped") == std::string::npos, spoiled.progressRead) << said;
        const SaveSlots slots;
        for (int row = 0; row < SaveSlots::kRows; ++row) {
            // The row of slot 2 depends on the play time that was read, so it is looked up by its
            // slot.
            if (slots.At(row)->_slot != 2) continue;
            // Shown as damaged, or as the game that was read: never as a new one.
            EXPECT_EQ(slots.At(row)->_damaged, !spoiled.progressRead);
            EXPECT_EQ(slots.At(row)->_progress.timeSpentInGame, spoiled.progressRead ? 900 : 0);
        }
        if (spoiled.progressRead) {
            EXPECT_EQ(game->_cargo->balance, 123456U);
            EXPECT_EQ(game->_progress.timeSpentInGame, 900);
            EXPECT_EQ(game->_extra.karma, -7);
        }

        // The auto-save rotation keeps what the slot held before it writes there.
        Save::MakeLive(PlayedGame(7));
        testing::internal::CaptureStderr();
        ASSERT_TRUE(save().SaveGame());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(path + ".damaged"));
        // A slot that was read only in part is kept as well, since saving the game would lose the
        // part that could not be read.
        EXPECT_EQ(engine::files::read(path + ".damaged", engine::limits::kSave).content, file);
    }
}

TEST_F(Saving, AStreamCutInsideItsProgressIsDamaged) {
    ObjectStore store("VT2_0");
    // The cut falls inside the progress record, and without its progress the rest does not count
    // as a game.
    store.putBytes("BYTES", CutBefore(StreamOf(*PlayedGame(123)), "Voucher", 0));
    store.flush();
    EXPECT_TRUE(Save::LoadGame(0)->_damaged);

    // The cut falls after the progress, so the sections before it are kept and the slot loads as a
    // game.
    store.putBytes("BYTES", CutBefore(StreamOf(*PlayedGame(123)), "QuestSaveData", 0));
    store.flush();
    const Ref<Save> game = Save::LoadGame(0);
    EXPECT_FALSE(game->_damaged);
    EXPECT_EQ(game->_cargo->balance, 123U);
    EXPECT_EQ(game->_ships.size(), 1U);
    EXPECT_EQ(game->_progress.timeSpentInGame, 900);
    EXPECT_EQ(game->_extra.karma, -7);
    EXPECT_EQ(game->_shipCurrent->Type, "Ion");
}

TEST_F(Saving, AStreamMayEndBetweenSectionsOrGoOnAfterThem) {
    Bytes stream = StreamOf(*PlayedGame(123));
    // A section starts three bytes before its alias, so this leaves just its first byte. That
    // still counts as an end between sections.
    constexpr int kOneByteIntoTheSection = -2;
    const Save::Decoded early = Save::GetSaveFromBytes(CutBefore(stream, "ExtraData2", kOneByteIntoTheSection));
    EXPECT_EQ(early.damage, "");
    // The section was not read, so the seed keeps its unset value; reading one gives a seed other
    // than 0, as SectionsTest checks.
    EXPECT_EQ(early.save->_extra2.experementalModuleRndSeed, 0);

    stream.insert(stream.end(), 5, 0xFF);
    EXPECT_EQ(Save::GetSaveFromBytes(stream).damage, "");
    EXPECT_NE(Save::GetSaveFromBytes({}).damage, "");
}

TEST_F(Saving, AGarbledStreamStillGivesAGameThatCanBeSaved) {
    const Bytes sound = StreamOf(*PlayedGame(123));
    // A fixed seed gives the same 500 streams on each run, so a failure can be repeated.
    std::mt19937 random(5);
    for (int trial = 0; trial < 500; ++trial) {
        Bytes stream = sound;
        for (int i = 0; i < 3; ++i) stream[random() % stream.size()] = static_cast<std::uint8_t>(random());
        const Ref<Save> game = Save::GetSaveFromBytes(stream).save;
        // The two lists are read side by side by index, so a garbled length must not leave one
        // longer than the other.
        ASSERT_EQ(game->_cargo->cargoType.size(), game->_cargo->cargoCount.size());
        ASSERT_TRUE(Save::CreateByteSave(*game));
    }
}

TEST_F(Saving, TheOlderLayoutIsReadAndThenReplaced) {
    // The objects are put into the store directly, without Save's own writing, so the class names
    // must be registered first.
    Save::RegisterAliases();
    ObjectStore store("VT2_1");
    store.put("CargoData", PlayedGame(123)->_cargo);
    store.put("ExtraData", PlayerInfo());
    // The first ship without a station, colour 2, becomes the flown one. The null is dropped, and
    // the other two are parked; the one with colour 3, which names no station, is given "Thunder
    // Station".
    store.put("ShipData", std::vector<Ref<ShipData>>{nullptr, ShipAt("Parked", 1), ShipAt("", 2), ShipAt("", 3)});
    store.flush();

    const Ref<Save> game = Save::LoadGame(1);
    EXPECT_EQ(game->_cargo->balance, 123U);
    EXPECT_EQ(game->_shipCurrent->color, 2U);
    ASSERT_EQ(game->_ships.size(), 2U);
    EXPECT_EQ(game->_ships[1]->Station, "Thunder Station");

    game->SaveGame(1, false);
    // Saving must remove the old keys, or the slot would hold two games.
    EXPECT_THAT(ObjectStore::open("VT2_1")->keys(), ElementsAre("BYTES"));
}

TEST_F(Saving, RowsListManualSlotsThenAutoSavesByPlayTime) {
    for (const int slot : {0, 1}) {
        // The slot that is saved later gets the longer play time, so slot order and play time
        // order differ.
        save()._progress.timeSpentInGame = slot == 0 ? 100 : 900;
        save().SaveGame(slot);
    }
    SaveSlots slots;
    std::vector<int> order;
    for (int row = 0; row < SaveSlots::kRows; ++row) order.push_back(slots.At(row)->_slot);
    // The manual slots keep their order, then come slot 1 with 900, slot 0 with 100 and slot 2,
    // which is empty.
    EXPECT_THAT(order, ElementsAre(3, 4, 5, 1, 0, 2));

    // Row 3 stands for an auto-save, slot 1, which the player may not write by hand. Row 1 is
    // manual slot 4, and it shows the new game without the list being built again.
    EXPECT_FALSE(slots.SaveLiveGame(3));
    EXPECT_TRUE(slots.SaveLiveGame(1));
    EXPECT_TRUE(slots.At(1)->IsUsed());
}
