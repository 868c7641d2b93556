// A ship's hold and purse. The player's ship uses the save's own record, so both stay with the pilot across ships.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "rules/goods/MarketSource.h"

namespace engine {
class ByteArray;
}

class CargoData : public RefCounted {
public:
    static constexpr std::uint32_t kStartBalance = 20'000;

    /// The one way to change the balance by a sum, of either sign: it stops at 0 and at 4,294,967,295.
    void AddCredits(std::int64_t credits);
    /// Takes the price and returns true, or leaves the balance alone when it does not cover it.
    bool Pay(std::int64_t price);

    int cargoTotal() const;
    int GetCargoTypeCount(const GoodsType* goods) const;
    std::vector<MarketSource> GetCargoList() const;
    /// Adds or, with a negative count, takes out at most what is there. The caller minds the capacity.
    /// The player ship's statistics are recomputed, whoever's hold this is.
    void AddCargoByName(std::string_view key, int count);
    void AddCargo(const GoodsType* goods, int count) { AddCargoByName(goods->_typeName, count); }

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);

    std::uint32_t balance = kStartBalance;
    std::vector<std::string> cargoType;  ///< Goods keys, each at most once.
    std::vector<int> cargoCount;         ///< In step with `cargoType`; never below 1.
    std::vector<std::string> materials;  ///< These two are stored and otherwise unused.
    std::vector<int> materialsCount;
};
