// Each number of a played game's save set in turn to NaN, the infinities, 0, -1 and its type's extremes, written
// into a slot, loaded by the game's own reader and flown for a while. Whatever the file holds, the ship's figures stay
// within their ranges, and a game that loads otherwise than the file says has been named on stderr and is marked as
// read in part. By default every seventh number and those of the flown ship's hull, tank and shield generator are
// tried; VORTHANE_SAVE_NUMBERS_EVERY=1 tries them all. The figures of the run are printed.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/storage/ObjectStore.h"
#include "playtest/Playtest.h"
#include "rules/career/MissionCard.h"
#include "rules/common/Game.h"
#include "rules/modules/Module.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "world/Universe.h"

// A namespace of its own: the tests of a folder are built as one unit.
namespace save_numbers {

/// One number of a save, found again in each fresh copy by the same path.
struct NumberField {
    // Shown in the trace of a failing case and otherwise not used for finding the number.
    std::string name;
    // Takes the value as a double whatever the field's own type is, and converts it on writing. It
    // gets the save as an argument and so works on any copy with the same layout.
    std::function<void(Save&, double)> set;
    // Tried one after another, each in a copy of its own.
    std::vector<double> values;
    bool always = false;  ///< Tried also when only some are: the flown ship's hull, tank and shield generator.
};

// The values travel as doubles, which hold the extremes of 32-bit types exactly: 4294967295 comes
// back as 4294967295. The largest 64-bit integers would be rounded up, and converting them back
// would be undefined.
template <class Number>
std::vector<double> HostileValues() {
    using Limits = std::numeric_limits<Number>;
    if constexpr (std::is_floating_point_v<Number>) {
        // For floating types min() is the smallest positive number, so the most negative one comes
        // from lowest().
        return {std::nan(""), HUGE_VAL, -HUGE_VAL, 0, -1, Limits::max(), Limits::lowest()};
    } else if constexpr (std::is_signed_v<Number>) {
        return {0, -1, static_cast<double>(Limits::min()), static_cast<double>(Limits::max())};
    } else {
        // -1 is left out, as converting a negative double to an unsigned type is undefined; 0 is
        // already the lower extreme.
        return {0, static_cast<double>(Limits::max())};
    }
}

/// Collects the numbers of a save by where they lie.
class Fields {
public:
    // Access has to return a reference to the number, hence the explicit return types of the
    // lambdas passed in: the number's type is deduced from it and the setter assigns through it.
    // An empty list of values means the hostile values of that type.
    template <class Access>
    void Add(std::string name, Access access, std::vector<double> values = {}) {
        using Number = std::remove_reference_t<decltype(access(std::declval<Save&>()))>;
        fields_.push_back({std::move(name),
                           [access](Save& game, double value) { access(game) = static_cast<Number>(value); },
                           values.empty() ? HostileValues<Number>() : std::move(values)});
    }

    /// A module that is switched off holds no shield: its reader sets the figure to 0.
    void AddModule(const std::string& where, std::function<Module*(Save&)> find, bool on) {
        // The module is looked up anew in whichever save is being set, so no pointer into the
        // played save is kept. The lookup must not give null, as its result is used unchecked.
        Add(where + " integrity", [find](Save& g) -> double& { return find(g)->integrity; });
        Add(where + " fuel", [find](Save& g) -> double& { return find(g)->fuel; });
        if (on) Add(where + " shields", [find](Save& g) -> double& { return find(g)->shields; });
        Add(where + " ammo", [find](Save& g) -> int& { return find(g)->ammo; });
        Add(where + " priority and level", [find](Save& g) -> std::uint32_t& { return find(g)->priority_and_level; });
    }

