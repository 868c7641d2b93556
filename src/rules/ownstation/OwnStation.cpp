/*
 * Carries out the player's orders to the station record that the live save holds. Goods move
 * between the storage and the hold in two steps: the storage's own clamped change comes first, and
 * the hold is then altered by the amount it returned, so no units appear or vanish. Repair and
 * warp work against each other: outside debug mode a warp adds damage, and a damaged station
 * refuses to warp. Changes are announced on the event bus.
 */
#include "rules/ownstation/OwnStation.h"

#include <algorithm>

#include "rules/common/Events.h"
#include "rules/common/Main.h"
#include "rules/common/Speech.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/ownstation/TradeRoutes.h"

namespace {

constexpr double kWarpDamage = 0.05;
constexpr int kBriefingSeconds = 20;

void BriefOnce(unsigned message, const char* key) {
    if (OwnStation().MsgStateGet(message)) return;
    OwnStation().MsgStateSet(message);
    Speech::AssistantSays(text(key), kBriefingSeconds);
}

bool HasStationOrGate(const std::string& system) {
    const auto endsHere = [&](const GatesInfo& pair) { return pair.station1 == system || pair.station2 == system; };
    return !DBs::GetStations(system).empty() || std::ranges::any_of(Game::save->_extra2.GatesData, endsHere);
}

}  // namespace

void LocateOwnStation() {
    OwnStationData& station = OwnStation();
    const RealStar* star = DBs::GetSystem(station._systemName);
    // Both coordinates at 0 mean "not looked up yet", so a position set by a warp is kept. An
    // unknown system leaves them at 0 for a later call.
    if (star && station._secX == 0 && station._secY == 0) {
        station._secX = star->x;
        station._secY = star->y;
    }
}

bool PlayerIsAtOwnStation() {
    const GalaxyMap* map = GalaxyMap::_instance;
    return map && map->PointCurrent && map->PointCurrent->name == OwnStation()._systemName;
}

namespace StationOrders {

void ExplainRepairOnce() {
    if (!OwnStation().isRepaired()) BriefOnce(OwnStationData::msg_NeedToFixNewStation, "OwnStationNeedRepair");
}

void Repair() {
    OwnStationData& station = OwnStation();
    // Read before the repair, since afterwards the two cases look alike. Without it, repeating the
    // order on an intact station would check the trade routes again.
    const bool wasDamaged = !station.isRepaired();
    station.Repair();
    if (!station.isRepaired()) return;
    BriefOnce(OwnStationData::msg_FixedFirstTime, "OwnStationRepairedFirsTime");
    if (wasDamaged) TradeRoutes::CheckTradeRoutes();
}

int MostToDeposit(std::string_view goods) {
    // With a capacity of 200, 180 units stored and 50 in the hold, the room is 20 and so is the
    // result. The floor of 0 also keeps the clamp in Deposit valid.
    const int room = std::max(OwnStation().SS_maxStorage() - OwnStation().cargoTotal(), 0);
    return std::min(Game::save->_cargo->GetCargoTypeCount(GoodsType::getByName(goods)), room);
}

void Deposit(std::string_view goods, int units) {
    const int moved = OwnStation().AddCargoByName(goods, std::clamp(units, 0, MostToDeposit(goods)));
    if (moved > 0) Game::save->_cargo->AddCargoByName(goods, -moved);
    bus.emit(Events::OWNSTATION_UPDATE_CARGO);
}

int Take(std::string_view goods, int holdCapacity) {
    CargoData& hold = *Game::save->_cargo;
    // A negative change takes goods out, and the storage limits it to what is there. With 30 units
    // free in the hold and 50 stored, -30 is asked for and 30 are moved.
    const int moved = -OwnStation().AddCargoByName(goods, -std::max(holdCapacity - hold.cargoTotal(), 0));
    if (moved > 0) hold.AddCargoByName(goods, moved);
    return moved;
}

void ThrowAway(std::string_view goods) {
    // No kind has more units than the total, so the clamp turns this into exactly the units of
    // this kind.
    OwnStation().AddCargoByName(goods, -OwnStation().cargoTotal());
}

void ToggleForSale(int entry) {
    std::vector<std::uint32_t>& marks = OwnStation().cargoForSell;
    if (entry < 0 || entry >= std::ssize(marks)) return;
    marks[entry] = marks[entry] == 0 ? 1 : 0;
    bus.emit(Events::OWNSTATION_UPDATE_TRADEROUTES);
}

double GetNextJump() {
    const GalaxyMap* map = GalaxyMap::_instance;
    if (!map || !map->PointSelected || !map->PointCurrent) return 0;
    return map->PointCurrent->DistanceTo(*map->PointSelected) * GalaxyFrame::yearsInPixel;
}

WarpResult Warp() {
    OwnStationData& station = OwnStation();
    if (!station.isRepaired()) return WarpResult::Damaged;
    const double years = GetNextJump();
    if (years == 0) return WarpResult::NoTarget;
    if (years > station.SS_warpJumpDistance()) return WarpResult::TooFar;
    // The map and its selection are known to exist here, because GetNextJump returns 0 without
    // them.
    const RoutePoint& target = *GalaxyMap::_instance->PointSelected;
    if (target.name == station._systemName) return WarpResult::AlreadyThere;
    if (HasStationOrGate(target.name)) return WarpResult::Occupied;

    station._systemName = target.name;
    station._secX = GalaxyFrame::pixelToYearX(target.secXf);
    station._secY = GalaxyFrame::pixelToYearY(target.secYf);
    bus.emit(Events::REDRAW_GALAXYMAP);
    if (!Main::isDebug) station.AddDamage(kWarpDamage);
    return WarpResult::Done;
}

bool ChangeLook(int look) {
    CargoData& purse = *Game::save->_cargo;
    if (purse.balance <= kLookPrice) return false;
    purse.Pay(kLookPrice);
    OwnStation()._stationType = look;
    return true;
}

}  // namespace StationOrders
