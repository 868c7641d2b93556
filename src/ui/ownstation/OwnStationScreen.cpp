// The screen's seven blocks, and keeping them up to date.
#include "ui/ownstation/OwnStationScreen.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/StringSupport.h"
#include "rules/common/lang.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/ownstation/StationSubsystem.h"
#include "rules/ownstation/TradeRoutes.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/ownstation/OwnStationPopups.h"
#include "ui/ownstation/OwnStationRows.h"

using namespace kit;

namespace {

// Seconds that must be exceeded before the balance and experience are written again.
constexpr double kAccountsSeconds = 2;
constexpr int kLeft = 0, kRight = 1;

// Cell positions in `tradeFigures`. They must match the order of the heads in `TradeBlock`, or
// figures would land under the wrong caption.
enum TradeFigure { Estimate, Balance, Experience };

constexpr TextStyle kTableHead{.size = 9, .color = 0xFFD270, .align = engine::HAlign::Center, .capitals = true};
constexpr TextStyle kTableValue{.size = 9, .align = engine::HAlign::Center, .capitals = true};

Ref<CellRow> TableHead(std::initializer_list<const char*> keys) {
    Texts texts;
    for (const char* key : keys) texts.push_back(text(key));
    return CaptionRow(texts, kTableHead);
}

Nodes SubsystemsBlock() {
    Nodes rows;
    for (const StationSubsystem& subsystem : StationSubsystem::all) {
        rows.emplace_back(makeRef<OwnStationSubSystemPanel>(subsystem));
    }
    return rows;
}

// Guards the popups that need a working station. The damage test comes first, so a damaged station
// gives the reminder and `Open`, with its click, is not reached.
template <class Popup>
void OpenIfRepaired() {
    if (!OwnStation().isRepaired()) return ShowNeedRepair();
    OwnStationPopup::Open<Popup>();
}

}  // namespace

void OwnStationScreen::initialize() {
    setTitle(text("OwnStationHeader"));
    setBackButton("MenuClose", goAway());
    setBanner("spaceport");

    const auto columns = append(ColumnsLayout::ForScreen());
    // `nodes` is taken by value, so the header can be put in front of the block's own rows before
    // they are stacked into a column.
    const auto addBlock = [&](int column, const char* headerKey, Nodes nodes) {
        nodes.insert(nodes.begin(), SectionHeader(text(headerKey)));
        columns->addChildToColumn(Column(nodes, 2, {3, 2}), column);
    };
    addBlock(kRight, "OwnStationRepairHeader", RepairBlock());
    addBlock(kRight, "OwnStationWarpHeader", WarpBlock());
    addBlock(kLeft, "OwnStationSubsystemsHdr", SubsystemsBlock());
    // Passed straight to `Open` without the repair test, so the look can be ordered while the
    // station is damaged.
    addBlock(kLeft, "OwnStationTypeH6", {TextButton("OwnStationTypeH7", OwnStationPopup::Open<OwnStationChangeType>)});
    addBlock(kRight, "OwnStationGuardsHeader", GuardsBlock());
    addBlock(kRight, "OwnStationUpgrStorageHdr", StorageBlock());
    addBlock(kLeft, "OwnStationTradeHeader", TradeBlock());
    StationOrders::ExplainRepairOnce();
}

void OwnStationScreen::disposing() {
    // Popups live in the toast layer, not in this screen, and would otherwise stay up after it.
    // The look popup is marked to outlive the screen and remains.
    OwnStationPopup::CloseWithScreen();
    MenuScreen::disposing();
}

Nodes OwnStationScreen::RepairBlock() {
    // The container has to exist before `ShowRepairState`, which empties and refills it. The
    // guard, storage and route blocks follow the same order.
    repairRows = Column({});
    ShowRepairState();
    // The table is redrawn whatever `Repair` achieved, so it shows the state that the order left
    // behind.
    const auto onRepairBTN = [this] {
        StationOrders::Repair();
        ShowRepairState();
    };
    return {TableHead({"OwnStationRepairH1", "OwnStationRepairH2", "OwnStationRepairH3"}), repairRows,
            TextButton("OwnStationRepairBtn", onRepairBTN)};
}

// These figures are read once, when the screen is built. With no point selected on the map the
// target cell stays empty.
Nodes OwnStationScreen::WarpBlock() {
    const Ref<RoutePoint>& target = GalaxyMap::_instance->PointSelected;
    const Texts figures{std::to_string(OwnStation().SS_warpJumpDistance()) + " ly",
                        Tenths(StationOrders::GetNextJump()) + " ly", target ? target->name : ""};
    const auto button = TextButton("OwnStationWarpHeader", [this] { onWarpBTN(); });
    button->name = "WarpStation";
    return {TableHead({"OwnStationWarpHdr7", "OwnStationWarpHdr8", "OwnStationWarpHdr9"}),
            ValueRow(figures, kTableValue), button};
}

