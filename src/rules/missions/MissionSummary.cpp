/*
 * Composes the text of a mission card and works out the mission's state. MissionSummary::Of first
 * asks IsFulfilled about purse, hold and place, then picks the destination, the state and last the
 * reward line, which depends on the state. The result is a snapshot of the hold, the balance and
 * the clock, so it has to be built again to stay current.
 */
#include "rules/missions/MissionSummary.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/career/MissionCard.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/StringSupport.h"
#include "rules/common/TimeSpan.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipType.h"

namespace {

template <class... Kinds>
bool IsOneOf(const MissionCard& card, Kinds... kinds) {
    return ((card.Type == kinds) || ...);
}

// Title joins the suffix to the description without a space, so any gap must come from here or
// from the translated word.
std::string TitleSuffix(const MissionCard& card) {
    if (IsOneOf(card, MissionType::PirateHunt, MissionType::Intimidate, MissionType::ContractMurder)) {
        return " " + card.TargetShipName;
    }
    if (IsOneOf(card, MissionType::TransferGoods, MissionType::FindGoods, MissionType::Mining) && card.TargetGoods) {
        return joined({" ", std::to_string(card.TargetGoodsCount), text("MissionOfWord"), card.TargetGoods->Name()});
    }
    // A card without a place names none, rather than ending on "to" or "in".
    if (IsOneOf(card, MissionType::CaravanHunt, MissionType::BugHunt) && card.HasTargetSystem()) {
        return text("MissionInWord") + card.TargetSystem->Name;
    }
    if (card.Type == MissionType::Tourist && card.HasTargetSystem()) {
        return text("MissionToWord") + card.TargetSystem->Name;
    }
    if (card.Type == MissionType::Courier && card.HasTargetStation()) {
        return text("MissionToWord") + card.TargetStation->Name;
    }
    return card.Type == MissionType::RescueMission ? " " : "";
}

/// The kind of mission, and what it asks for where it says.
std::string Title(const MissionCard& card) {
    return joined({card.Type->_description, TitleSuffix(card)});
}

std::string Field(std::string_view key, std::string_view value) {
    return asLabel(text(key)) + std::string(value);
}

std::string Address(std::string_view system, std::string_view station) {
    return joined({Field("SystemNameHeader", system), " ", Field("StationNameHeader", station)});
}

std::string TargetLine(const MissionCard& card) {
    // Coordinates replace the system's name, which would give the rescue's place away.
    if (card.Type == MissionType::RescueMission) {
        return Field("MissionCoords", DBs::GetAreaCoords(card.TargetSystem->Name));
    }
    const std::string system = card.HasTargetSystem()
                                   ? fmt::format("{} ({} ly)  ", card.TargetSystem->Name, toInt(card.Distance))
                                   : "- ( - ly)  ";
    if (card.Type == MissionType::PirateHunt) {
        return joined(
            {Field("SystemNameHeader", system), " ", Field("SystemObjectsTypeShip", card.TargetShipType->Name())});
    }
    if (IsOneOf(card, MissionType::Tourist, MissionType::BugHunt)) return Field("SystemNameHeader", system);
    return Address(system, card.HasTargetStation() ? card.TargetStation->Name : "-");
}

std::string DestinationLine(const MissionCard& card, bool accepted, bool fulfilled) {
    const bool homeward =
        fulfilled || (card.Complete && IsOneOf(card, MissionType::PirateHunt, MissionType::RescueMission));
    const StationDBItem* home = DBs::GetStation(card.HomeStation);
    // Home wins over the lines below, but when DBs does not find the home station the choice falls
    // through to them.
    if (homeward && home) return Address(home->system, home->Name);
    if (accepted && card.Type == MissionType::FindGoods && !fulfilled) {
        return Address(text("UnknownStationSystem"), text("UnknownStationSystem"));
    }
    if (accepted && card.Type == MissionType::Mining && !card.Failed()) {
        // Capped, so that 14 units held for an order of 10 read as 10 of 10.
        return fmt::format("{}{} {} {}", asLabel(text("MinedResult")),
                           std::min(GoodsHeldFor(card), card.TargetGoodsCount), text("MinedOf"), card.TargetGoodsCount);
    }
    return TargetLine(card);
}

/// Whether the purse, the hold and the place satisfy the mission, whatever its clock says.
bool IsFulfilled(const MissionCard& card, bool accepted, std::string_view station) {
    const bool goodsAboard = GoodsHeldFor(card) >= card.TargetGoodsCount;
    // Couriers and deliveries depend on the board in view: in flight `station` is empty and
    // matches no named target.
    if (card.Type == MissionType::Courier) return station == card.TargetStation->Name;
    if (card.Type == MissionType::TransferGoods) return station == card.TargetStation->Name && goodsAboard;
    if (!accepted) return false;
    // The balance must be greater than the sum, so a donation of 5000 needs 5001.
    if (card.Type == MissionType::MoneyHelp) return Game::save->_cargo->balance > std::abs(std::int64_t{card.Reward});
    if (card.Type == MissionType::CaravanHunt) return card.TargetShipName.empty() && goodsAboard;
    // Kinds without a test here, such as PirateHunt or Intimidate, are not fulfilled by what the
    // player holds; they become Ready through the card's Complete.
    return IsOneOf(card, MissionType::FindGoods, MissionType::Mining) && goodsAboard;
}

std::string TimeLeft(const MissionCard& card) {
    if (card.TimeStart == MissionCard::NeverFails) return "--:--:--";
    // A limit of 3600 seconds on a mission started at 1000 leaves 2700 at play time 1900. Past the
    // limit the difference turns negative and is shown as zero.
    const double left = card.Type->_durationSeconds - (Game::PlayTime() - card.TimeStart);
    const TimeSpan span = TimeSpan::fromSeconds(std::max(0.0, left));
    // Takes the total hours, so that a span of 30 hours shows 30 and not the 6 left over after a
    // day.
    return fmt::format("{}:{:02}:{:02}", toInt(span.totalHours()), span.minutes(), span.seconds());
}

std::string RewardLine(const MissionCard& card, MissionState state) {
    if (state == MissionState::Failed) return text("MissionTimeOver");
    if (state == MissionState::Running) return text("MissionTileLeft") + TimeLeft(card);
    return fmt::format("{}{}{}{}", asLabel(text(card.Type == MissionType::MoneyHelp ? "DonationText" : "Reward")),
                       StringSupport::PriceAddDots(card.Reward, "CR "), asLabel(text("Reputation")),
                       numberText(card.Reputation));
}

MissionState StateOf(const MissionCard& card, bool accepted, bool forceCompleted) {
    // Completion is tested first, so a complete mission stays Ready after its time runs out.
    // Failure counts for accepted cards alone, and a story card that is neither ready nor failed
    // is Story whether accepted or not.
    if (card.Complete || forceCompleted) return MissionState::Ready;
    if (accepted && card.Failed()) return MissionState::Failed;
    if (card.Story) return MissionState::Story;
    return accepted ? MissionState::Running : MissionState::OnOffer;
}

}  // namespace

