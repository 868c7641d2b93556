#include "rules/save/SaveBounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Numbers.h"
#include "rules/career/MissionCard.h"
#include "rules/career/Ranks.h"
#include "rules/common/Rndm.h"
#include "rules/common/globalSettings.h"
#include "rules/galaxy/GalaxyFiles.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "rules/goods/GoodsLists.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/Module.h"
#include "rules/modules/ModuleRows.h"
#include "rules/modules/Modules.h"
#include "rules/ownstation/StationRaids.h"
#include "rules/ownstation/StationSubsystem.h"
#include "rules/quests/MainStory.h"
#include "rules/save/Save.h"
#include "rules/ships/Fleet.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"

namespace {

/// Collects what was cut.
class Cuts {
public:
    /// Returns false when the value was out of range, and then it is at the nearer bound (NaN at the least).
    template <class Number>
    bool Hold(std::string_view what, Number& value, Number least, Number most) {
        const double read = static_cast<double>(value);
        if (read >= static_cast<double>(least) && read <= static_cast<double>(most)) return true;
        Note(fmt::format("{} {} ({} to {})", what, numberText(read), numberText(static_cast<double>(least)),
                         numberText(static_cast<double>(most))));
        value = std::isnan(read) || read < static_cast<double>(least) ? least : most;
        return false;
    }

    /// For a figure that has no range of its own but must be a number: anything else becomes `fallback`.
    void HoldFinite(std::string_view what, double& value, double fallback) {
        if (std::isfinite(value)) return;
        Note(fmt::format("{} {} (a finite number)", what, numberText(value)));
        value = fallback;
    }

    void HoldName(std::string_view what, std::string& name) {
        const bool control = std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < ' '; });
        if (!control && name.size() <= SaveBounds::kLongestSystemName) return;
        Note(fmt::format("{} of {} bytes that is no name", what, name.size()));
        name = "-";
    }

    void Note(std::string change) { changes.push_back(std::move(change)); }

    std::size_t Count() const { return changes.size(); }

    std::string Joined() const { return fmt::format("{}", fmt::join(changes, "; ")); }

private:
    std::vector<std::string> changes;
};

/// A name read from a file, as it can be shown in a line: bytes that are no printable ASCII become "\xNN".
std::string Shown(std::string_view name) {
    constexpr std::size_t kShownBytes = 40;
    std::string shown;
    for (const char c : name.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        shown +=
            byte >= ' ' && byte < 0x7F && c != '"' && c != '\\' ? std::string(1, c) : fmt::format("\\x{:02x}", byte);
    }
    return name.size() > kShownBytes ? shown + "..." : shown;
}

/// What a ship built from the record can hold.
struct ShipLimits {
    double hull = 0;
    double shields = 0;
    int hold = 0;
};

/// Built from copies of the record's modules, so that neither the record nor the seeded draws (which experimental
/// modules reseed) change. Nothing for a model that the game does not know: such a ship is not flown as it is.
std::optional<ShipLimits> LimitsOf(const ShipData& record) {
    const ShipType* model = ShipType::GetTypeByName(record.Type);
    if (!model) return std::nullopt;
    const std::uint32_t seed = Rndm::seed();
    const std::uint32_t pointer = Rndm::pointer();
    const Ref<ShipInfo> ship = ShipInfo::Create(model);
    std::vector<Ref<Module>> copies;
    for (const Ref<Module>& module : record.Modules)
        copies.push_back(module && module->Type() ? module->Clone() : nullptr);
    ship->modules->LoadSlots(copies);
    ship->recalc(true, false);
    const ShipLimits limits{ship->HullMax, ship->ShieldMax, ship->fullCargo()};
    Rndm::setSeed(seed);
    Rndm::setPointer(pointer);
    return limits;
}

/// Loaded and reserve ammunition: the reserve is stored in 16 bits.
constexpr int kMostAmmo = UINT16_MAX;
/// The lowest of the three power priorities.
constexpr unsigned kLowestPriority = 3;

