/*
 * Trades between a market offer and the save's hold and purse. Both directions first announce the
 * deal through actions that listeners may answer by changing the save, then work out the amount
 * again before moving goods and money. The station of the last purchase is remembered, so that a
 * sale elsewhere counts as a haul, which advances the market counter and the daily task.
 */
#include "rules/station/Trade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/career/MarketGenerator.h"
#include "rules/career/MissionCard.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"
#include "rules/save/SaveBounds.h"
#include "rules/station/Hold.h"

namespace Trade {
namespace {

constexpr int kHeavyCargoUnits = 500;
constexpr std::uint32_t kMarketTicksPerUnit = 3;

// The offer's factor is 1 at the base price, so 1.25 and 0.75 both give 0.25, or 25 per cent.
double Margin(const MarketSource& offer) {
    return std::abs(1 - offer.sellbuyKoef);
}

// Counts every delivery of these goods, not only those of the story, and adds up several for the
// same goods.
int ReservedForDeliveries(const GoodsType* goods) {
    int units = 0;
    for (const MissionCard* mission : Game::save->_progress.missions) {
        if (mission->Type == MissionType::TransferGoods && mission->TargetGoods == goods) {
            units += mission->TargetGoodsCount;
        }
    }
    return units;
}

void CountHaul(const GoodsType& goods, std::uint32_t units) {
    // Taken before the counter moves, so that a haul which carries it into a new period can be
    // noticed below. Ten units add 30 ticks.
    const std::uint32_t period = MarketGenerator::Period();
    Game::save->_extra.marketCounter += kMarketTicksPerUnit * units;
    bus.emit(Events::DAILY_TASK_EVENT, DailyEvent{DailyTaskType::IllegalTrader, units, goods._typeName});
    if (period < MarketGenerator::Period()) Game::UpdateMarkets();
}

}  // namespace

std::int64_t Total(const MarketSource& offer, int amount) {
    return std::int64_t{offer.price} * amount;
}

int MarginPercent(const MarketSource& offer) {
    return toInt(Margin(offer) * 100);
}

int MostToBuy(const MarketSource& offer) {
    // A factor of exactly 1 can still be bought. The lower bound covers a hold that is already
    // overfull, or a player without a ship.
    return offer.sellbuyKoef > 1 ? 0 : std::max(Hold::Capacity() - Game::save->_cargo->cargoTotal(), 0);
}

int MostToSell(const MarketSource& offer) {
    return std::max(Game::save->_cargo->GetCargoTypeCount(offer.goods) - ReservedForDeliveries(offer.goods), 0);
}

bool Buy(const MarketSource& offer, int amount, const std::string& station) {
    CargoData& hold = *Game::save->_cargo;
    // Tests the full amount asked for, even if less would fit.
    if (hold.balance < Total(offer, amount)) return false;
    if (offer.sellbuyKoef < 1 && amount > 0) SendAction(ButtonNames::BUTTON_CLICK_BUY_GREEN_GOODS);

    // The story has heard of the purchase by now, and may have changed the hold or the purse.
    amount = std::min(amount, MostToBuy(offer));
    // Pays only for what fits: of 50 units asked for with room for 20, 20 are charged. The balance
    // is tested again because it may have changed since the first check.
    if (!hold.Pay(Total(offer, amount))) return false;
    hold.AddCargo(offer.goods, amount);
    // A purchase of nothing leaves the remembered station alone.
    if (amount > 0) prevStationName = station;
    return true;
}

void Sell(const MarketSource& offer, int amount, const std::string& station) {
    // The actions go out only when something can really be sold.
    if (std::min(amount, MostToSell(offer)) > 0) {
        if (offer.sellbuyKoef > 1) SendAction(ButtonNames::BUTTON_CLICK_SELL_RED_GOODS);
        SendAction(ButtonNames::BUTTON_CLICK_SELL_GOODS_WITH_PROFIT);
    }

    // Limited after the actions, since a listener may have changed the hold or the deliveries.
    amount = std::min(amount, MostToSell(offer));
    const std::int64_t proceeds = Total(offer, amount);
    Save& save = *Game::save;
    save._cargo->AddCargo(offer.goods, -amount);
    save._cargo->AddCredits(proceeds);
    if (amount > kHeavyCargoUnits) Game::CloudAchives->Unlock(Achievement::HeavyCargo);
    // Points grow with the distance from the base price: proceeds of 10,000 at a factor of 1.25
    // give 2500, and a sale at the base price gives none.
    SaveBounds::AddRankPoints(save._progress.tradeProgress, static_cast<double>(proceeds) * Margin(offer));
    // Comes last because it can renew the markets, after the offer's price and factor have been
    // used.
    if (station != prevStationName) CountHaul(*offer.goods, amount);
}

}  // namespace Trade