    // The ship passed in is read only for its layout, that is, which slots are filled and which
    // modules are on. The numbers themselves are reached through find, in the save given at the
    // time.
    void AddShip(const std::string& where, std::function<ShipData*(Save&)> find, const ShipData& ship,
                 bool flown = false) {
        for (std::size_t slot = 0; slot < ship.Modules.size(); ++slot) {
            // An empty slot has no numbers. The others keep their real index for the lookup while
            // the name counts from 1, so index 0 is reported as module 1.
            const Module* module = ship.Modules[slot].get();
            if (!module) continue;
            // Remembers where this module's numbers begin, so that the loop below marks these and
            // not those of earlier modules: five for a module that is on, four for one that is
            // off.
            const std::size_t first = fields_.size();
            AddModule(
                where + " module " + std::to_string(slot + 1),
                [find, slot](Save& g) { return find(g)->Modules.at(slot).get(); }, module->IsOn());
            // The mark goes to all numbers of such a module, ammo and priority included, and only
            // on the flown ship.
            const bool vital = module->Is(ModuleSubType::Hull) || module->Is(ModuleSubType::FuelTank) ||
                               module->Is(ModuleSubType::Shields);
            for (std::size_t i = first; i < fields_.size(); ++i) fields_[i].always = flown && vital;
        }
    }