/// `ship` is what the ship that the module is fitted to can hold, if it is fitted to one of a known model.
void HoldModule(Cuts& cuts, const std::string& where, Module& module, bool fitted,
                const std::optional<ShipLimits>& ship) {
    const bool hull = module.Is(ModuleSubType::Hull);
    const bool generator = module.Is(ModuleSubType::Shields);
    const double mostIntegrity =
        hull ? (ship ? ship->hull : std::max(module.integrityMax, SaveBounds::kMostUnfittedPoints))
             : module.integrityMax;
    cuts.Hold(where + " integrity", module.integrity, 0.0, mostIntegrity);
    // A charge may pass the most by a little, and taking out a booster lowers the most without touching the charge.
    const double mostShields = generator && ship ? std::max(1.0, 2 * ship->shields) : SaveBounds::kMostUnfittedPoints;
    cuts.Hold(where + " shields", module.shields, 0.0, mostShields);
    if (const FuelTank* tank = module.as<FuelTank>()) {
        // -1 is a tank that was never filled; fitting one fills it.
        if (fitted || module.fuel != -1) cuts.Hold(where + " fuel", module.fuel, 0.0, tank->tank);
    } else {
        // Unset (-1), or the seed of an experimental booster.
        cuts.Hold(where + " fuel", module.fuel, -1.0, double{UINT32_MAX});
    }
    cuts.Hold(where + " ammunition", module.ammo, 0, kMostAmmo);
    unsigned level = module.level();
    if (!cuts.Hold(where + " upgrade level", level, 0U, ModuleUpgradeBoost::kMaxLevel)) module.SetLevel(level);
    unsigned priority = module.priority();
    if (!cuts.Hold(where + " power priority", priority, 1U, kLowestPriority)) module.SetPriority(priority);
}

void HoldShip(Cuts& cuts, const std::string& where, ShipData& record) {
    const std::optional<ShipLimits> limits = LimitsOf(record);
    for (std::size_t slot = 0; slot < record.Modules.size(); ++slot) {
        if (Module* module = record.Modules[slot].get(); module && module->Type()) {
            HoldModule(cuts, fmt::format("{} module {}", where, slot + 1), *module, true, limits);
        }
    }
}

/// Counts of goods that no goods has, or of no unit, are dropped; those that are left are held to `most` together.
template <class Count, class... Lists>
void HoldGoods(Cuts& cuts, std::string_view where, std::vector<std::string>& keys, std::vector<Count>& counts,
               std::int64_t most, Lists&... inStep) {
    for (auto row = std::ssize(keys) - 1; row >= 0; --row) {
        const std::string& key = keys[row];
        std::int64_t count = counts[row];
        const bool known = GoodsType::getByName(key) != nullptr;
        if (known && count >= 1) continue;
        cuts.Note(known ? fmt::format("{} \"{}\" {} (1 to {})", where, key, count, most)
                        : fmt::format("{} of \"{}\", which no goods is called", where, Shown(key)));
        counts[row] = 0;
    }
    GoodsLists::DropEmpty(counts, keys, inStep...);
    std::int64_t room = std::max<std::int64_t>(most, 0);
    for (std::size_t row = 0; row < counts.size(); ++row) {
        const std::int64_t count = counts[row];
        if (count <= room) {
            room -= count;
            continue;
        }
        cuts.Note(fmt::format("{} \"{}\" {} where {} more fit (of {})", where, keys[row], count, room, most));
        counts[row] = static_cast<Count>(room);
        room = 0;
    }
    GoodsLists::DropEmpty(counts, keys, inStep...);
}

int MostWingmen() {
    int most = 0;
    for (const CombatRanks* rank : CombatRanks::AllTypes) most = std::max(most, rank->_maxFleetSize);
    return most;
}

