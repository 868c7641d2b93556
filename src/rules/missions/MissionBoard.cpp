/*
 * Lists a station's missions, judges whether the player may take one, and moves it into the save.
 * BoardListing::Of sorts the board's offers against the missions held, CheckAcceptance runs
 * through the limits in order, and AcceptMission does the taking through TakeMission. Neither of
 * the last two repeats the checks, so a caller has to ask CheckAcceptance first. They share the
 * mission list and the cargo of the live save.
 */
#include "rules/missions/MissionBoard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/career/FactionType.h"
#include "rules/career/MarketGenerator.h"
#include "rules/career/Ranks.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/missions/MissionTraits.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"

namespace {

constexpr size_t kMostMissions = 6;

// No value means that the station deals with the player, which also holds in debug mode and for a
// name that DBs does not find.
std::optional<std::string> MoralityRefusal(const std::string& stationName) {
    const StationDBItem* station = DBs::GetStation(stationName);
    if (Main::isDebug || !station) return std::nullopt;

    const MoralityRanks* rank = MoralityRanks::GetRank(Game::save->_extra.karma);
    const SystemSafety* security = station->systemObject ? station->systemObject->security : nullptr;
    const auto demand = [](std::string_view key, const MoralityRanks* limit) {
        return text(key) + "[" + limit->Name() + "]";
    };
    const bool idolized = rank == MoralityRanks::Idolized;
    // Tested before the anarchy rule, so an idolized pilot at a pirate station in an anarchic
    // system is told Average, the stricter limit, and not Liked.
    if (station->fractionType() == FactionType::Pirates && (idolized || rank == MoralityRanks::Liked)) {
        return demand("ToHighMorality", MoralityRanks::Average);
    }
    if (security == SystemSafety::Anarchy && idolized) return demand("ToHighMorality", MoralityRanks::Liked);
    if (security == SystemSafety::High && rank == MoralityRanks::Despised) {
        return demand("ToLowMorality", MoralityRanks::Disliked);
    }
    return std::nullopt;
}

bool Concerns(const MissionCard& mission, const std::string& station) {
    // A card whose HomeStation is empty concerns no station, not even its target.
    return !mission.HomeStation.empty() && (mission.HomeStation == station || mission.TargetStation->Name == station);
}

double GoodsPrice(const MissionCard& delivery) {
    return delivery.TargetGoods->_basicCost * MarketGenerator::baseCost * delivery.TargetGoodsCount;
}

int FreeHoldSpace() {
    // Without a ship the space is 0, so CheckDeliveryMeans refuses a delivery of even one unit.
    return ShipInfo::player ? ShipInfo::player->fullCargo() - Game::save->_cargo->cargoTotal() : 0;
}

}  // namespace

BoardListing BoardListing::Of(const MissionCards& offers, const std::string& station) {
    BoardListing listing{{}, offers, MoralityRefusal(station)};
    MissionCards withoutTwin;
    for (const Ref<MissionCard>& mission : Game::save->_progress.missions) {
        // The twin is sought in `offers` while entries leave `listing.offered`, a separate copy,
        // so the iterator stays valid. A held mission with a twin is thus not offered a second
        // time.
        const auto twin =
            std::ranges::find_if(offers, [&](const auto& offer) { return MissionCard::Compare(*mission, *offer); });
        if (twin != offers.end()) {
            listing.accepted.push_back(mission);
            std::erase(listing.offered, *twin);
        } else if (Concerns(*mission, station)) {
            withoutTwin.push_back(mission);
        }
    }
    listing.accepted.insert(listing.accepted.end(), withoutTwin.begin(), withoutTwin.end());
    // Clears the offers alone: missions already taken stay listed at a station that refuses the
    // player.
    if (listing.moralityRefusal) listing.offered.clear();
    return listing;
}

std::optional<JobRefusal> CheckAcceptance(const MissionCard& offer) {
    if (auto refusal = CheckMissionLimit()) return refusal;
    const auto isTour = [](const Ref<MissionCard>& mission) { return mission->Type == MissionType::Tourist; };
    if (offer.Type == MissionType::Tourist && std::ranges::any_of(Game::save->_progress.missions, isTour)) {
        return JobRefusal{text("MissionsTooManyHeader"), text("MissionsTooManyTouristText")};
    }
    return CheckDeliveryMeans(offer);
}

std::optional<JobRefusal> CheckMissionLimit() {
    // Five held missions leave room for a sixth; with six, the next is refused.
    if (Game::save->_progress.missions.size() < kMostMissions) return std::nullopt;
    return JobRefusal{text("MissionsTooManyHeader"), text("MissionsTooManyText")};
}

std::optional<JobRefusal> CheckDeliveryMeans(const MissionCard& offer) {
    if (offer.Type != MissionType::TransferGoods) return std::nullopt;
    // Both shortages are gathered, so that one alert can name the missing hold space and the
    // missing credits together.
    std::string lacking;
    if (FreeHoldSpace() < offer.TargetGoodsCount) {
        lacking += fmt::format("{}{}{}\n", text("MissionNotEnoughCargo"), offer.TargetGoodsCount,
                               text("MissionNotEnoughCargoPart2"));
    }
    if (Game::save->_cargo->balance < GoodsPrice(offer)) {
        lacking += fmt::format("{}{:.0f}{}\n", text("MissionNotEnoughMoney"), GoodsPrice(offer),
                               text("MissionNotEnoughMoneyPart2"));
    }
    if (lacking.empty()) return std::nullopt;
    return JobRefusal{text("MissionNotEnoughHeader"), text("MissionNotEnough") + "\n" + lacking};
}

Ref<MissionCard> TakeMission(const MissionCard& offer) {
    Ref<MissionCard> mission = offer.Clone();
    if (mission->Type == MissionType::TransferGoods) {
        CargoData& cargo = *Game::save->_cargo;
        // AddCredits takes a difference, so the new balance is first cut to whole credits: 1000
        // less a price of 250.5 gives 749, a change of -251.
        cargo.AddCredits(static_cast<std::int64_t>(cargo.balance - GoodsPrice(offer)) - cargo.balance);
        cargo.AddCargo(mission->TargetGoods, mission->TargetGoodsCount);
    }
    // NeverFails is a marker in place of a start time; overwriting it would put the mission on the
    // clock.
    if (mission->TimeStart != MissionCard::NeverFails) mission->TimeStart = toInt(Game::PlayTime());
    Game::save->_progress.missions.push_back(mission);
    return mission;
}

void AcceptMission(const MissionCard& offer, const std::string& station) {
    const Ref<MissionCard> mission = TakeMission(offer);
    // HandInMission and GiveUpMission book the reputation under HomeStation, so an empty one is
    // filled in before the game is saved.
    if (mission->HomeStation.empty()) mission->HomeStation = station;
    if (mission->Story) SendAction(ButtonNames::BUTTON_CLICK_ACCEPT_STORY_MISSION);
    SendAction(MissionTraits::Of(*mission).accepted);
    Game::save->SaveGame();
}