    // The order of adding matters: the test picks by position in this list, so a number added in
    // the middle shifts which of the later ones are tried by default.
    std::vector<NumberField> fields_;
};

// Takes the counts of rows, ships, modules and missions from this game. The setters use the same
// indices with at(), which throws if a copy is shorter, so the list fits only saves with this
// layout.
std::vector<NumberField> NumbersOf(const Save& game) {
    Fields f;
    f.Add("map x", [](Save& g) -> double& { return g._player.secXf; });
    f.Add("map y", [](Save& g) -> double& { return g._player.secYf; });
    f.Add("balance", [](Save& g) -> std::uint32_t& { return g._cargo->balance; });
    for (std::size_t row = 0; row < game._cargo->cargoCount.size(); ++row) {
        f.Add("cargo row " + std::to_string(row), [row](Save& g) -> int& { return g._cargo->cargoCount.at(row); });
    }
    f.AddShip(
        "flown ship", [](Save& g) { return g._shipCurrent.get(); }, *game._shipCurrent, true);
    for (std::size_t i = 0; i < game._ships.size(); ++i) {
        f.AddShip(
            "parked ship " + std::to_string(i), [i](Save& g) { return g._ships.at(i).get(); }, *game._ships[i]);
    }
    for (std::size_t i = 0; i < game._modulesStorage.Modules.size(); ++i) {
        f.AddModule(
            "stored module " + std::to_string(i), [i](Save& g) { return g._modulesStorage.Modules.at(i).get(); },
            game._modulesStorage.Modules[i]->IsOn());
    }

    f.Add("play time", [](Save& g) -> double& { return g._progress.timeSpentInGame; });
    f.Add("story step", [](Save& g) -> int& { return g._progress.storyQuestID; });
    // Points a little below 0 are those of an old save whose 32 bits overflowed, and are read as such.
    const std::vector<double> points = {std::nan(""), HUGE_VAL, -HUGE_VAL, 0, -1e300, 1e300};
    f.Add(
        "trade points", [](Save& g) -> double& { return g._progress.tradeProgress; }, points);
    f.Add(
        "battle points", [](Save& g) -> double& { return g._progress.battleProgress; }, points);
    f.Add(
        "discovery points", [](Save& g) -> double& { return g._progress.discoveryProgress; }, points);
    for (std::size_t i = 0; i < game._progress.stationProgress.size(); ++i) {
        f.Add("reputation " + std::to_string(i),
              [i](Save& g) -> double& { return g._progress.stationProgress.at(i).Reputation; });
    }
    for (std::size_t i = 0; i < game._progress.missions.size(); ++i) {
        // Captured by value in the four setters below, since they outlive this turn of the loop.
        const auto card = [i](Save& g) { return g._progress.missions.at(i).get(); };
        const std::string where = "mission " + std::to_string(i);
        f.Add(where + " reward", [card](Save& g) -> int& { return card(g)->Reward; });
        f.Add(where + " goods", [card](Save& g) -> int& { return card(g)->TargetGoodsCount; });
        f.Add(where + " hull", [card](Save& g) -> double& { return card(g)->TargetShipHull; });
        f.Add(where + " distance", [card](Save& g) -> double& { return card(g)->Distance; });
    }

    f.Add("karma", [](Save& g) -> int& { return g._extra.karma; });
    f.Add("drunkenness", [](Save& g) -> int& { return g._extra.drunk; });
    f.Add("wingmen's orders", [](Save& g) -> int& { return g._extra.fleetMode; });
    f.Add("arena level", [](Save& g) -> int& { return g._extra.arenaLVL; });
    f.Add("save time", [](Save& g) -> double& { return g._extra.saveTime; });
    f.Add("market clock", [](Save& g) -> std::uint32_t& { return g._extra.marketCounter; });
    // Only rows 0, 3, 6 and so on enter the list, before the test thins it out further.
    for (std::size_t i = 0; i < game._extra.materials.size(); i += 3) {
        f.Add("craft material " + std::to_string(i), [i](Save& g) -> int& { return g._extra.materials.at(i); });
    }
    for (std::size_t i = 0; i < game._quests.Quests.size(); ++i) {
        f.Add("quest step " + std::to_string(i), [i](Save& g) -> int& { return g._quests.Quests.at(i).step; });
    }
    // 0 asks for a seed to be drawn.
    f.Add("experimental seed", [](Save& g) -> int& { return g._extra2.experementalModuleRndSeed; },
          {-1, INT32_MIN, INT32_MAX});

    f.Add("own station x", [](Save& g) -> double& { return g._ownStation._secX; });
    f.Add("own station look", [](Save& g) -> double& { return g._ownStation._stationType; });
    f.Add("own station storage level", [](Save& g) -> std::uint32_t& { return g._ownStation._level_storage; });
    f.Add("own station guards level",
          [](Save& g) -> std::uint32_t& { return g._ownStation._level_guardsControlCenter; });
    f.Add("own station warp level", [](Save& g) -> std::uint32_t& { return g._ownStation._level_warpJump; });
    f.Add("own station trade", [](Save& g) -> double& { return g._ownStation._tradeExp; });
    f.Add("own station repair", [](Save& g) -> std::uint32_t& { return g._ownStation._repair_Coltan; });
    for (std::size_t i = 0; i < game._ownStation.cargoCount.size(); ++i) {
        f.Add("own station storage row " + std::to_string(i),
              [i](Save& g) -> std::uint32_t& { return g._ownStation.cargoCount.at(i); });
    }
    // Takes one event time in four, at 0, 4, 8 and so on.
    for (std::size_t i = 0; i < game._ownStation._lastNextEventTime.size(); i += 4) {
        f.Add("own station event " + std::to_string(i),
              [i](Save& g) -> double& { return g._ownStation._lastNextEventTime.at(i); });
    }
    return f.fields_;
}

// Any comparison with NaN is false, so a NaN value or limit counts as outside. Testing for value <
// least or value > most instead would let NaN through.
bool Within(double value, double least, double most) {
    return value >= least && value <= most;
}

/// What is wrong with the flown game, or nothing.
std::string OutOfRange() {
    const ShipInfo* ship = ShipInfo::player;
    if (!ship) return "no player ship";
    // Gathers all figures that are out of range, so one failure shows them together.
    std::string wrong;
    const auto check = [&](const char* what, double value, double least, double most) {
        if (!Within(value, least, most)) wrong += fmt::format("{} {} ({} to {}) ", what, value, least, most);
    };
    check("fuel", ship->Fuel(), 0, ship->FuelMax());
    check("hull", ship->Hull(), 0, ship->HullMax);
    // The shield may stand at up to twice its maximum: 600 for a maximum of 300. The floor of 1
    // keeps a ship with no shield capacity from getting a limit of 0.
    check("shields", ship->Shield(), 0, std::max(1.0, 2 * ship->ShieldMax));
    check("cargo", ship->cargo->cargoTotal(), 0, ship->fullCargo());
    check("play time", Game::save->_progress.timeSpentInGame, 0, 1e10);
    return wrong;
}

// Never returns 0, by which the test would divide. Text that is no number is read as 0 and so
// becomes 1, which tries the whole list; unset means 7.
std::uint64_t EveryHowManyth() {
    const char* value = std::getenv("VORTHANE_SAVE_NUMBERS_EVERY");
    return std::max<std::uint64_t>(1, value ? std::strtoull(value, nullptr, 10) : 7);
}

TEST(MutatedGames, EveryNumberOfASaveIsPlayedWithinItsRangeOrNamed) {
    constexpr int kSlot = Save::kAutoSlots;
    constexpr double kFlownSeconds = 2;
    Playtest game;
    game.newGame(true);
    game.wait(10);
    ASSERT_TRUE(Game::save->SaveGame(kSlot));
    // The untouched game has to load without a word, otherwise what is said later could not be put
    // down to the one number changed.
    testing::internal::CaptureStderr();
    const Ref<Save> played = Save::LoadGame(kSlot);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the game as the game wrote it";
    // Encoded from the loaded game, not the live one, so the bytes have already been through the
    // reader once and later differences come from the spoiled number.
    const engine::Bytes clean = Save::CreateByteSave(*played).value();
    const std::vector<NumberField> fields = NumbersOf(*played);

    const std::uint64_t every = EveryHowManyth();
    int cases = 0, cut = 0, unnamed = 0, outOfRange = 0;
    int tried = 0;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const NumberField& field = fields[index];
        // With 7, positions 0, 7, 14 and so on are tried, plus the marked ones between them.
        if (index % every != 0 && !field.always) continue;
        ++tried;
        for (const double value : field.values) {
            SCOPED_TRACE(fmt::format("{} set to {}", field.name, value));
            ++cases;
            // A fresh copy for each value keeps the earlier ones from adding up: exactly one
            // number differs from the clean game.
            const Ref<Save> spoiled = Save::GetSaveFromBytes(clean).save;
            field.set(*spoiled, value);
            const engine::Bytes written = Save::CreateByteSave(*spoiled).value();
            engine::ObjectStore store("VT2_" + std::to_string(kSlot));
            store.putBytes("BYTES", written);
            // Must succeed before loading, or the slot would still hold the previous case and the
            // checks would judge the wrong number.
            ASSERT_TRUE(store.flush());

            testing::internal::CaptureStderr();
            const Ref<Save> loaded = Save::LoadGame(kSlot);
            const std::string said = testing::internal::GetCapturedStderr();
            // Encodes the loaded game again and compares bytes. A number the reader replaced shows
            // up as a difference, while a NaN it kept bit for bit does not, though NaN never
            // equals itself as a double.
            const bool changed = Save::CreateByteSave(*loaded) != written;
            cut += changed ? 1 : 0;
            // Comes before the damaged games are left out, so those too must be named if they
            // differ from the file.
            if (changed && said.find(store.path()) == std::string::npos) {
                ++unnamed;
                ADD_FAILURE() << "loaded as another game than the file holds, without a line: " << said;
            }
            // A damaged game is not flown, but it stays in the counts of cases and changes.
            if (loaded->_damaged) continue;
            // What the game plays otherwise than the file says is told on its row, and was not skipped.
            if (changed && !loaded->_readInPart) ADD_FAILURE() << "played in part, but shown as whole: " << said;
            if (said.find("skipped") != std::string::npos) ADD_FAILURE() << "played, but said skipped: " << said;
            // The loaded game has to be the live one before the universe reloads, and the flight
            // and range check then work on it.
            Save::MakeLive(loaded);
            Universe::getInstance()->ReLoadGame();
            game.wait(kFlownSeconds);
            // The figures are looked at once, after the flight, so they include what the running
            // game made of the loaded number.
            if (const std::string wrong = OutOfRange(); !wrong.empty()) {
                ++outOfRange;
                ADD_FAILURE() << "out of range in flight: " << wrong;
            }
        }
    }
    // Printed also when cases have failed, since those failures do not end the test; a slot that
    // cannot be written does end it, without this line.
    std::cout << fmt::format(
        "{} of {} numbers, {} cases: {} changed on loading, {} of them without a line; {} flown "
        "out of range\n",
        tried, fields.size(), cases, cut, unnamed, outOfRange);
}

}  // namespace save_numbers
