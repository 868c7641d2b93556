/*
 * Holds the station's saved state and the rules that can be worked out from it alone. Constant
 * tables drive most of it: subsystem levels index a row of benefits, and the repair minerals are
 * reached through member pointers, so one loop serves saving, repairing and checking. Parallel
 * lists describe guards and cargo, and AlignLists brings them back into step after construction,
 * loading and changes to the storage. One field sequence serves both reading and writing.
 */
#include "rules/ownstation/OwnStationData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Fields.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"
#include "rules/goods/GoodsLists.h"
#include "rules/save/Save.h"

namespace {

using Station = OwnStationData;

struct StartSystem {
    double drawBelow;
    const char* name;
};

/// What each level of a subsystem gives.
struct Level {
    int storage, warpYears, guards, tradeYears, tradeBonusPercent;
    const char* shopGrade;
};

// Ties a goods key to the station field that counts the units still needed. The full need is the
// ceiling for damage.
struct RepairMineral {
    const char* key;
    std::uint32_t Station::*needed;
    std::uint32_t fullNeed;
};

// clang-format off
constexpr StartSystem kStartSystems[] = {
    {0.2, "212 Puppis"},
    {0.4, "HR 244"},
    {0.6, "GD 219"},
    {0.7, "Wolf 1462"},
    {1,   "LHS 3182"},
};

// The index is the level. Guards stop at level 3, the highest that their control centre can be
// upgraded to, so the rows above hold 0.
constexpr Level kLevels[] = {
    // storage  warp  guards  trade  bonus  shop
    {  200,     11,   0,      0,     0,     "-"},
    {  400,     15,   1,      10,    0,     "*"},
    {  800,     19,   2,      12,    2,     "**"},
    {  1600,    23,   3,      14,    4,     "***"},
    {  3200,    27,   0,      16,    5,     "****"},
    {  6400,    31,   0,      18,    6,     "*****"},
    {  12800,   35,   0,      20,    7,     "******"},
};

constexpr RepairMineral kBouxite   {"Bouxite",    &Station::_repair_Bouxite,    Station::_repair_Bouxite_default};
constexpr RepairMineral kColtan    {"Coltan",     &Station::_repair_Coltan,     Station::_repair_Coltan_default};
constexpr RepairMineral kUraninite {"Uraninite",  &Station::_repair_Uraninite,  Station::_repair_Uraninite_default};
constexpr RepairMineral kBromellite{"Bromellite", &Station::_repair_Bromellite, Station::_repair_Bromellite_default};
constexpr RepairMineral kLepidolite{"Lepidolite", &Station::_repair_Lepidolite, Station::_repair_Lepidolite_default};
// clang-format on

constexpr std::array kStoredOrder{kBouxite, kColtan, kUraninite, kBromellite, kLepidolite};
// Differs from the stored order in the places of Bromellite and Uraninite. The two must stay
// apart: the stored order is the order of the fields in a save, and changing it would load counts
// into the wrong minerals.
constexpr std::array kShownOrder{kBouxite, kColtan, kBromellite, kUraninite, kLepidolite};

// A level beyond the table, such as 7 from a loaded save, counts as level 0 and does not read past
// the end.
const Level& AtLevel(std::uint32_t level) {
    return kLevels[level < std::size(kLevels) ? level : 0];
}

const char* DrawStartSystem() {
    const double draw = unseededRandom();
    return std::ranges::find_if(kStartSystems, [&](const StartSystem& start) { return draw < start.drawBelow; })->name;
}

// Shifting a 32-bit value by 32 or more is undefined, so such a bit maps to an empty mask: setting
// it does nothing and reading it gives false.
std::uint32_t MessageBit(unsigned bit) {
    return bit < 32 ? 1U << bit : 0;
}

// The order of these calls is the save format, for the writer and the reader alike. Moving, adding
// or removing a field here changes how existing saves are read.
void Fields(auto&& io, auto& s) {
    io(s._systemName, s._stationName, s._secX, s._secY, s._stationType, s._planetID, s._distanceFromStar);
    io(s._progressMessages, s._guards, s._guardsExp, s._guardsDamage);
    io(s.cargoType, s.cargoCount, s.cargoForSell, s.cargoInfoReserved, s.materials);
    io(s._level_modulesStore, s._level_traders, s._level_storage, s._level_warpJump, s._level_guardsControlCenter);
    io(s._level_bar, s._level_repairStation, s._level_shipsShop, s._level_reserved);
    for (const RepairMineral& mineral : kStoredOrder) io(s.*mineral.needed);
    io(s._repair_reserved, s._lastTimeTradeUpdate, s._tradeExp);
    io.fixed(s._lastEventTime, s._lastNextEventTime, s._eventInProcess, s._eventParam);
}

}  // namespace

OwnStationData::OwnStationData()
    : _systemName(DrawStartSystem()),
      _stationName(textOr("OwnStationDefaultName", "My Space Station")),
      _stationType(std::floor(unseededRandom() * 6.9)) {
    // Gives the event lists their ten zeroed slots, which the raid schedule indexes without
    // checking.
    AlignLists();
}

void OwnStationData::MsgStateSet(unsigned bit) {
    _progressMessages |= MessageBit(bit);
}

bool OwnStationData::MsgStateGet(unsigned bit) const {
    return (_progressMessages & MessageBit(bit)) != 0;
}

// Storage

int OwnStationData::cargoTotal() const {
    return GoodsLists::Total(cargoCount);
}

int OwnStationData::GetCargoTypeCount(const GoodsType* goods) const {
    return GoodsLists::CountOf(cargoType, cargoCount, goods);
}

std::vector<MarketSource> OwnStationData::GetCargoList() const {
    return GoodsLists::Listing(cargoType, cargoCount);
}

