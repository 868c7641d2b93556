// A stock of goods that is kept, as the save stores it, as a list of keys and a list of counts in step.
// A ship's hold and the own station's storage are both kept so.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/goods/MarketSource.h"

namespace GoodsLists {

inline std::optional<std::size_t> IndexOf(const std::vector<std::string>& keys, std::string_view key) {
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return std::nullopt;
    return found - keys.begin();
}

/// Stops at the largest int, which no hold or storage comes near.
template <class Count>
int Total(const std::vector<Count>& counts) {
    const long long sum = std::accumulate(counts.begin(), counts.end(), 0LL);
    return static_cast<int>(std::clamp<long long>(sum, 0, INT32_MAX));
}

/// 0 for goods that are absent or null.
template <class Count>
int CountOf(const std::vector<std::string>& keys, const std::vector<Count>& counts, const GoodsType* goods) {
    const auto index = goods ? IndexOf(keys, goods->_typeName) : std::nullopt;
    return index ? static_cast<int>(counts.at(*index)) : 0;
}

/// A row for each entry whose key names known goods.
template <class Count>
std::vector<MarketSource> Listing(const std::vector<std::string>& keys, const std::vector<Count>& counts) {
    std::vector<MarketSource> rows;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int units = static_cast<int>(counts.at(i));
        if (const GoodsType* goods = GoodsType::getByName(keys[i])) {
            rows.push_back({.goods = goods, .count = units, .cargo = units});
        }
    }
    return rows;
}

/// Removes the entries without units from `counts` and from the lists that are in step with it.
template <class Count, class... Lists>
void DropEmpty(std::vector<Count>& counts, Lists&... others) {
    for (auto i = std::ssize(counts) - 1; i >= 0; --i) {
        if (counts[i] >= 1) continue;
        counts.erase(counts.begin() + i);
        (others.erase(others.begin() + i), ...);
    }
}

}  // namespace GoodsLists