void HoldFleet(Cuts& cuts, std::string& packed) {
    if (packed.empty() || packed == "?") return;
    std::vector<Ref<Fleet>> wingmen = Fleet::GetFleet(packed);
    const std::size_t before = cuts.Count();
    if (const auto most = static_cast<std::size_t>(MostWingmen()); wingmen.size() > most) {
        cuts.Note(fmt::format("wingmen {} (0 to {})", wingmen.size(), most));
        wingmen.resize(most);
    }
    for (std::size_t i = 0; i < wingmen.size(); ++i) {
        Fleet& wingman = *wingmen[i];
        const std::string where = fmt::format("wingman {}", i + 1);
        cuts.Hold(where + " hull", wingman.Hull, 0, SaveBounds::kMostWingmanPercent);
        cuts.Hold(where + " shields", wingman.Shields, 0, SaveBounds::kMostWingmanPercent);
        cuts.Hold(where + " ammunition", wingman.Ammo, 0.0, 1.0);
        cuts.Hold(where + " time away", wingman.awayFromPlayer, 0, toInt(SaveBounds::kMostPlayTime));
    }
    if (cuts.Count() != before) packed = Fleet::PackFleet(wingmen);
}

void HoldOwnStation(Cuts& cuts, OwnStationData& station) {
    const DataRow::Bounds coordinate = GalaxyBounds::kCoordinate;
    cuts.Hold("own station x", station._secX, coordinate.least, coordinate.most);
    cuts.Hold("own station y", station._secY, coordinate.least, coordinate.most);
    cuts.Hold("own station look", station._stationType, 0.0, 6.0);
    for (const StationSubsystem& subsystem : StationSubsystem::all) {
        cuts.Hold(fmt::format("own station level of {}", subsystem.icon), station.*subsystem.level, 0U,
                  subsystem.maxLevel);
    }
    HoldGoods(cuts, "own station storage", station.cargoType, station.cargoCount, station.SS_maxStorage(),
              station.cargoForSell, station.cargoInfoReserved);

    if (station._guards.size() > static_cast<std::size_t>(station.SS_maxGuards())) {
        cuts.Note(fmt::format("own station guards {} (0 to {})", station._guards.size(), station.SS_maxGuards()));
        station._guards.resize(station.SS_maxGuards());
        station._guardsExp.resize(station._guards.size());
        station._guardsDamage.resize(station._guards.size());
    }
    for (std::size_t i = 0; i < station._guards.size(); ++i) {
        const std::string where = fmt::format("own station guard {}", i + 1);
        if (station._guards[i]) HoldShip(cuts, where, *station._guards[i]);
        if (i < station._guardsExp.size()) {
            cuts.Hold(where + " experience", station._guardsExp[i], 0.0, SaveBounds::kMostRankPoints);
        }
        if (i < station._guardsDamage.size()) cuts.Hold(where + " hull", station._guardsDamage[i], 0.0, 1.0);
    }

    cuts.Hold("own station trade", station._tradeExp, 0.0, SaveBounds::kMostRankPoints);
    for (double& time : station._lastEventTime)
        cuts.Hold("own station event time", time, 0.0, SaveBounds::kMostPlayTime);
    // The next event is due a period after the last moment of play.
    for (double& time : station._lastNextEventTime) {
        cuts.Hold("own station event time", time, 0.0, SaveBounds::kMostPlayTime + StationRaids::eventPeriod);
    }
    const std::pair<std::uint32_t*, std::uint32_t> repairs[] = {
        {&station._repair_Bouxite, OwnStationData::_repair_Bouxite_default},
        {&station._repair_Coltan, OwnStationData::_repair_Coltan_default},
        {&station._repair_Uraninite, OwnStationData::_repair_Uraninite_default},
        {&station._repair_Bromellite, OwnStationData::_repair_Bromellite_default},
        {&station._repair_Lepidolite, OwnStationData::_repair_Lepidolite_default},
    };
    for (const auto& [needed, full] : repairs) cuts.Hold("own station repair", *needed, 0U, full);
}