Nodes OwnStationScreen::GuardsBlock() {
    guardRows = Column({});
    ShowGuards();
    // The update event redraws after changes made elsewhere, such as in the popup, while the
    // select event brings the index of a tapped row.
    listen(Events::OWNSTATION_UPDATE_GUARDS, [this] { ShowGuards(); });
    listen(Events::OWNSTATION_GUARD_SELECT, [this](int guard) { onGuardSelect(guard); });
    return {TextButton("OwnStationGuardsH1", OpenIfRepaired<AddGuardPanel>), guardRows};
}

Nodes OwnStationScreen::StorageBlock() {
    storageRows = Column({});
    ShowStorage();
    // The sound belongs to this event alone; toggling a check box below redraws the same rows
    // silently.
    listen(Events::OWNSTATION_UPDATE_CARGO, [this] {
        Play(EffectsSound::KarmaUp);
        ShowStorage();
    });
    listen(Events::OWNSTATION_CARGO_CHECK, [this](int entry) {
        StationOrders::ToggleForSale(entry);
        ShowStorage();
    });
    listen(Events::OWNSTATION_CARGO_SELECT, [this](int entry) { onCargoSelect(entry); });
    return {TextButton("OwnStationCargoH6", OpenIfRepaired<AddCargoPanel>),
            TableHead({"OwnStationCargoH1", "OwnStationCargoH9", "OwnStationCargoH5", "OwnStationCargoH10"}),
            storageRows};
}

Nodes OwnStationScreen::TradeBlock() {
    // Must be created before `ShowRoutes` and `ShowAccounts`, because both write into its cells.
    // It starts with three empty texts, so the cells are there to be filled.
    tradeFigures = ValueRow({"", "", ""}, kValue.sized(kTableValue.size));
    routeRows = Column({});
    ShowRoutes();
    ShowAccounts();
    listen(Events::OWNSTATION_UPDATE_TRADE_ROUTES_INFO, [this] { ShowRoutes(); });
    // Balance and experience are polled here instead of being awaited as events. With frames of
    // 0.5 s the timer reaches 2.0 on the fourth without passing the limit, and the fifth, at 2.5,
    // refreshes. The surplus is dropped at the reset.
    onFrame([this](double seconds) {
        updateTimer += seconds;
        if (updateTimer <= kAccountsSeconds) return;
        updateTimer = 0;
        ShowAccounts();
    });
    return {TableHead({"OwnStationTradeH6", "MarketSellBuyBalance", "OwnStationTradeH7"}), tradeFigures, routeRows};
}

void OwnStationScreen::ShowRepairState() {
    // Old rows go first, since this also runs after each press of the repair button.
    repairRows->disposeChildren();
    for (const auto& [mineral, needed, inHold] : OwnStation().GetRepairState()) {
        repairRows->append(ValueRow({mineral, needed, inHold}, kTableValue));
    }
}

// A row remembers its position in `_guards`, so the whole list is rebuilt after a change; a row
// left over would report an index that may now mean another guard.
void OwnStationScreen::ShowGuards() {
    guardRows->disposeChildren();
    for (int i = 0; i < std::ssize(OwnStation()._guards); ++i) guardRows->add<OwnStationGuardsPanel>(i);
}

// The rows carry indices into `cargoType`, so a removed entry shifts those after it: once entry 1
// is gone, the goods from entry 2 must answer as 1.
void OwnStationScreen::ShowStorage() {
    storageRows->disposeChildren();
    for (int i = 0; i < std::ssize(OwnStation().cargoType); ++i) storageRows->add<OwnStationCargo>(i);
}

// The profit estimate is refreshed together with the routes. The other two cells belong to
// `ShowAccounts`.
void OwnStationScreen::ShowRoutes() {
    routeRows->disposeChildren();
    for (const TradeRouteInfo& route : TradeRoutes::routes) routeRows->add<OwnStationTradeRoute>(route);
    tradeFigures->cell(Estimate).setText(
        joined({StringSupport::PriceAddDots(TradeRoutes::ProfitEstimate(), ""), " ", text("OwnStationTradeH5")}));
}

void OwnStationScreen::ShowAccounts() {
    tradeFigures->cell(Balance).setText(Price(Game::save->_cargo->balance));
    tradeFigures->cell(Experience).setText(Whole(OwnStation()._tradeExp));
}
