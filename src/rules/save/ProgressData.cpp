/*
 * Keeps the player's standing, fines, vouchers and missions in plain lists searched by name, and
 * stores them with the play time, story step and rank points. Station and system entries appear
 * only once something changes them, so the getters answer for a missing name without adding it.
 * Writing and reading list the same fields separately, and the two orders must match.
 */
#include "rules/save/ProgressData.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/storage/Fields.h"
#include "rules/career/MissionCard.h"
#include "rules/common/globalSettings.h"
#include "rules/galaxy/DBs.h"
#include "rules/save/SaveBounds.h"

namespace {

template <class List>
auto FindNamed(List& list, std::string_view name) {
    return std::ranges::find_if(list, [name](const auto& entry) { return entry.Name == name; });
}

template <class Entry>
Entry& FindOrAdd(std::vector<Entry>& list, std::string_view name) {
    // The reference returned points into the vector, so it holds only until the list next grows or
    // loses an entry.
    const auto found = FindNamed(list, name);
    return found == list.end() ? list.emplace_back(Entry{std::string(name)}) : *found;
}

bool CanBeSettled(double credits, const std::string& system) {
    return credits >= 1 && !DBs::GetStations(system).empty();
}

bool IsIllegal(const Ref<MissionCard>& mission) {
    return mission->HomeStation.empty();
}

bool CarriesIllegalCargo(const Ref<MissionCard>& mission) {
    return IsIllegal(mission) && mission->TargetGoodsCount > 0;
}

}  // namespace

double ProgressData::GetStationReputation(std::string_view station) const {
    const auto found = FindNamed(stationProgress, station);
    // The floor applies to the answer only: an unknown station counts as 0 before it, and the
    // stored value is left alone.
    return std::max(found == stationProgress.end() ? 0 : found->Reputation, globalSettings::minStationRep);
}

void ProgressData::AddStationReputation(std::string_view station, double change) {
    double& reputation = FindOrAdd(stationProgress, station).Reputation;
    reputation = std::clamp(reputation + change, 0.0, ProgressData::kHighestReputation);
}

int ProgressData::GetSystemFine(std::string_view system) const {
    const auto found = FindNamed(systemProgress, system);
    // Capped before the conversion, since the stored double may exceed what an int can hold.
    return found == systemProgress.end() ? 0 : toInt(std::min(found->Fine, double{INT32_MAX}));
}

void ProgressData::AddSystemFine(std::string_view system, int amount) {
    // Returns before the lookup, which would otherwise add an empty entry for the system.
    if (amount == 0) return;
    double& fine = FindOrAdd(systemProgress, system).Fine;
    // A negative amount lowers the fine, at most to 0. The entry then stays until `ResetFine` or
    // `CheckValidBounties` removes it.
    fine = std::clamp(fine + amount, 0.0, SaveBounds::kMostFine);
}

void ProgressData::ResetFine(std::string_view system) {
    const auto found = FindNamed(systemProgress, system);
    if (found != systemProgress.end()) systemProgress.erase(found);
}

void ProgressData::AddBounty(std::string pirate, std::string system, int amount) {
    if (amount != 0) bounty.push_back({std::move(pirate), amount, std::move(system)});
}

int ProgressData::GetSystemBounty(std::string_view system) const {
    std::int64_t sum = 0;
    for (const Voucher& voucher : bounty) {
        if (voucher.SystemName == system) sum += voucher.Bounty;
    }
    // Two vouchers of 1,500,000,000 sum to 3,000,000,000 in 64 bits and are answered as
    // 2,147,483,647.
    return static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX));
}

int ProgressData::SellVouchers(std::string_view system) {
    // Summed before the vouchers are erased, as nothing would be left to count afterwards.
    const int sum = GetSystemBounty(system);
    // The name may belong to one of the vouchers being removed.
    std::erase_if(bounty, [name = std::string(system)](const Voucher& voucher) { return voucher.SystemName == name; });
    return sum;
}

void ProgressData::CheckValidBounties() {
    std::erase_if(bounty, [](const Voucher& voucher) { return !CanBeSettled(voucher.Bounty, voucher.SystemName); });
    std::erase_if(systemProgress, [](const SystemProgressData& fine) { return !CanBeSettled(fine.Fine, fine.Name); });
}

bool ProgressData::CheckHasIllegalMission() const {
    return std::ranges::any_of(missions, IsIllegal);
}

bool ProgressData::CheckHasIllegalMissionCargo() const {
    return std::ranges::any_of(missions, CarriesIllegalCargo);
}

const GoodsType* ProgressData::GetIllegalMissionCargoType() const {
    // Takes the first illegal job whether or not it carries goods, so a job with cargo further
    // down the list is not looked at.
    const auto found = std::ranges::find_if(missions, IsIllegal);
    return found == missions.end() ? nullptr : (*found)->TargetGoods;
}

void ProgressData::MakeMissionLegal() {
    for (const Ref<MissionCard>& mission : missions) {
        // Setting the home station is what makes the job legal, as `IsIllegal` tests nothing else.
        // Illegal jobs without cargo keep their empty station and stay illegal.
        if (CarriesIllegalCargo(mission)) mission->HomeStation = kLegalisedHomeStation;
    }
}

void ProgressData::writeExternal(engine::ByteArray& out) const {
    // Stored as an int, so the fraction of a second is lost on each save and load.
    const int wholeSeconds = toInt(SaveBounds::StoredPlayTime(timeSpentInGame));
    engine::FieldWriter{out}(stationProgress, missions, bounty, systemProgress, wholeSeconds, storyQuestID,
                             tradeProgress, battleProgress, discoveryProgress);
}

void ProgressData::readExternal(engine::ByteArray& in) {
    int wholeSeconds = 0;
    engine::FieldReader{in}(stationProgress, missions, bounty, systemProgress, wholeSeconds, storyQuestID,
                            tradeProgress, battleProgress, discoveryProgress);
    timeSpentInGame = wholeSeconds;
    // The mission tests above dereference each entry without a null check, so empty references
    // must not stay in the list.
    std::erase_if(missions, [](const Ref<MissionCard>& mission) { return !mission; });
    // Rank points that once overflowed 32 bits.
    for (double* points : {&tradeProgress, &battleProgress, &discoveryProgress}) {
        // A stored -100 becomes 2,147,483,547, while points of 0 or more are left as read.
        if (*points < 0) *points += INT32_MAX;
    }
}

void StationProgressData::writeExternal(engine::ByteArray& out) const {
    engine::FieldWriter{out}(Name, Reputation);
}

void StationProgressData::readExternal(engine::ByteArray& in) {
    engine::FieldReader{in}(Name, Reputation);
}

void SystemProgressData::writeExternal(engine::ByteArray& out) const {
    engine::FieldWriter{out}(Name, Fine);
}

void SystemProgressData::readExternal(engine::ByteArray& in) {
    engine::FieldReader{in}(Name, Fine);
}
