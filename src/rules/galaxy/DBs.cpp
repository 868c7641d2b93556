/*
 * Loads the catalogues into the static lists and answers lookups by exact name. Stars must be read
 * before stations, because each station looks its star up while it is read. The pointers handed
 * out lead into deques, whose elements stay put while rows are appended.
 */
#include "rules/galaxy/DBs.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "rules/galaxy/DataRow.h"
#include "rules/galaxy/GalaxyFiles.h"
#include "rules/galaxy/StarConfig.h"

namespace {

/// Only the records stay in memory, not the parsed file.
void Consume(std::string_view asset, void (*read)(const nlohmann::json&)) {
    // Reading must end before the removal, since the reader works on a reference to the loaded
    // asset itself.
    read(DataAsset(asset));
    engine::assets().removeObject(asset);
}

template <class Record>
const Record* FirstNamed(const std::deque<Record>& records, std::string_view name) {
    const auto found = std::ranges::find(records, name, &Record::Name);
    return found == records.end() ? nullptr : &*found;
}

template <class Record>
std::vector<const Record*> AllInSystem(const std::deque<Record>& records, std::string_view systemName) {
    std::vector<const Record*> found;
    for (const Record& record : records) {
        if (record.system == systemName) found.push_back(&record);
    }
    return found;
}

}  // namespace

void DBs::LoadDB() {
    Consume("AnomaliesDB", GalaxyFiles::ReadAnomalies);
    Consume("starsDBv2", GalaxyFiles::ReadStars);
    Consume("StationsDB", GalaxyFiles::ReadStations);
    Consume("StarTypes", StarConfig::init);
}

void DBs::LoadPlanets() {
    // The first call removes the asset, so a later one adds no second set of rows; the test also
    // keeps an absent file from being reported.
    if (engine::assets().object("PlanetsDB")) Consume("PlanetsDB", GalaxyFiles::ReadPlanets);
}

const RealStar* DBs::GetSystem(std::string_view name) {
    return FirstNamed(STARS, name);
}

const StationDBItem* DBs::GetStation(std::string_view name) {
    return FirstNamed(STATIONS, name);
}

std::vector<const StationDBItem*> DBs::GetStations(std::string_view systemName) {
    return AllInSystem(STATIONS, systemName);
}

std::vector<const RealPlanetDBItem*> DBs::GetPlanets(std::string_view systemName) {
    return AllInSystem(PLANETS, systemName);
}

// Returns copies, because a vector that grows may move its elements and leave pointers dangling.
std::vector<AnomalyDBItem> DBs::GetAnomalies(std::string_view systemName) {
    std::vector<AnomalyDBItem> found;
    std::ranges::copy_if(ANOMALIES, std::back_inserter(found),
                         [&](const AnomalyDBItem& anomaly) { return anomaly.system == systemName; });
    return found;
}
