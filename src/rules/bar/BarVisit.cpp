/*
 * Runs a visit to a bar, where each drink that is paid for changes how drunk the player is and
 * brings something new to hear. `UpdateBarText` tries a quest first, then an illegal job, then a
 * rumour, and the one that succeeds fills `talk`. The free functions at the end work out why a
 * quest would be refused and how hard it is for the player's ship.
 */
#include "rules/bar/BarVisit.h"

#include <fmt/format.h>

#include <algorithm>

#include "rules/bar/IllegalJobs.h"
#include "rules/career/FactionType.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/quests/BarRumor.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"

namespace {

// At exactly 90 the player is still talked to; from 91 on there is only the remark about being
// drunk.
constexpr int kTooDrunkToTalk = 90;
/// From this karma on, nobody whispers about illegal work.
constexpr int kHonestKarma = 30;
constexpr double kNoIllegalJobChance = 0.3;

}  // namespace

BarVisit::BarVisit(std::string station, int x, int y) : stationName(std::move(station)), x_space(x), y_space(y) {
    Say(text(fmt::format("BarDefaultText{}", Rndm::integer(1, 4))));
}

bool BarVisit::Drink(const BarDrink& drink) {
    // Only a step up in strength adds to the effect: 35 after 20 adds 15, while a weaker drink or
    // the first of the visit adds 0.
    const int mixing = std::max(0, drink.strength - previousStrength.value_or(drink.strength));
    previousStrength = drink.strength;

    Save& save = *Game::save;
    if (std::int64_t{save._cargo->balance} <= drink.price) return false;
    save._cargo->AddCredits(-drink.price);
    save._extra.drunk = std::clamp(save._extra.drunk + drink.drunkenness + mixing, 0, ExtraData::kDeadDrunk);
    UpdateBarText();
    return true;
}

void BarVisit::UpdateBarText() {
    // An illegal job lasts only until the next drink, so it is cleared before anything new is
    // chosen.
    MissionIllegal = nullptr;
    if (Game::save->_extra.drunk > kTooDrunkToTalk) return Say(text("YouAreDrunk"));
    if (!OfferQuest() && !OfferIllegalJob()) ShowRumor();
}

void BarVisit::Say(std::string words) {
    // Replaces the whole talk, which also sets the speaker and difficulty of an earlier offer back
    // to null.
    talk = {text("BarDefaultTalkHeader"), std::move(words)};
}

bool BarVisit::OfferQuest() {
    const auto candidates = QuestSettings::BarOffers(stationName, x_space, y_space);
    // One quest is offered per visit at most; later drinks move on to illegal jobs and rumours.
    if (job_showed || candidates.empty()) return false;
    job_showed = true;
    const QuestSettings& quest = *Rndm::pick(candidates);
    questOnOffer = &quest;
    talk = {quest.QuestName, quest.QuestDescription, quest.CharImage, DifficultyForPlayer(quest)};
    return true;
}

bool BarVisit::OfferIllegalJob() {
    const Save& save = *Game::save;
    if (save._progress.CheckHasIllegalMission() || save._extra.karma >= kHonestKarma) return false;
    if (Rndm::random() <= kNoIllegalJobChance) return false;
    const StationDBItem* station = DBs::GetStation(stationName);
    const RealStar* star = station ? DBs::GetSystem(station->system) : nullptr;
    // A station or system that is not found counts as no offer, and so does a system without cops.
    if (!star || star->security->_copsCount <= 0) return false;

    const auto offer = IllegalJobs::MakeOffer(star->Name, stationName);
    if (!offer) return false;
    MissionIllegal = offer->job;
    talk = offer->pitch;
    return true;
}

void BarVisit::ShowRumor() {
    questOnOffer = nullptr;
    // If no rumour is drawn, the previous words stay.
    if (const BarRumor* rumor = BarRumor::Draw(stationName)) Say(rumor->text);
}

// An empty result means that the quest can be taken. Otherwise the refusal carries a heading and a
// message that ends with the bound the player missed.
std::optional<JobRefusal> CheckQuestOffer(const QuestSettings& quest) {
    const auto karmaRefusal = [](std::string_view key, int bound) {
        return JobRefusal{text("QuestKarmaReqAlertH"), text(key) + std::to_string(bound)};
    };
    switch (quest.CheckRequirements()) {
        case QuestRefusal::StandingTooLow:
            return JobRefusal{text("QuestRepReqAlertH"), fmt::format("{}{}: {}", text("QuestRepReqAlert"),
                                                                     quest.Faction->Name(), quest.FactionMinRep)};
        case QuestRefusal::KarmaTooLow: return karmaRefusal("QuestKarmaReqHighAlert", quest.MinKarma);
        case QuestRefusal::KarmaTooHigh: return karmaRefusal("QuestKarmaReqLowAlert", quest.MaxKarma);
        case QuestRefusal::None: break;
    }
    return std::nullopt;
}

const QuestDifficulty* DifficultyForPlayer(const QuestSettings& quest) {
    // Without a player's ship there is no cost to compare with the enemies', so the story
    // difficulty stands in.
    if (!ShipInfo::player) return QuestDifficulty::Story;
    return QuestSettings::GetDifficulty(ShipInfo::player->type->baseCost, quest.MaxEnemyShipCost, quest.EnemyAutoLVL);
}
