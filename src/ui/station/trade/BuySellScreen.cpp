/*
 * Buys or sells one kind of goods, taken from the market list when the screen opens. initialize()
 * builds the tables and controls first, because UpdateView() writes into them. A change of tab or
 * a completed trade refreshes everything through UpdateView(), while a step of the amount
 * refreshes just the total.
 */
#include "ui/station/trade/BuySellScreen.h"

#include <fmt/format.h>

#include "rules/common/Game.h"
#include "rules/save/Save.h"
#include "rules/station/Hold.h"
#include "rules/station/Trade.h"
#include "ui/HandOver.h"
#include "ui/station/MarketMenu.h"
#include "ui/station/trade/MarketScreen.h"

using namespace kit;

namespace {

constexpr double kTradeLineHeight = 30;
// Index of the third cell in accountValues. UpdateView() supplies texts for the first two and
// leaves this one to UpdateTotal().
constexpr int kTotalCell = 2;

Ref<CellRow> TradeLine(Ref<CellRow> row) {
    row->setMinSize({0, kTradeLineHeight});
    return row;
}

Ref<CellRow> TradeCaptions(const Texts& captions) {
    return TradeLine(CaptionRow(captions, kCaption.colored(0xC6F1FF).sized(11), "bg_tab_bg_blue"));
}

Ref<CellRow> TradeValues() {
    // Three empty texts create the cells up front, so that later updates have something to fill.
    return TradeLine(ValueRow(Texts(3), {.size = 12, .align = engine::HAlign::Center, .capitals = true}));
}

}  // namespace

void BuySellScreen::initialize() {
    // Held by value, so a later choice on the market list does not alter this trade.
    offer = MarketScreen::selectedGoods;
    setTitle(text("GoodsBuySellHeader"));
    setBackButton("MenuReturn", goTo(MarketMenu::SCREEN_MARKET_SHOP_ID));
    setBanner("market");
    append(Tabs({"GoodsBuyMode", "GoodsSellMode"}, 0, [this](int tab) {
        Play(EffectsSound::button);
        // Tab 0 becomes Buy and tab 1 Sell, so the tabs and the enumerators must keep the same
        // order.
        Mode = static_cast<Side>(tab);
        UpdateView();
    }));
    AddTables();
    AddControls();
    UpdateView();
}

void BuySellScreen::AddTables() {
    append(TradeCaptions({text("GoodsGoodsName"), text("MarketSellBuyPrice"), text("MarketSellBuyProfit")}));
    goodsValues = append(TradeValues());
    accountCaptions = append(TradeCaptions(Texts(3)));
    accountValues = append(TradeValues());
}

void BuySellScreen::AddControls() {
    stepper = makeRef<AmountStepper>();
    stepper->changed.connect([this](double) {
        Play(EffectsSound::stepper);
        UpdateTotal();
    });
    applyButton = MainButton("GoodsBuyMode", [this] { Apply(); });
    applyButton->name = "apply";
    append({Spacer(6), Cells({stepper, applyButton})});
}

void BuySellScreen::UpdateView() {
    const CargoData& hold = *Game::save->_cargo;
    const bool buying = Mode == Side::Buy;
    const bool atALoss = !buying && offer.sellbuyKoef < 1;
    // The sign turns negative just for a sale with a coefficient below 1: if MarginPercent() gives
    // 20, the sell tab shows -20% and the buy tab 20%.
    const int profit = atALoss ? -Trade::MarginPercent(offer) : Trade::MarginPercent(offer);

    goodsValues->setTexts({offer.name(), Price(offer.price), fmt::format("{}%", profit)});
    accountCaptions->setTexts(
        {text("MarketSellBuyBalance"), text("GoodsCargoPlace"), text(buying ? "GoodsBuyPrice" : "GoodsSalePrice")});
    accountValues->setTexts({Price(hold.balance), fmt::format("{}/{}", hold.cargoTotal(), Hold::Capacity())});
    applyButton->setLabel(text(buying ? "GoodsBuyMode" : "GoodsSellMode"));
    // The amount goes back to 0 before the new limit is set, so an amount chosen for buying is not
    // carried into selling.
    stepper->setValue(0);
    stepper->setMaximum(buying ? Trade::MostToBuy(offer) : Trade::MostToSell(offer));
    UpdateTotal();
}

void BuySellScreen::UpdateTotal() {
    accountValues->cell(kTotalCell).setText(Price(Trade::Total(offer, stepper->amount())));
}

void BuySellScreen::Apply() {
    Play(EffectsSound::button);
    if (Mode == Side::Sell) {
        Trade::Sell(offer, stepper->amount(), SelectedStation::Name);
    } else if (!Trade::Buy(offer, stepper->amount(), SelectedStation::Name)) {
        return;
    }
    UpdateView();
}
