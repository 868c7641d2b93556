/*
 * Shows the fine, the bounty claim and the balance for the current system, and lets the player
 * settle the first two. Both buttons act through Payments and then call UpdateValues(), which
 * reads all three numbers afresh.
 */
#include "ui/station/trade/FinesBountiesPort.h"

#include "rules/common/Game.h"
#include "rules/common/StringSupport.h"
#include "rules/common/WorldState.h"
#include "rules/save/Save.h"
#include "rules/station/Payments.h"

using namespace kit;

void FinesBountiesPort::initialize() {
    setTitle(text("FinesAndBountiesScreen"));
    setBackButton("MenuClose", goAway());
    setBanner("menumissions");
    centerBody();
    // The dashes hold the three places until UpdateValues() fills them below, so this row must be
    // made first.
    values = ValueRow({"-", "-", "-"}, kValue.sized(14));
    append({
        CaptionRow({text("FinesHeader"), text("BountyClaimHeader"), text("MarketSellBuyBalance")}, kCaption.colored({}),
                   "bg_tab_bg_white"),
        values,
        Cells({TextButton("FinePayBTN", [this] { PayFine(); }),
               TextButton("GetBountyClaimBTN", [this] { ClaimBounties(); })}),
    });

    // The notice depends on the fine alone; a player who has just bounties to claim does not get
    // it.
    if (UpdateValues() > 0) tell(text("FinesStationWarningHeader"), text("FinesStationWarning"));
    Play(EffectsSound::error);
}

int FinesBountiesPort::UpdateValues() {
    const auto credits = [](std::int64_t amount) { return StringSupport::PriceAddDots(amount, "CR"); };
    const int fine = Game::save->_progress.GetSystemFine(WorldState::currSystemName);
    values->setTexts({credits(fine), credits(Payments::BountyClaim(WorldState::currSystemName)),
                      credits(Game::save->_cargo->balance)});
    return fine;
}

void FinesBountiesPort::PayFine() {
    // A refused payment returns before the refresh and the sound.
    if (!Payments::PayFine(WorldState::currSystemName)) {
        return refuse("NotEnoughCreditsWarning", "NotEnoughCreditsWarning", "OkButton");
    }
    UpdateValues();
    Play(EffectsSound::infoSound);
}

void FinesBountiesPort::ClaimBounties() {
    // A claim that yields 0 stays silent, but the figures are still read again.
    if (Payments::ClaimBounties(WorldState::currSystemName) > 0) Play(EffectsSound::missionReward);
    UpdateValues();
}
