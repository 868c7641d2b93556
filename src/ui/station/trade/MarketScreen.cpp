/*
 * Draws the station's market and opens the trade screen for the row pressed. Draw() copies the
 * stored market into rows, and each drawn row carries its index in that copy. A press sends the
 * index over the bus to Choose(), which stores the offer in selectedGoods and changes the screen.
 * SET_MARKET replaces the stored market and draws again, which renews rows and indexes together.
 */
#include "ui/station/trade/MarketScreen.h"

#include <algorithm>

#include "rules/career/MarketGenerator.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/StringSupport.h"
#include "rules/save/Save.h"
#include "ui/station/MarketMenu.h"

using namespace kit;

namespace {

constexpr double kDemandMarkSide = 16;
constexpr int kStrongestDemand = 3;

/// Name, cargo, price and demand, in per cent of the width.
std::vector<double> MarketColumns() {
    return {35, 20, 25, 20};
}

const TextColorScreens* DemandColor(int demand) {
    if (demand == 0) return TextColorScreens::Blue;
    return demand > 0 ? TextColorScreens::Green : TextColorScreens::Red;
}

// The number becomes part of the picture's name: 2 gives "icon_demandHigh2", -3 gives
// "icon_demandLow3" and 0 the plain middle mark.
std::string DemandMark(int demand) {
    if (demand == 0) return "icon_demandMed";
    return (demand > 0 ? "icon_demandHigh" : "icon_demandLow") + std::to_string(std::abs(demand));
}

Ref<TapRow> MarketPanel_Item(int index, const MarketSource& offer) {
    // Values outside -3 to 3 are drawn as 0, so a demand of 4 gets the blue middle mark and no
    // picture name is formed from it.
    const int demand = std::abs(offer.demand) <= kStrongestDemand ? offer.demand : 0;
    const TextColorScreens* color = DemandColor(demand);
    const TextStyle style = kValue.colored(color);
    const std::vector<double> widths = MarketColumns();
    const auto choose = [index] { bus.emit(Events::MARKET_ITEM_SELECTED, int{index}); };
    auto row =
        TappableRow(offer.goods->_typeName, color, choose,
                    {Percent(widths[0], Padded({0, 14}, Line(offer.name(), {.color = color}))),
                     Percent(widths[1], Line(offer.cargo > 0 ? std::to_string(offer.cargo) : "-", style)),
                     Percent(widths[2], Line(StringSupport::PriceAddDots(offer.price, "CR"), style)),
                     Percent(widths[3], Centered(Icon(InterfacePicture(DemandMark(demand)), kDemandMarkSide, color)))});
    row->setLayout(engine::Layout::row(3));
    row->setPadding(2);
    return row;
}

Ref<CellRow> MarketHeader() {
    return CaptionRow(
        {text("MarketNameHeader"), text("MarketCargoHeader"), text("MarketPriceHeader"), text("MarketActionHeader")},
        {.align = engine::HAlign::Center, .bold = true, .capitals = true}, "bg_tab_bg_white", MarketColumns());
}

}  // namespace

void MarketScreen::initialize() {
    setTitle(text("MenuMarket"));
    setBackButton("MenuReturn", goAway());
    setBanner("market");
    setGap(0);
    listen(Events::SET_MARKET, [this](const std::vector<MarketSource>& market) {
        MarketGenerator::marketData = market;
        Draw();
    });
    listen(Events::MARKET_ITEM_SELECTED, [this](int index) { Choose(index); });
    Draw();
}

void MarketScreen::Draw() {
    clear();
    // Copied even when empty, so that old rows cannot be chosen. An empty market leaves the body
    // blank, without the header.
    rows = MarketGenerator::marketData;
    if (rows.empty()) return;

    append(MarketHeader());
    const MarketType* category = nullptr;
    for (int index = 0; index < std::ssize(rows); ++index) {
        MarketSource& offer = rows[index];
        // Filled in on the copy, so the stored market keeps its own cargo value and the chosen
        // offer carries the count from this drawing.
        offer.cargo = Game::save->_cargo->GetCargoTypeCount(offer.goods);
        // A heading is drawn where the category differs from that of the goods before. Goods of
        // one category must therefore stand together, or its heading would repeat.
        if (offer.goods->_market != category) {
            category = offer.goods->_market;
            append(Padded({7, 6, 3, 6}, Line(category->Name(), {.alpha = 0.8, .bold = true})));
        }
        // Hidden goods still use up an index, which keeps the index of each drawn row equal to its
        // place in rows.
        if (offer.goods->_showOnMarket) append(MarketPanel_Item(index, offer));
    }
}

void MarketScreen::Choose(int index) {
    Play(EffectsSound::button);
    if (index < 0 || index >= std::ssize(rows)) return;
    // Must come before the screen change, because BuySellScreen copies selectedGoods when it is
    // initialized.
    selectedGoods = rows[index];
    fire(MarketMenu::SCREEN_BUY_SELL_ID);
    // A coefficient of 0.9 sends the green action and 1.1 the red one; exactly 1 sends neither.
    if (selectedGoods.sellbuyKoef < 1) SendAction(ButtonNames::BUTTON_CLICK_GREEN_GOODS);
    if (selectedGoods.sellbuyKoef > 1) SendAction(ButtonNames::BUTTON_CLICK_RED_GOODS);
}
