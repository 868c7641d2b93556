#include "ui/station/shipyard/ShipShopScreen.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/ships/ShipPurposeType.h"
#include "rules/station/Shipyard.h"
#include "ui/HandOver.h"
#include "ui/station/MarketMenu.h"
#include "ui/station/shipyard/ShipShopDetailsScreen.h"

using namespace kit;

namespace {

constexpr double kShopPictureSide = 48;
constexpr double kShopFiguresWidth = 24;
constexpr double kShopGap = 6;
/// The part of a row, beside the picture, that the name and the price take.
constexpr double kShopNameShare = 58;

struct ShopColors {
    const TextColorScreens *ground, *name, *price, *figures;
};

ShopColors ShopColorsOf(const ShipType& model) {
    using Color = TextColorScreens;
    if (model.fractionReq) return {Color::Purple, Color::White, Color::Purple, Color::Purple};
    return {Color::Blue, Color::Blue, Color::Gold, Color::Green};
}

/// Lines that stay level with those of the column beside them when one of them has to shrink.
Ref<engine::Control> FigureColumn(const Texts& lines, const TextStyle& style) {
    const auto column = Column({}, 1);
    for (const std::string& line : lines) {
        const auto label = Line(line, style);
        label->setMinSize({0, engine::measureNode(*Line("0", style)).height});
        column->append(label);
    }
    return column;
}

Ref<engine::Control> ShipBuyPanel(int index, const ShipType& model) {
    if (!ShipPicture(model)) return Spacer();

    const ShopColors colors = ShopColorsOf(model);
    const std::string name = fmt::format("{} [{}]", model.shipName(), model.shipPurpose->Name());
    const std::string price = asLabel(text("MarketSellBuyBalanceChange")) + Price(model.baseCost);
    const auto captions = FigureColumn({text("ShipHullLabel"), text("ShipSpeedLabel"), text("ShipMnvrLabel")},
                                       {.size = 8, .color = colors.figures, .alpha = 0.8});
    const auto figures = FigureColumn({numberText(model.hull), numberText(model.speedMax), numberText(model.mnvr)},
                                      {.size = 8, .color = colors.figures, .align = engine::HAlign::Right});
    figures->setMinSize({kShopFiguresWidth, 0});

    // The figures keep to the right edge and give way first in a narrow row, so that the name can wrap and the
    // price stays on one line at one size on every row.
    auto keyFigures = makeRef<engine::LayoutGroup>(engine::Layout::row(kShopGap, engine::Align::End));
    keyFigures->append({captions, figures});
    return TappableRow(model._typeName, colors.ground, [index] { bus.emit(Events::SHIP_TO_BUY_SELECTED, int{index}); },
                       {ShipIcon(model, kShopPictureSide, colors.name),
                        Percent(kShopNameShare, Column({Paragraph(name, {.size = 11, .color = colors.name}),
                                                        Line(price, {.size = 9, .color = colors.price})},
                                                       4)),
                        Percent(100 - kShopNameShare, keyFigures)});
}

}  // namespace

void ShipShopScreen::initialize() {
    setTitle(text("ShipsPanelName"));
    setCloseButton("MenuClose", goTo(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID));

    SortedShips = Shipyard::ModelsAt(SelectedStation::Name);
    const auto grid = append(Grid(2));
    for (int index = 0; index < std::ssize(SortedShips); ++index)
        grid->append(ShipBuyPanel(index, *SortedShips[index]));
    listen(Events::SHIP_TO_BUY_SELECTED, [this](int index) { Show(SortedShips.at(index)); });
}

void ShipShopScreen::Show(const ShipType* model) {
    Play(EffectsSound::infoSound);
    ShipShopDetailsScreen::model = model;
    fire(MarketMenu::SCREEN_SHIP_SHOP_OVERVIEW_ID);
}