MissionSummary MissionSummary::Of(MissionCard& card, bool accepted, std::string_view station) {
    MissionSummary summary;
    // Reputation equal to the level's percentage is enough: 60 opens a level of 60, 59.5 does not.
    // Accepted missions are not locked.
    summary.locked = !accepted && MissionReputation(card.HomeStation) < card.Level->_percent;
    summary.title = Title(card);
    summary.reputation = asLabel(text("Reputation")) + text("RepLevel" + card.Level->Name());

    // Goods that were found or seized point the way home even when they come too late.
    const bool fulfilled = IsFulfilled(card, accepted, station);
    summary.forceCompleted = fulfilled && !card.Failed();
    const bool goodsInHand = fulfilled && IsOneOf(card, MissionType::FindGoods, MissionType::CaravanHunt);
    summary.destination = DestinationLine(card, accepted, summary.forceCompleted || goodsInHand);

    // Must stand before StateOf, which would answer Ready for a card that still has Complete. The
    // card is the caller's own, so the change outlasts this call.
    if (card.TimeStart == MissionCard::ForcedFailure) card.Complete = summary.forceCompleted = false;
    summary.state = StateOf(card, accepted, summary.forceCompleted);
    summary.reward = RewardLine(card, summary.state);
    return summary;
}

double MissionReputation(std::string_view station) {
    // The 100 in debug mode opens each level whose _percent is at most 100.
    return Main::isDebug ? 100 : Game::save->_progress.GetStationReputation(station);
}

int GoodsHeldFor(const MissionCard& card) {
    // Without goods the count is 0, which still satisfies a card that asks for 0 units.
    return card.TargetGoods ? Game::save->_cargo->GetCargoTypeCount(card.TargetGoods) : 0;
}
