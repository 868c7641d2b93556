/*
 * Keeps the stored modules of the live save, sells them and moves them between stations for a fee.
 * Modules and Station are parallel lists, and one index names an entry in both. Tidy should run
 * before indices are handed out, since it evens the lists out and may shift entries. A move is
 * first priced by QuoteTransfer, and Transfer then charges that quote.
 */
#include "rules/outfitting/ModuleStorage.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Numbers.h"
#include "rules/common/Game.h"
#include "rules/galaxy/DBs.h"
#include "rules/modules/Module.h"
#include "rules/outfitting/SlotFitting.h"
#include "rules/save/Save.h"

namespace {

constexpr const char* kUnknownStation = "none";
/// These stand in for stations that the galaxy no longer has.
constexpr const char* kDefaultOrigin = "Frontier Lab";
constexpr const char* kDefaultDestination = "Cooper City";
constexpr int kHandlingFee = 500;

struct StationPlace {
    double x, y;
};

std::optional<StationPlace> PlaceOfStation(const std::string& name, const char* standIn) {
    const OwnStationData& own = Game::save->_ownStation;
    if (!name.empty() && name == own._stationName) return StationPlace{own._secX, own._secY};
    for (const StationDBItem* station : {DBs::GetStation(name), DBs::GetStation(standIn)}) {
        if (station && station->systemObject) return StationPlace{station->systemObject->x, station->systemObject->y};
    }
    return std::nullopt;
}

double FreightRate(double distance) {
    if (distance > 1000) return 0.043;
    return distance > 200 ? 0.053 : 0.1;
}

}  // namespace

void ModuleStorage::Tidy() {
    ModulesData& storage = Game::save->_modulesStorage;
    // Missing stations are filled with the default origin, and surplus ones are cut off.
    storage.Station.resize(storage.Modules.size(), kDefaultOrigin);
    // Runs backwards, so that a removal does not shift entries still to be checked.
    for (int index = static_cast<int>(storage.Modules.size()) - 1; index >= 0; --index) {
        if (!storage.Modules[index] || !storage.Modules[index]->Type()) storage.RemoveAt(index);
    }
}

Module& ModuleStorage::At(int index) {
    return *Game::save->_modulesStorage.Modules.at(index);
}

const std::string& ModuleStorage::StationOf(int index) {
    return Game::save->_modulesStorage.Station.at(index);
}

bool ModuleStorage::IsAt(int index, const std::string& station) {
    return StationOf(index) == station || StationOf(index) == kUnknownStation;
}

void ModuleStorage::SellModule(int index) {
    // The price is read before RemoveAt, while the index still names this module. The cast drops
    // any fraction of a credit.
    Game::save->_cargo->AddCredits(static_cast<std::int64_t>(SaleValue(At(index))));
    Game::save->_modulesStorage.RemoveAt(index);
}

int ModuleStorage::TransferFee(int mass, double distance) {
    // The whole distance is charged at one rate. Mass 16 over 100 light years gives 0.1 * 100 * 4
    // = 40, and the handling fee makes it 540. Freight of 500 or more gets no handling fee.
    const int freight = toInt(FreightRate(distance) * distance * std::sqrt(mass));
    return freight < kHandlingFee ? freight + kHandlingFee : freight;
}

std::optional<TransferQuote> ModuleStorage::QuoteTransfer(int index, const std::string& destination) {
    const auto from = PlaceOfStation(StationOf(index), kDefaultOrigin);
    const auto to = PlaceOfStation(destination, kDefaultDestination);
    if (!from || !to) return std::nullopt;

    const double apart = std::hypot(to->x - from->x, to->y - from->y);
    // Ends at the same coordinates are quoted as one light year apart.
    const double distance = apart == 0 ? 1 : apart;
    const int mass = toInt(At(index).Type()->mass);
    return TransferQuote{mass, distance, TransferFee(mass, distance)};
}

// The quote must be for this same index and destination, because the fee is not worked out again
// here.
bool ModuleStorage::Transfer(int index, const std::string& destination, const TransferQuote& quote) {
    CargoData& purse = *Game::save->_cargo;
    if (std::int64_t{purse.balance} <= quote.fee) return false;
    Game::save->_modulesStorage.Station.at(index) = destination;
    purse.Pay(quote.fee);
    return true;
}