void HoldMissions(Cuts& cuts, ProgressData& progress) {
    for (const Ref<MissionCard>& card : progress.missions) {
        if (!card) continue;
        cuts.Hold("mission reward", card->Reward, 0, INT32_MAX);
        cuts.HoldFinite("mission reputation", card->Reputation, 0);
        cuts.HoldFinite("mission distance", card->Distance, 0);
        cuts.Hold("mission goods", card->TargetGoodsCount, 0, SaveBounds::kMostMissionGoods);
        cuts.Hold("mission target's hull", card->TargetShipHull, 0.0, 1.0);
    }
    for (Voucher& voucher : progress.bounty) cuts.Hold("bounty", voucher.Bounty, 0, INT32_MAX);
}

}  // namespace

std::string SaveBounds::CutToBounds(Save& save) {
    Cuts cuts;
    constexpr double kMapEdge = GalaxyFrame::mapSize;
    cuts.Hold("map position x", save._player.secXf, 0.0, kMapEdge);
    cuts.Hold("map position y", save._player.secYf, 0.0, kMapEdge);

    ProgressData& progress = save._progress;
    cuts.Hold("play time", progress.timeSpentInGame, 0.0, kMostPlayTime);
    cuts.Hold("story step", progress.storyQuestID, MainStory::NotStarted, MainStory::StepCount);
    cuts.Hold("trade points", progress.tradeProgress, 0.0, kMostRankPoints);
    cuts.Hold("battle points", progress.battleProgress, 0.0, kMostRankPoints);
    cuts.Hold("discovery points", progress.discoveryProgress, 0.0, kMostRankPoints);
    for (StationProgressData& station : progress.stationProgress) {
        cuts.Hold("reputation", station.Reputation, 0.0, ProgressData::kHighestReputation);
    }
    for (SystemProgressData& system : progress.systemProgress) cuts.Hold("fine", system.Fine, 0.0, kMostFine);
    HoldMissions(cuts, progress);

    ExtraData& extra = save._extra;
    cuts.Hold("karma", extra.karma, -ExtraData::kKarmaLimit, ExtraData::kKarmaLimit);
    cuts.Hold("drunkenness", extra.drunk, 0, ExtraData::kDeadDrunk);
    for (int& count : extra.materials) cuts.Hold("craft material", count, 0, globalSettings::materialCountMax);
    cuts.Hold("wingmen's orders", extra.fleetMode, 0, 1);
    cuts.Hold("rating battles won", extra.arenaLVL, 0, kMostRatingBattles);
    // A time that no clock could have given is none: the slot shows that it was never written.
    if (!cuts.Hold("save time", extra.saveTime, 0.0, kLatestSaveTime)) extra.saveTime = 0;
    cuts.HoldName("last system", extra.lastVisitedSystem);
    HoldFleet(cuts, extra.Fleet);

    if (save._shipCurrent) HoldShip(cuts, "flown ship", *save._shipCurrent);
    for (std::size_t i = 0; i < save._ships.size(); ++i) {
        if (save._ships[i]) HoldShip(cuts, fmt::format("parked ship {}", i + 1), *save._ships[i]);
    }
    for (std::size_t i = 0; i < save._modulesStorage.Modules.size(); ++i) {
        if (Module* module = save._modulesStorage.Modules[i].get(); module && module->Type()) {
            HoldModule(cuts, fmt::format("stored module {}", i + 1), *module, false, std::nullopt);
        }
    }
    const std::optional<ShipLimits> flown = save._shipCurrent ? LimitsOf(*save._shipCurrent) : std::nullopt;
    CargoData& cargo = *save._cargo;
    // A ship of a model that is not known is replaced by the start ship, whose hold is the least that can be.
    const std::int64_t hold = flown ? flown->hold : ShipInfo::Create(globalSettings::startShip())->fullCargo();
    HoldGoods(cuts, "cargo", cargo.cargoType, cargo.cargoCount, hold);
    for (int& count : cargo.materialsCount) cuts.Hold("cargo material", count, 0, INT32_MAX);
    HoldOwnStation(cuts, save._ownStation);

    for (QuestSaveData& quest : save._quests.Quests) cuts.Hold("quest step", quest.step, -1, kMostQuestStep);
    return cuts.Joined();
}