int OwnStationData::AddCargoByName(std::string_view key, int delta) {
    const auto entry = GoodsLists::IndexOf(cargoType, key);
    const std::int64_t stored = entry ? cargoCount.at(*entry) : 0;
    // Computed in 64 bits and floored at 0, so a storage that is over its capacity accepts nothing
    // but can still be emptied, and the clamp's bounds stay in order.
    const std::int64_t room = std::max<std::int64_t>(std::int64_t{SS_maxStorage()} - cargoTotal(), 0);
    // With a capacity of 200, a total of 190 and 30 units of these goods, +25 becomes +10 and -50
    // becomes -30.
    const std::int64_t change = std::clamp<std::int64_t>(delta, -stored, room);
    // Leaving here also prevents an empty entry for new goods that do not fit.
    if (change == 0) return 0;

    if (!entry) {
        cargoType.emplace_back(key);
        cargoCount.push_back(0);
    }
    (entry ? cargoCount[*entry] : cargoCount.back()) = static_cast<std::uint32_t>(stored + change);
    // Extends the remaining lists for a new entry, with 0 in the sale mark, so new goods are not
    // offered until the player marks them. An entry that has run out is dropped, so indices held
    // from before the call may no longer fit.
    AlignLists();
    return static_cast<int>(change);
}

void OwnStationData::ClearStorage() {
    // Clearing the kinds is enough, as AlignLists cuts the other lists to the same length.
    cargoType.clear();
    AlignLists();
}

// Subsystems

int OwnStationData::SS_maxStorage_calc(std::uint32_t level) {
    return AtLevel(level).storage;
}

int OwnStationData::SS_warpJumpDistance() const {
    return AtLevel(_level_warpJump).warpYears;
}

int OwnStationData::SS_maxGuards() const {
    return AtLevel(_level_guardsControlCenter).guards;
}

std::string OwnStationData::SS_moduleShop() const {
    return AtLevel(_level_modulesStore).shopGrade;
}

int OwnStationData::SS_tradersMaxDistance() const {
    return AtLevel(_level_traders).tradeYears;
}

int OwnStationData::SS_tradersPricesBonusPercent() const {
    return AtLevel(_level_traders).tradeBonusPercent;
}

// Repair

bool OwnStationData::isRepaired() const {
    return _repair_reserved == 0 && std::ranges::all_of(kStoredOrder, [this](const RepairMineral& mineral) {
               return this->*mineral.needed == 0;
           });
}

void OwnStationData::Repair() {
    CargoData& hold = *Game::save->_cargo;
    for (const RepairMineral& mineral : kShownOrder) {
        const GoodsType* goods = GoodsType::getByName(mineral.key);
        // The lesser of the two keeps the unsigned need from wrapping below 0. With 150 units in
        // the hold against a need of 200, all 150 are used and 50 remain for a later visit.
        const auto taken = std::min<std::uint32_t>(hold.GetCargoTypeCount(goods), this->*mineral.needed);
        hold.AddCargo(goods, -static_cast<int>(taken));
        this->*mineral.needed -= taken;
    }
}

std::vector<OwnStationData::RepairRow> OwnStationData::GetRepairState() const {
    std::vector<RepairRow> rows;
    for (const RepairMineral& mineral : kShownOrder) {
        const GoodsType* goods = GoodsType::getByName(mineral.key);
        rows.push_back({goods->Name(), std::to_string(this->*mineral.needed),
                        std::to_string(Game::save->_cargo->GetCargoTypeCount(goods))});
    }
    return rows;
}

void OwnStationData::AddDamage(double fraction) {
    const RepairMineral mineral = Rndm::pick(kStoredOrder);
    std::uint32_t& needed = this->*mineral.needed;
    // At least one unit is added, and the need never exceeds a full repair. At a fraction of 0.05,
    // Uraninite's 10 would give 0.5 and is raised to 1, while a Bouxite need of 195 would reach
    // 205 and is held at 200.
    needed = std::min(toUint(needed + std::max(1.0, mineral.fullNeed * fraction)), mineral.fullNeed);
}

// The stored form

/// Restores the lengths by which the rules index, which a list stored as another type would break.
void OwnStationData::AlignLists() {
    for (auto* list : {&_lastEventTime, &_lastNextEventTime}) list->resize(kEventSlots);
    for (auto* list : {&_eventInProcess, &_eventParam}) list->resize(kEventSlots);

    // Guards without a stored value count as inexperienced and intact.
    _guardsExp.resize(_guards.size(), 0);
    _guardsDamage.resize(_guards.size(), 1);
    // Runs backwards so that erasing an entry does not shift those still to be visited. A null
    // guard goes together with its experience and health, or the later guards would take over the
    // wrong values.
    for (auto i = std::ssize(_guards) - 1; i >= 0; --i) {
        if (_guards[i]) continue;
        _guards.erase(_guards.begin() + i);
        for (auto* list : {&_guardsExp, &_guardsDamage}) list->erase(list->begin() + i);
    }

    // The list of kinds sets the length. A kind without a count gets 0 units here and is then
    // treated as empty.
    for (auto* list : {&cargoCount, &cargoForSell, &cargoInfoReserved}) list->resize(cargoType.size());
    GoodsLists::DropEmpty(cargoCount, cargoType, cargoForSell, cargoInfoReserved);
}

void OwnStationData::writeExternal(engine::ByteArray& out) const {
    Fields(engine::FieldWriter(out), *this);
}

void OwnStationData::readExternal(engine::ByteArray& in) {
    Fields(engine::FieldReader(in), *this);
    // Stored lists can differ in length, so they are aligned before any rule uses a shared index.
    AlignLists();
}
