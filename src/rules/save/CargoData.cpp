/*
 * Keeps a purse and a hold, and stores both in a save. Goods are rows across two lists, a key and
 * its count at the same index, so any change has to touch both.
 */
#include "rules/save/CargoData.h"

#include <algorithm>

#include "engine/storage/Fields.h"
#include "rules/goods/GoodsLists.h"
#include "rules/ships/ShipInfo.h"

void CargoData::AddCredits(std::int64_t credits) {
    const std::int64_t held = balance;
    // The sum is clamped in 64 bits: with 20,000 held, -25,000 becomes -20,000 and leaves 0.
    balance = static_cast<std::uint32_t>(held + std::clamp<std::int64_t>(credits, -held, UINT32_MAX - held));
}

bool CargoData::Pay(std::int64_t price) {
    if (price > balance) return false;
    AddCredits(-price);
    return true;
}

int CargoData::cargoTotal() const {
    return GoodsLists::Total(cargoCount);
}

int CargoData::GetCargoTypeCount(const GoodsType* goods) const {
    return GoodsLists::CountOf(cargoType, cargoCount, goods);
}

std::vector<MarketSource> CargoData::GetCargoList() const {
    return GoodsLists::Listing(cargoType, cargoCount);
}

void CargoData::AddCargoByName(std::string_view key, int count) {
    const auto row = GoodsLists::IndexOf(cargoType, key);
    // Taking out goods that are not held ends here, so no row starts with a negative count.
    if (count == 0 || (!row && count < 0)) return;
    if (row) {
        // Taking 8 from 5 leaves -3 for the moment, and `DropEmpty` then removes the row.
        cargoCount.at(*row) =
            static_cast<int>(std::min<std::int64_t>(std::int64_t{cargoCount.at(*row)} + count, INT32_MAX));
        GoodsLists::DropEmpty(cargoCount, cargoType);
    } else {
        cargoType.emplace_back(key);
        cargoCount.push_back(count);
    }
    if (ShipInfo::player) ShipInfo::player->recalc();
}

void CargoData::writeExternal(engine::ByteArray& out) const {
    engine::FieldWriter{out}(balance, cargoType, cargoCount, materials, materialsCount);
}

void CargoData::readExternal(engine::ByteArray& in) {
    // The fields must come in the order in which `writeExternal` puts them.
    engine::FieldReader{in}(balance, cargoType, cargoCount, materials, materialsCount);
    // Rows without units, or of goods that no goods is called, are dropped and named with the save's bounds.
    cargoCount.resize(cargoType.size());
}
