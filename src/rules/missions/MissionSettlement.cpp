/*
 * Closes missions and books the result in the live save. HandInMission keeps a fixed order:
 * credits, goods, reputation and career come first, then the removal from the list, the action and
 * the saving. GiveUpMission books the lost reputation and removes the card, but sends no action
 * and does not save. PayOnTheSpot just pays, and leaves the list and the reputation to its caller.
 */
#include "rules/missions/MissionSettlement.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/career/MissionGenerator.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/TaskTypes.h"
#include "rules/common/lang.h"
#include "rules/missions/MissionTraits.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"
#include "rules/save/SaveBounds.h"
#include "rules/ships/Fleet.h"

namespace {

// Both limits are compared with the full reward, not the player's share: a delivery worth
// 1,000,000 qualifies even if the wingmen take a quarter and 750,000 arrives.
constexpr int kTransporterReward = 1'000'000;
constexpr int kExperiencedMinerReward = 1'300'000;

/// What a kind of mission counts towards: ranks, the daily task and achievements.
void CreditCareer(const MissionCard& mission, std::int64_t credits) {
    ProgressData& progress = Game::save->_progress;
    const CloudAchievements& achievements = *Game::CloudAchives;
    // A kind without a branch here earns nothing from this function. Trade rank points are added
    // in HandOverGoods instead.
    if (mission.Type == MissionType::PirateHunt) {
        SaveBounds::AddRankPoints(progress.battleProgress, static_cast<double>(credits));
        achievements.Unlock(Achievement::BountyHunter);
        if (mission.Level == ReputationLevel::VeryHighLevel) achievements.Unlock(Achievement::ThereSafetyInNumbers);
    } else if (mission.Type == MissionType::Tourist) {
        SaveBounds::AddRankPoints(progress.discoveryProgress, static_cast<double>(credits));
        bus.emit(Events::DAILY_TASK_EVENT, DailyEvent{DailyTaskType::TouristWorker, 1});
    } else if (mission.Type == MissionType::Courier) {
        bus.emit(Events::DAILY_TASK_EVENT, DailyEvent{DailyTaskType::CourierWork, 1});
        achievements.Unlock(Achievement::Courier);
    } else if (mission.Type == MissionType::TransferGoods && mission.Reward >= kTransporterReward) {
        achievements.Unlock(Achievement::TheTransporter);
    } else if (mission.Type == MissionType::Mining && mission.Reward >= kExperiencedMinerReward) {
        achievements.Unlock(Achievement::AnExperiencedMiner);
    }
}

}  // namespace

bool IsHeld(const MissionCard& mission) {
    // Compares addresses, so an equal copy, such as the offer that TakeMission cloned, does not
    // count as held.
    return std::ranges::any_of(Game::save->_progress.missions,
                               [&](const auto& held) { return held.get() == &mission; });
}

// Takes its Ref by value, so the card outlives its removal from the list and can still be read for
// the action and the returned reward.
Reward HandInMission(Ref<MissionCard> mission) {
    Save& save = *Game::save;
    const MissionTraits& traits = MissionTraits::Of(*mission);
    // A donation is charged whatever the sign of Reward: 5000 and -5000 both give -5000, with no
    // wingmen's share taken off. Widening before std::abs leaves room for the most negative int.
    const std::int64_t credits =
        mission->Type == MissionType::MoneyHelp ? -std::abs(std::int64_t{mission->Reward}) : PlayersShare(*mission);

    save._cargo->AddCredits(credits);
    if (traits.handsOverGoods) HandOverGoods(*mission, credits);
    save._progress.AddStationReputation(mission->HomeStation, mission->Reputation);
    CreditCareer(*mission, credits);
    if (!mission->Story) MissionGenerator::DoneMissions.push_back(mission);
    // A story may save at the step that this action completes, and must not save the paid mission with it.
    std::erase(save._progress.missions, mission);
    SendAction(traits.handedIn);
    save.SaveGame();
    return {text("MissionCompleted"), mission->Reputation, mission->HomeStation, credits};
}

Reward GiveUpMission(Ref<MissionCard> mission) {
    ProgressData& progress = Game::save->_progress;
    progress.AddStationReputation(mission->HomeStation, -mission->Reputation);
    std::erase(progress.missions, mission);
    return {text("MissionFailed"), -mission->Reputation, mission->HomeStation};
}

int PlayersShare(const MissionCard& mission) {
    // With a reward of 1000 and a total share of 0.25, the player gets 750.
    return toInt(mission.Reward * (1 - Fleet::TotalRewardShare()));
}

int PayOnTheSpot(const MissionCard& mission) {
    const int credits = PlayersShare(mission);
    Game::save->_cargo->AddCredits(credits);
    return credits;
}

void HandOverGoods(const MissionCard& mission, std::int64_t credits) {
    Save& save = *Game::save;
    // Sizes are what count, so a donation's negative credits or a negative amount would still
    // raise the trade progress and the counter. Without named goods nothing is unloaded.
    SaveBounds::AddRankPoints(save._progress.tradeProgress, static_cast<double>(std::abs(credits)));
    save._extra.marketCounter += std::abs(mission.TargetGoodsCount);
    if (mission.TargetGoods) save._cargo->AddCargo(mission.TargetGoods, -mission.TargetGoodsCount);
}
