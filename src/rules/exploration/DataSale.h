// The sale of exploration data at a station.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/common/Reward.h"
#include "rules/save/ScanData.h"

/// What one sale takes from the live save and what it pays. It holds until the save's scan data changes.
struct DataSale {
    /// The oldest unsold entries, worthless ones included, at their prices without the bonus.
    std::vector<ScanSource> data;
    double bonus = 0;  ///< Of the explorer's rank, as a fraction.
    std::uint32_t profit = 0;

    static DataSale Quote();
    /// Pays credits, exploration progress and reputation, and marks the entries as sold.
    Reward Conclude(const std::string& station) const;
};
