/*
 * Derives standings afresh from the live save on each call, with nothing cached, so `Game::save`
 * must be set first.
 */
#include "rules/career/FactionInfo.h"

#include "rules/common/Catalogue.h"
#include "rules/common/Game.h"
#include "rules/galaxy/DBs.h"
#include "rules/save/Save.h"

// A sum of 200 meets the thresholds 0, 70 and 180 but not 360, which gives Level3. A negative sum
// meets none.
const FactionLevel* FactionStatus::factionLevel() const {
    return HighestRow(FactionLevel::enum_,
                      [this](const FactionLevel& row) { return row.reputation <= faction_reputation; });
}

std::vector<FactionStatus> FactionInfo::GetStatus() {
    std::vector<FactionStatus> standings;
    for (const FactionType* faction : FactionType::enum_) standings.push_back(GetStatus(faction));
    return standings;
}

FactionStatus FactionInfo::GetStatus(const FactionType* faction) {
    FactionStatus status{faction};
    for (const auto& entry : Game::save->_progress.stationProgress) {
        const StationDBItem* station = DBs::GetStation(entry.Name);
        // Progress kept for a station that the catalogue no longer knows is skipped.
        if (station && station->fractionType() == faction) status.faction_reputation += entry.Reputation;
    }
    return status;
}
