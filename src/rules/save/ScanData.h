// What the player has explored: the systems whose data is sold, and the data still held with what it is worth.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/galaxy/GalaxyFrame.h"

namespace engine {
class ByteArray;
}

struct VisitedStarSystem {
    std::uint32_t systemId = 0;    ///< The star's global id.
    std::uint32_t discovered = 0;  ///< Bit i is the system's object i; only the first 32 have one.
    std::uint32_t scanned = 0;

    static constexpr std::uint32_t GetSystemID(std::uint32_t x, std::uint32_t y, std::uint32_t starIndex) {
        return GalaxyFrame::GetStarGlobalId(x, y, starIndex);
    }

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};

/// One row of the list of exploration data for sale.
struct ScanSource {
    std::string name;
    int price = 0;
};

struct ScanData {
    std::vector<VisitedStarSystem> Visited;     ///< Sold.
    std::vector<VisitedStarSystem> FreshData;   ///< Entered and not sold since.
    std::vector<std::uint32_t> FreshDataValue;  ///< Credits, in step with `FreshData`.

    /// The system's index in `FreshData`. A new entry is worth nothing and starts from what was sold before, so
    /// that nothing is paid for twice.
    int GetDataId(std::uint32_t systemId);
    /// What one sale takes: the oldest entries, up to the one that passes the limit. Naming them reseeds `Rndm`.
    std::vector<ScanSource> GetData() const;
    /// Marks the first `count` entries as sold.
    void DropData(int count = 0);

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};
