/*
 * Finds a star by name, filters the galaxy map by goods or faction, and offers shortcuts to the
 * player's station and the journey overlay. Both pickers and the reset button end in `Filter`,
 * which stores the result in `GalaxyMap` and announces it on the bus. Filtering leaves the window
 * open, while a successful search or a shortcut closes it.
 */
#include "ui/maps/MAP_FILTER_SCREEN.h"

#include "engine/widgets/Lists.h"
#include "rules/career/FactionType.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/goods/GoodsType.h"
#include "rules/goods/MarketType.h"
#include "rules/maps/JourneyOverlay.h"
#include "rules/maps/MapSearch.h"
#include "rules/save/Save.h"
#include "ui/kit/SearchField.h"

using namespace kit;
using engine::Picker;

namespace {

// Index 0 is the empty choice, so goods start at 1. An item's value is the type name of its
// market, which several goods can share, so the picker's position cannot be recovered from the
// filter.
std::vector<Picker::Item> GoodsChoices() {
    std::vector<Picker::Item> choices{{text("GoodsFilterNone")}};
    for (const GoodsType* goods : GoodsType::enum_) choices.push_back({goods->Name(), goods->_market->_typeName});
    return choices;
}

std::vector<Picker::Item> FactionChoices() {
    std::vector<Picker::Item> choices{{text("FactionNone")}};
    for (const FactionType* faction : FactionType::enum_) choices.push_back({faction->Name(), faction->_typeName});
    return choices;
}

// The action is moved into the closure, which therefore stays valid after the caller's own copy is
// gone.
Action Clicking(Action action) {
    return [action = std::move(action)] {
        Play(EffectsSound::button);
        action();
    };
}

}  // namespace

MAP_FILTER_SCREEN::MAP_FILTER_SCREEN() : MenuScreen(text("MapMenuFilterTitle")) {}

MAP_FILTER_SCREEN::~MAP_FILTER_SCREEN() = default;

void MAP_FILTER_SCREEN::initialize() {
    setBackButton("MenuReturn", goAway());
    AddSearch();
    AddFilters();
    AddShortcuts();
}

void MAP_FILTER_SCREEN::AddSearch() {
    SearchField* StarSearchInput = append(makeRef<SearchField>(text("SearchStarDefaultText")));
    // This closure is stored in the field's own signal, so it captures a raw pointer; a `Ref`
    // there would make the field keep itself alive.
    const Action onSearch = Clicking([this, StarSearchInput] { GoToMapPos(SearchMap(StarSearchInput->text())); });
    StarSearchInput->name = "StarSearchInput";
    StarSearchInput->entered.connect(onSearch);
    append(MainButton("SearchStarBTN", onSearch));
}

void MAP_FILTER_SCREEN::AddFilters() {
    comboBoxGoods = makeRef<Picker>(GoodsChoices());
    comboBoxFactions = makeRef<Picker>(FactionChoices());
    // The kept positions are restored before the handlers are connected, so opening the screen
    // does not run `Filter`.
    comboBoxGoods->setSelectedIndex(GoodsSelected);
    comboBoxFactions->setSelectedIndex(FactionSelected);
    comboBoxGoods->changed.connect([this](int goods) { Filter(goods, 0); });
    comboBoxFactions->changed.connect([this](int faction) { Filter(0, faction); });
    append({
        Labeled(text("GoodsFilter"), comboBoxGoods),
        Labeled(text("FactionFilter"), comboBoxFactions),
        TextButton("ResetFilters", Clicking([this] { Filter(0, 0); })),
    });
}

void MAP_FILTER_SCREEN::AddShortcuts() {
    // The place is asked for again at the click, so the button follows the station as it is then.
    if (OwnStationPlace()) append(TextButton("FindOwnStationBtn", Clicking([this] { GoToMapPos(OwnStationPlace()); })));
    const Action onShowJourney = [this] {
        JourneyOverlay::Show(Game::save->_scan);
        leave();
    };
    const Action onHideJourney = [this] {
        JourneyOverlay::Hide();
        leave();
    };
    append(Cells(
        {TextButton("ShowJourney", Clicking(onShowJourney)), TextButton("HideJourney", Clicking(onHideJourney))}));
}

void MAP_FILTER_SCREEN::Filter(int goods, int faction) {
    // Setting a picker can fire its handler, which would come back here. After `Filter(3, 0)`, for
    // instance, the faction picker's move to 0 would otherwise call `Filter(0, 0)` and wipe the
    // goods choice.
    if (std::exchange(isSelecting, true)) return;
    comboBoxGoods->setSelectedIndex(GoodsSelected = goods);
    comboBoxFactions->setSelectedIndex(FactionSelected = faction);
    isSelecting = false;
    GalaxyMap::goodsFilter = comboBoxGoods->selectedItem()->value;
    GalaxyMap::factionFilter = comboBoxFactions->selectedItem()->value;
    // Listeners get a single string: the goods filter if goods were chosen, otherwise the faction
    // filter, which after a reset is the value of the empty choice.
    bus.emit(Events::MARKET_MAP_FILTER_CHANGE,
             std::string(goods > 0 ? GalaxyMap::goodsFilter : GalaxyMap::factionFilter));
}

void MAP_FILTER_SCREEN::GoToMapPos(const std::optional<MapPlace>& place) {
    if (!place) return;
    place->Show();
    leave();
}
