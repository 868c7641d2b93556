/*
 * Makes, words, takes and pays the murder and smuggling jobs of the bars. MakeOffer draws a job,
 * raises its reward and returns it with a pitch; the job joins the player's missions through
 * Accept. CheckIllegalMissionDone later finds the runs by mission type, target station and home
 * station, and settles them through PayOut. Only missions that carry goods are settled here.
 */
#include "rules/bar/IllegalJobs.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/career/MarketGenerator.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/StringSupport.h"
#include "rules/common/lang.h"
#include "rules/galaxy/StationDBItem.h"
#include "rules/missions/MissionBoard.h"
#include "rules/missions/MissionSettlement.h"
#include "rules/missions/MissionSummary.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"

namespace IllegalJobs {
namespace {

// Applied in MakeOffer before the pitch is worded, so the sum quoted is the sum stored: a reward
// of 10,000 becomes 15,000.
constexpr double kRiskPremium = 1.5;
constexpr int kThanksSeconds = 2;

std::string RewardText(const MissionCard& job) {
    return StringSupport::PriceAddDots(job.Reward, " CR");
}

/// One of the two wordings whose keys are the stem and `first` or the number after it.
std::string EitherWording(std::string_view stem, int first) {
    return text(fmt::format("{}{}", stem, first + Rndm::integer(0, 2)));
}

// Judges a job by how many sizes it stands above the player's ship. Against a ship of size 2, size
// 1 is Easy, 2 is Normal, 3 is Hard, and 4 or more is VeryHard.
const QuestDifficulty* DifficultyOfSize(int size) {
    if (!ShipInfo::player) return QuestDifficulty::Story;
    const int lead = size - ShipInfo::player->type->shipSize;
    if (lead < 0) return QuestDifficulty::Easy;
    if (lead == 0) return QuestDifficulty::Normal;
    return lead == 1 ? QuestDifficulty::Hard : QuestDifficulty::VeryHard;
}

MissionCard::Market SmugglingMarket() {
    MissionCard::Market market;
    for (const auto* goods : {GoodsType::PersonalWeapons, GoodsType::ComputerComponents, GoodsType::NanoMedicines}) {
        // Cheaper goods come in larger lots: a basic cost of 4 gives 6 squared, so 36 units, and a
        // cost of 7 gives 9.
        const double plenty = 10 - goods->_basicCost;
        market.push_back({.goods = goods,
                          .count = toInt(plenty * plenty),
                          .price = toInt(goods->_basicCost * MarketGenerator::baseCost),
                          .request = 0,
                          .demand = 3,
                          .sellbuyKoef = 0.5});
    }
    return market;
}

BarTalk MurderPitch(const MissionCard& job, const CharacterType* client) {
    return {text("IllegalKillTaskHeader"),
            fmt::format("{}({} :: {})", EitherWording("IllegalKillTask", 0), RewardText(job), job.TargetShipName),
            client, DifficultyOfSize(job.TargetShipType->shipSize)};
}

// The job's level plus one takes the place of an enemy ship's size: level 1 against a ship of size
// 2 is Normal.
BarTalk SmugglingPitch(const MissionCard& job, const CharacterType* client) {
    return {
        text("IllegalCargoTaskHeader"),
        fmt::format("{} ({} :: {}{} :: {}{})", EitherWording("IllegalCargoTask", 0), RewardText(job),
                    text("IllegalCargoCount"), job.TargetGoodsCount, text("IllegalCargoType"), job.TargetGoods->Name()),
        client, DifficultyOfSize(job.Level->_level + 1)};
}

// Goods missions that name any other home station are left out, so they are not paid from here.
bool IsSmuggledTo(const MissionCard& job, const std::string& station) {
    const bool carriesGoods = job.Type == MissionType::FindGoods || job.Type == MissionType::TransferGoods ||
                              job.Type == MissionType::CaravanHunt;
    return carriesGoods && job.TargetStation->Name == station &&
           (job.HomeStation.empty() || job.HomeStation == ProgressData::kLegalisedHomeStation);
}

/// Names the whole reward, the wingmen's share included.
void Thank(const MissionCard& job) {
    const CharacterType* client = CharacterType::GetRandomPirateChar();
    const std::string thanks = EitherWording("IllegalCargoTaskDone", 1) + " +" + RewardText(job);
    bus.emit(Events::SHOW_DIALOG, std::vector{DialogText{thanks, client, kThanksSeconds, text("IllegalTaskCharName")}});
    ShowMessage(joined({text("MissionStatusUpdated"), " ", RewardText(job)}), kThanksSeconds, TextColor::BlueLight,
                "missionstatus");
}

// Saving comes last, so the save holds the credits, the handed over goods and the removal
// together. The reference must not point into the progress list itself, because std::erase moves
// and destroys elements there while still comparing with it.
void PayOut(const Ref<MissionCard>& job) {
    SendAction(ButtonNames::BUTTON_ACTION_MISSION_ILLEGAL_COMPLETE);
    const int credits = PlayersShare(*job);
    Game::save->_cargo->AddCredits(credits);
    HandOverGoods(*job, credits);
    Thank(*job);
    std::erase(Game::save->_progress.missions, job);
    Game::save->SaveGame();
}

}  // namespace

std::optional<Offer> MakeOffer(const std::string& system, const std::string& station) {
    const bool murder = Rndm::integer(0, 4) < 2;
    const Ref<MissionCard> job = murder ? MissionCard::MakeContractMurder(system, station)
                                        : MissionCard::MakeDeliverGoods(SmugglingMarket(), system, station);
    if (!job) return std::nullopt;
    job->Reward = toInt(job->Reward * kRiskPremium);
    const CharacterType* client = CharacterType::GetRandomPirateChar();
    return Offer{job, murder ? MurderPitch(*job, client) : SmugglingPitch(*job, client)};
}

void Accept(const MissionCard& job) {
    TakeMission(job);
    SendAction(ButtonNames::BUTTON_ACTION_MissionTypeIllegal);
    Game::save->SaveGame();
}

bool CheckIllegalMissionDone(const std::string& station) {
    // A copy, because PayOut erases from the live list while this loop runs; it also keeps each
    // job alive until its payment is through.
    const MissionCards held = Game::save->_progress.missions;
    bool paid = false;
    for (const Ref<MissionCard>& job : held) {
        if (!IsSmuggledTo(*job, station)) continue;
        // Counted afresh for each run, since the PayOut before it has handed goods over.
        if (GoodsHeldFor(*job) < job->TargetGoodsCount) break;
        PayOut(job);
        paid = true;
    }
    return paid;
}

}  // namespace IllegalJobs
