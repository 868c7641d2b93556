#pragma once

#include <vector>

#include "rules/career/FactionType.h"

/// The player's standing with one faction: the sum of the reputation at its stations.
struct FactionStatus {
    const FactionType* faction = nullptr;
    double faction_reputation = 0;

    const FactionLevel* factionLevel() const;
};

/// Works out standings from the live save.
class FactionInfo {
public:
    /// All five, in the order of `FactionType::enum_`.
    static std::vector<FactionStatus> GetStatus();
    static FactionStatus GetStatus(const FactionType* faction);
};
