/*
 * Shows what a sale of exploration data would bring, and carries it out. `SetData` takes a quote
 * and draws the whole window from it, while `Sell` takes a fresh quote, concludes it, shows the
 * reward and has the window drawn again. The quote in `sale` is a snapshot that ages while the
 * window is open.
 */
#include "ui/exploration/survey/DiscoveriesPortMenu.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/save/Save.h"
#include "ui/HandOver.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/kit/Tables.h"
#include "world/planets/PlanetManager.h"

using namespace kit;

namespace {

/// A system worth more stands out.
constexpr int bigPrice = 2'000'000;

Ref<TapRow> DiscoveryItem(const ScanSource& entry) {
    // A price of exactly 2,000,000 is still blue.
    const TextColorScreens* color = entry.price > bigPrice ? TextColorScreens::Purple : TextColorScreens::Blue;
    return TappableRow(entry.name, color, [] {},
                       {Fill(Line(entry.name, {.size = 9, .color = color})),
                        Fill(Line(Price(entry.price), {.size = 9, .color = color, .align = engine::HAlign::Right}))});
}

std::string DataAmount(const DataSale& sale) {
    // Entries that would pay nothing in all show a dash. With 3 entries in the sale and 5 fresh
    // ones, the cell gives 3, the joining word and 5; without any in the sale it begins with 0.
    if (sale.profit == 0 && !sale.data.empty()) return "-";
    return fmt::format("{} {} {}", sale.data.size(), text("ModulePowerUsingOf"), Game::save->_scan.FreshData.size());
}

}  // namespace

void DiscoveriesPortMenu::initialize() {
    setTitle(text("DiscoveriesScreen"));
    setBackButton("MenuClose", goAway());
    setBanner("discoveries");
    SetData();
}

void DiscoveriesPortMenu::SetData() {
    sale = DataSale::Quote();
    clear();
    append({Note(text("DiscovrRestr")),
            CaptionRow({text("MarketFinanceHeader"), text("DiscoveryDataAmount"), text("RankBonus")}),
            ValueRow({"+" + Price(sale.profit), DataAmount(sale), fmt::format("{}%", toInt(sale.bonus * 100))}),
            MainButton("SellDiscoveriesBTN", [this] { Sell(); })});
    const auto columns = append(ColumnsLayout::ForScreen());
    for (const ScanSource& entry : sale.data) {
        // Worthless entries get no row, although the amount above still counts them.
        if (entry.price > 0) columns->deal(DiscoveryItem(entry));
    }
}

void DiscoveriesPortMenu::Sell() {
    // The world runs on behind the window, and losing the ship loses the data.
    sale = DataSale::Quote();
    // With nothing to gain the button merely clicks: no sale is concluded and no reward appears.
    if (sale.profit == 0) return Play(EffectsSound::button);
    Play(EffectsSound::missionReward);
    ShowReward(sale.Conclude(SelectedStation::Name));
    // Comes after `Conclude`, so that the new quote is taken from what the sale has left.
    SetData();
    // The current system's entry has moved or gone, so the HUD must look it up again.
    bus.emit(Events::SYSTEM_ID_CHANGED, std::uint32_t{PlanetManager::systemSeed});
}
