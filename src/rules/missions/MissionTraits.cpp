/*
 * Ties each kind of mission to one row of a table: where it points at each stage, whether goods
 * change hands, and the actions for taking it and handing it in. OfferPoint and MissionPoint look
 * up the row, choose the place for the card's stage and let SystemAt turn it into a star.
 * AcceptMission and HandInMission read the same rows, so a change here reaches the board and the
 * settlement too.
 */
#include "rules/missions/MissionTraits.h"

#include <algorithm>

#include "rules/career/MissionCard.h"

namespace {

// A card without a target system gives null, so users of OfferPoint and MissionPoint must allow
// for it.
const RealStar* SystemAt(const MissionCard& card, MissionTraits::Place place) {
    if (place == MissionTraits::Home) return card.HomeSystem();
    return card.HasTargetSystem() ? card.TargetSystem : nullptr;
}

}  // namespace

// The row is found by its type and dereferenced at once, so each kind in use needs a row, while
// the order of rows does not matter. The table is static: it is built on the first call, and the
// returned reference stays valid after that.
const MissionTraits& MissionTraits::Of(const MissionCard& card) {
    using namespace ButtonNames;
    // clang-format off
    static const MissionTraits kTraits[] = {
        // kind                       offered running complete goods
        {MissionType::Mining,         Home,   Home,   Home,    true,  BUTTON_ACTION_MissionTypeMiningStart,         BUTTON_ACTION_MissionTypeMiningCOMPLETE},
        {MissionType::FindGoods,      Home,   Home,   Home,    true,  BUTTON_ACTION_MissionTypeFindGoodsStart,      BUTTON_ACTION_MissionTypeFindGoodsCOMPLETE},
        {MissionType::RescueMission,  Home,   Home,   Home,    false, BUTTON_ACTION_MissionRescueStart,             BUTTON_ACTION_MissionRescueCOMPLETE},
        {MissionType::CaravanHunt,    Home,   Target, Home,    true,  BUTTON_ACTION_MissionTypeCaravanHuntStart,    BUTTON_ACTION_MissionTypeCaravanHuntCOMPLETE},
        {MissionType::Intimidate,     Home,   Target, Home,    false, BUTTON_ACTION_MissionTypeIntimidateStart,     BUTTON_ACTION_MissionTypeIntimidateCOMPLETE},
        {MissionType::BugHunt,        Home,   Target, Home,    false, BUTTON_ACTION_MissionTypeBugHuntStart,        BUTTON_ACTION_MissionTypeBugHuntCOMPLETE},
        {MissionType::ContractMurder, Home,   Target, Home,    false, BUTTON_ACTION_MissionTypeContractMurderStart, BUTTON_ACTION_MissionTypeContractMurderCOMPLETE},
        {MissionType::Tourist,        Target, Target, Home,    false, BUTTON_ACTION_MissionTypeTouristStart,        BUTTON_ACTION_MissionTypeTouristCOMPLETE},
        {MissionType::Courier,        Target, Target, Target,  false, BUTTON_ACTION_MissionTypeCourierStart,        BUTTON_ACTION_MissionTypeCourierCOMPLETE},
        {MissionType::MoneyHelp,      Home,   Home,   Home,    false, BUTTON_ACTION_MissionTypeMoneyHelpStart,      BUTTON_ACTION_MissionTypeMoneyHelpCOMPLETE},
        {MissionType::PirateHunt,     Target, Target, Home,    false, BUTTON_ACTION_MissionTypePirateHuntStart,     BUTTON_ACTION_MissionTypePirateHuntCOMPLETE},
        {MissionType::TransferGoods,  Target, Target, Target,  true,  BUTTON_ACTION_MissionTypeTransferGoodsStart,  BUTTON_ACTION_MissionTypeTransferGoodsCOMPLETE},
    };
    // clang-format on
    return *std::ranges::find(kTraits, card.Type, &MissionTraits::type);
}

const RealStar* OfferPoint(const MissionCard& card) {
    return SystemAt(card, MissionTraits::Of(card).whenOffered);
}

const RealStar* MissionPoint(const MissionCard& card) {
    const MissionTraits& traits = MissionTraits::Of(card);
    // A caravan hunt points to Target while it runs and to Home once complete; a courier stays on
    // Target throughout, since its mission ends there.
    return SystemAt(card, card.Complete ? traits.whenComplete : traits.whenRunning);
}
