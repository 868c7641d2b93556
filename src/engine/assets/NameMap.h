// Things kept by name, in ascending order.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The transparent std::less<> lets find and lower_bound take a string_view without building a
// std::string.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

template <class T>
std::vector<std::string> namesBeginning(const NameMap<T>& map, std::string_view prefix) {
    std::vector<std::string> names;
    // Sorted order keeps names with one prefix adjacent; an empty prefix matches them all.
    for (auto entry = map.lower_bound(prefix); entry != map.end() && entry->first.starts_with(prefix); ++entry) {
        names.push_back(entry->first);
    }
    return names;
}

}  // namespace engine
