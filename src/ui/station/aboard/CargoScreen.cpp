/*
 * Draws one of two tabs into a single content group and lets the player throw cargo overboard.
 * Update() is the one way to redraw: it empties the group and the row list, then fills them for
 * the current tab. A tap on a cargo panel travels as an index over the event bus to OfferDrop,
 * which resolves it against the rows last drawn. Both kinds of drop end in ConfirmDrop, which acts
 * on the ship only after a yes.
 */
#include "ui/station/aboard/CargoScreen.h"

#include <fmt/format.h>

#include "engine/widgets/Ranges.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/globalSettings.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/save/Save.h"
#include "rules/station/Hold.h"
#include "ui/kit/Tables.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

using namespace kit;

namespace {

constexpr int kCargoTab = 0;
// Indexed by View. Each key serves as both the tab's caption and the screen's title, so the order
// must agree with kCargoTab.
constexpr std::string_view kHoldTabs[] = {"CargoScreen", "MaterialScreenHeader"};
constexpr double kUnitsWidth = 36;

struct CargoColors {
    const TextColorScreens *ground, *name, *count;
};

CargoColors CargoColorsOf(const MarketType* category) {
    using Color = TextColorScreens;
    if (category == MarketType::Other) return {Color::Purple, Color::Purple, Color::White};
    if (category == MarketType::NonLegal) return {Color::Purple, Color::Red, Color::White};
    return {Color::Blue, Color::Blue, Color::Green};
}

// The index is a place in the list being drawn, not an identity. It means something only until the
// next Update().
Ref<TapRow> CargoPanel(int index, const MarketSource& entry) {
    const MarketType* category = entry.goods->_market;
    const CargoColors colors = CargoColorsOf(category);
    const auto units = Line(std::to_string(entry.count), kValue.colored(colors.count).sized(14));
    units->setMinSize({kUnitsWidth, 0});
    return TappableRow(
        entry.goods->_typeName, colors.ground, [index] { bus.emit(Events::CARGO_IN_SCREEN_SELECTED, int{index}); },
        {units, Fill(Column({Line(entry.name(), {.size = 11, .color = colors.name}),
                             Line(category->Name(), {.size = 8, .color = colors.name, .alpha = 0.7})}))});
}

Ref<engine::Label> StockFigures(int count, int capacity, const TextStyle& style) {
    return Line(fmt::format("{} / {}", count, capacity), style);
}

// The row takes no tap action, so materials can be looked at but not dropped. The three widths add
// up to 100 percent.
Ref<TapRow> MaterialPanel(const CraftMaterial& material) {
    const int count = Game::save->_extra.materials.at(material._id);
    const TextStyle figures{.size = 9, .color = TextColorScreens::Green, .align = engine::HAlign::Right};
    return TappableRow(material._typeName, TextColorScreens::Blue, nullptr,
                       {Percent(54, Line(material.Name(), {.color = TextColorScreens::Blue})),
                        Percent(18, StockFigures(count, globalSettings::materialCountMax, figures)),
                        Percent(28, StockBar(count, globalSettings::materialCountMax))});
}

}  // namespace

void CargoScreen::initialize() {
    setBackButton("MenuClose", goAway());
    append(Tabs({std::begin(kHoldTabs), std::end(kHoldTabs)}, View, [this](int tab) {
        Play(EffectsSound::button);
        View = tab;
        Update();
    }));
    // Must exist before the first Update(), which empties and refills it.
    content = append(Column({}));
    listen(Events::CARGO_IN_SCREEN_SELECTED, [this](int index) { OfferDrop(index); });
    Update();
}

void CargoScreen::Update() {
    setTitle(text(kHoldTabs[View]));
    content->disposeChildren();
    // Keeps cargo indexes from outliving their panels. On the materials tab the list stays empty,
    // so a late selection event finds no row.
    rows.clear();
    View == kCargoTab ? DrawCargo() : DrawMaterials();
}

void CargoScreen::DrawCargo() {
    const CargoData& hold = *Game::save->_cargo;
    content->append(Row({StockFigures(hold.cargoTotal(), Hold::Capacity(), {.size = 12}),
                         Fill(StockBar(hold.cargoTotal(), Hold::Capacity())),
                         TextButton("MenuDropAllCargo", [this] { OfferDropAll(); })},
                        12, {4, 2, 4, 12}));

    // The panels and the stored list must come from the same call, or a tap could name the wrong
    // goods.
    rows = hold.GetCargoList();
    const auto grid = content->append(Grid(2));
    for (int index = 0; index < std::ssize(rows); ++index) grid->append(CargoPanel(index, rows[index]));
}

void CargoScreen::DrawMaterials() {
    const auto grid = content->append(Grid(2));
    for (const CraftMaterial* material : CraftMaterial::enum_) grid->append(MaterialPanel(*material));
}

void CargoScreen::OfferDrop(int index) {
    if (index < 0 || index >= std::ssize(rows)) return;
    // The question keeps the goods rather than the index, because the rows may be redrawn before
    // the answer comes.
    const GoodsType* goods = rows[index].goods;
    ConfirmDrop(text("DropCargoHeader"), asLabel(text("DropCargoMessage")) + goods->Name(), [goods](Ship& ship) {
        // The amount is what Jettison reports at the moment of the answer, not the count on the
        // panel. With zero units nothing is dropped into space.
        if (const int units = Hold::Jettison(goods->_typeName); units > 0) ship.DropCargo(goods->_typeName, units);
    });
}

void CargoScreen::OfferDropAll() {
    ConfirmDrop(text("DropAllCargoHeader"), text("DropAllCargoMessage"), &Ship::DropAllCargo);
}

void CargoScreen::ConfirmDrop(std::string title, std::string question, std::function<void(Ship&)> drop) {
    const auto onYes = [this, drop = std::move(drop)] {
        // The ship is looked up only now, since it may have been lost while the question was open.
        // The screen is redrawn either way.
        if (Ship* ship = ShipsManager::LivePlayer()) drop(*ship);
        Update();
    };
    Play(EffectsSound::error);
    ask(std::move(title), std::move(question), onYes, {.answerSound = EffectsSound::button});
}
