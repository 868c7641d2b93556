/*
 * Moves exploration data from held to sold. GetDataId finds or adds a held entry, GetData lists
 * from the front what one sale takes, and DropData shifts that many front entries into Visited.
 * FreshData and FreshDataValue are matched by index alone, so what changes the length of one has
 * to bring the other along.
 */
#include "rules/save/ScanData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/Fields.h"
#include "rules/common/lang.h"
#include "rules/galaxy/GalaxyMap.h"

namespace {

// One sale ends with the entry that takes it past either of these.
constexpr std::uint32_t kMostCreditsInSale = 10'000'000;
constexpr int kMostPricedSystemsInSale = 100;

auto FindSystem(std::vector<VisitedStarSystem>& systems, std::uint32_t systemId) {
    return std::ranges::find(systems, systemId, &VisitedStarSystem::systemId);
}

// A star that its sector's list lacks still gets a label: sector 12, 34 and star 5 end in "12x34:
// 5".
std::string SystemName(std::uint32_t systemId) {
    const SystemInfo place = GalaxyFrame::GetStarInfoById(systemId);
    for (const MarkerInfo& star : GalaxyMap::GetStars(static_cast<int>(place.secX), static_cast<int>(place.secY))) {
        if (star.starId == static_cast<int>(place.planetId)) return star.Name;
    }
    return fmt::format("{} {}x{}: {}", text("UnknownSystem"), place.secX, place.secY, place.planetId);
}

}  // namespace

int ScanData::GetDataId(std::uint32_t systemId) {
    const int index = static_cast<int>(FindSystem(FreshData, systemId) - FreshData.begin());
    // The search gives the end when the system is not held, which is also the index that push_back
    // then fills.
    if (index == std::ssize(FreshData)) {
        const auto sold = FindSystem(Visited, systemId);
        FreshData.push_back(sold == Visited.end() ? VisitedStarSystem{systemId} : *sold);
        FreshDataValue.resize(FreshData.size());
    }
    return index;
}

std::vector<ScanSource> ScanData::GetData() const {
    std::vector<ScanSource> rows;
    std::uint32_t total = 0;
    int priced = 0;
    for (std::size_t i = 0; i < FreshData.size(); ++i) {
        const std::uint32_t value = i < FreshDataValue.size() ? FreshDataValue[i] : 0;
        rows.push_back({SystemName(FreshData[i].systemId), static_cast<int>(value)});
        total += value;
        if (value > 0) ++priced;
        // Both tests are strict: a total of exactly 10,000,000 goes on, and so does the 100th
        // priced entry, while the 101st is the last. Entries worth nothing are listed without
        // counting as priced.
        if (total > kMostCreditsInSale || priced > kMostPricedSystemsInSale) break;
    }
    return rows;
}

void ScanData::DropData(int count) {
    count = std::clamp(count, 0, static_cast<int>(FreshData.size()));
    for (int i = 0; i < count; ++i) {
        const auto soldBefore = FindSystem(Visited, FreshData[i].systemId);
        (soldBefore == Visited.end() ? Visited.emplace_back() : *soldBefore) = FreshData[i];
    }
    // Evens out the lengths first, since erasing count values from a shorter list would run past
    // its end.
    FreshDataValue.resize(FreshData.size());
    FreshData.erase(FreshData.begin(), FreshData.begin() + count);
    FreshDataValue.erase(FreshDataValue.begin(), FreshDataValue.begin() + count);
}

void ScanData::writeExternal(engine::ByteArray& out) const {
    engine::FieldWriter{out}(Visited, FreshData, FreshDataValue);
}

void ScanData::readExternal(engine::ByteArray& in) {
    engine::FieldReader{in}(Visited, FreshData, FreshDataValue);
    FreshDataValue.resize(FreshData.size());
}

void VisitedStarSystem::writeExternal(engine::ByteArray& out) const {
    engine::FieldWriter{out}(systemId, discovered, scanned);
}

void VisitedStarSystem::readExternal(engine::ByteArray& in) {
    engine::FieldReader{in}(systemId, discovered, scanned);
}
