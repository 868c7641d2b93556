/*
 * Keeps the parked ships in the save's list, each tagged with its station's name, and settles the
 * money for selling or moving them. Parking and swapping change that list and the current ship,
 * while a transfer only pays and rewrites the tag. Offers are worked out separately, so the fee
 * handed to a transfer is charged as given.
 */
#include "rules/station/Garage.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/core/Numbers.h"
#include "rules/galaxy/DBs.h"
#include "rules/modules/Module.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/save/Achievements.h"
#include "rules/ships/ShipPurposeType.h"
#include "rules/ships/ShipType.h"
#include "rules/ships/ShipValue.h"

namespace Garage {
namespace {

constexpr int kCollectionInGarage = 7;
/// Added to any fee below it.
constexpr int kSmallFeeSurcharge = 1000;

/// Light years from Sol.
struct Place {
    double x, y;
};

std::optional<Place> PlaceOf(std::string_view station) {
    if (station == OwnStation()._stationName) {
        // The own station is placed before its coordinates are read.
        LocateOwnStation();
        return Place{OwnStation()._secX, OwnStation()._secY};
    }
    const StationDBItem* entry = DBs::GetStation(station);
    if (!entry || !entry->systemObject) return std::nullopt;
    return Place{entry->systemObject->x, entry->systemObject->y};
}

/// Credits for each light year and each unit of the root of the ship's price.
double FreightRate(double lightYears) {
    // The rate of the band covers the whole distance, not just the part beyond the limit. Exactly
    // 200 light years still pay 0.1, and exactly 1000 pay 0.053.
    if (lightYears > 1000) return 0.043;
    return lightYears > 200 ? 0.053 : 0.1;
}

// Only cargo racks count; empty slots and other modules add nothing.
int CapacityOf(const ShipData& ship) {
    int capacity = 0;
    for (const Module* module : ship.Modules) {
        if (const auto* rack = module ? module->as<CargoRack>() : nullptr) capacity += rack->capacity;
    }
    return capacity;
}

}  // namespace

void Park(Ref<ShipData> ship, const std::string& station) {
    ship->Station = station;
    Game::save->_ships.push_back(std::move(ship));
}

void NoteCollection() {
    if (std::ssize(Game::save->_ships) >= kCollectionInGarage) Game::CloudAchives->Unlock(Achievement::Collector);
}

SwapResult Swap(const Ref<ShipData>& parked, Ref<ShipData> flown, const std::string& station) {
    Save& save = *Game::save;
    if (parked->Station != station) return SwapResult::ParkedElsewhere;
    // The cargo stays in the save's one hold when ships change, so the parked ship's racks must
    // take all of it.
    if (CapacityOf(*parked) < save._cargo->cargoTotal()) return SwapResult::TooMuchCargo;
    save._shipCurrent = parked;
    // The save's own reference is compared, not `parked`, which may refer to an entry of this list
    // and would change as the entries shift. It also keeps the ship alive once its entry is gone.
    std::erase(save._ships, save._shipCurrent);
    Park(std::move(flown), station);
    return SwapResult::Swapped;
}

bool Sell(const Ref<ShipData>& parked) {
    // Valued before the removal, so a ship whose model cannot be priced stays in the list. Selling
    // the same ship again finds no entry and pays nothing.
    const auto value = CalcCurrShipDataCost(parked);
    // A copy, since `parked` may be the very entry that goes.
    if (!value || std::erase(Game::save->_ships, Ref(parked)) == 0) return false;
    Game::save->_cargo->AddCredits(value->cost);
    return true;
}

std::string Whereabouts(const ShipData& parked) {
    const bool atOwnStation = parked.Station == OwnStation()._stationName;
    const StationDBItem* entry = DBs::GetStation(parked.Station);
    if (!atOwnStation && !entry) return parked.Station;
    return fmt::format("{} ({})", parked.Station, atOwnStation ? OwnStation()._systemName : entry->system);
}

int TransferFee(const ShipType& model, double lightYears) {
    // For a model price of 1,000,000, whose root is 1000, a trip of 100 light years costs 0.1 *
    // 100 * 1000 = 10,000. One of 5 light years comes to 500 and is raised to 1500.
    int fee = toInt(FreightRate(lightYears) * lightYears * std::sqrt(model.baseCost));
    if (fee < kSmallFeeSurcharge) fee += kSmallFeeSurcharge;
    // The purpose's factor comes last, so it scales the surcharge as well.
    return toInt(fee * model.shipPurpose->transferFeeFactor);
}

TransferOffer OfferTransfer(const ShipType& model, std::string_view from, std::string_view to) {
    const auto start = PlaceOf(from), end = PlaceOf(to);
    const double distance = start && end ? std::hypot(end->x - start->x, end->y - start->y) : 0;
    // A distance of zero also arises between stations of one system or within one station;
    // counting it as 1 keeps the freight part of the fee above zero.
    const double lightYears = distance == 0 ? 1 : distance;
    return {lightYears, TransferFee(model, lightYears)};
}

bool Transfer(ShipData& parked, const std::string& station, int fee) {
    CargoData& purse = *Game::save->_cargo;
    if (purse.balance <= std::int64_t{fee}) return false;
    purse.Pay(fee);
    parked.Station = station;
    return true;
}

}  // namespace Garage
