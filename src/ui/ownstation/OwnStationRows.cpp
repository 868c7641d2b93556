/*
 * Builds rows from the station's state at the moment of construction; none of them watches for
 * later changes, so whoever holds them must rebuild them. Storage and guard rows do not act on a
 * tap themselves but emit their index for the screen to handle. A subsystem row carries its own
 * tap through the checks, the question and the purchase, and then redraws itself. Trade route rows
 * just display.
 */
#include "ui/ownstation/OwnStationRows.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Numbers.h"
#include "rules/career/Ranks.h"
#include "rules/common/Events.h"
#include "rules/common/Speech.h"
#include "rules/common/lang.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/ownstation/StationGuards.h"
#include "rules/ownstation/StationSubsystem.h"
#include "rules/ownstation/TradeRoutes.h"
#include "rules/ships/ShipType.h"
#include "world/sound/EffectsSound.h"

using namespace kit;

namespace {

constexpr int kReminderSeconds = 20;
constexpr engine::Color kUncheckedGrey = 0xAAAAAA;

Ref<engine::LayoutGroup> TitleOverDetail(std::string_view title, std::string_view detail) {
    // The detail keeps the title's colour at 1 / 1.2, about 0.83 of full opacity, and so reads as
    // secondary.
    return Fill(Column({Line(title, {.size = 11, .color = TextColorScreens::Blue}),
                        Line(detail, {.color = TextColorScreens::Blue, .alpha = 1 / 1.2})}));
}

Ref<engine::LayoutGroup> ForSaleBox(bool forSale) {
    // The frame numbers run against the flag: goods for sale take frame 0, the others frame 1 in
    // grey.
    const auto picture = Game::VECTOR_SPRITES->frame("checkBox", forSale ? 0 : 1);
    return Centered(Icon(picture, 24, forSale ? Ink(TextColorScreens::Blue) : Ink(kUncheckedGrey)));
}

}  // namespace

void ShowNeedRepair() {
    Speech::AssistantSays(text("OwnStationDamaged"), kReminderSeconds);
    Play(EffectsSound::error);
}

// The row keeps a reference to the subsystem, not a copy, so the object passed in must outlive the
// row.
OwnStationSubSystemPanel::OwnStationSubSystemPanel(const StationSubsystem& shown)
    : TapRow(TextColorScreens::Blue, [this] { processUpgradePrepare(); }), subsystem(shown) {
    name = subsystem.nameKey;
    Update();
}

// Clears the old children first, because it runs both at construction and after an upgrade;
// without that the new level would be added beside the old one.
void OwnStationSubSystemPanel::Update() {
    disposeChildren();
    const auto level =
        Line(std::to_string(subsystem.Level()), TextStyle{.size = 18, .color = TextColorScreens::Green}.centered());
    level->setWidth(22);
    append({Icon(SpritePicture(subsystem.icon), 26, TextColorScreens::Blue, 0.8), level,
            TitleOverDetail(text(subsystem.nameKey), subsystem.describe(OwnStation()))});
}

// Damage is tested before anything else and ends the tap with the reminder. Next comes a trial
// check, so that the price question is put only for an upgrade that could go through at that
// moment.
void OwnStationSubSystemPanel::processUpgradePrepare() {
    if (!OwnStation().isRepaired()) return ShowNeedRepair();
    if (const SubsystemRefusal refusal = subsystem.CheckUpgrade(); refusal != SubsystemRefusal::None) {
        Explain(refusal);
    } else {
        Play(EffectsSound::error);
        // The answer may come after the screen has dropped its rows, so the callback holds a
        // counted reference that keeps this one alive.
        Choose(text("StationSystemUpdH"), text("StationSystemUpdQ") + Price(subsystem.upgradeCost()),
               {{"StationSystemUpdYes", [row = Ref(this)] { row->processUpgrade(); }}, {"StationSystemUpdNo"}});
    }
    // Reached after a refusal and also right after the question is put, without waiting for its
    // answer; a damaged station returns earlier and skips it.
    subsystem.ReportIfComplete();
}

// `Upgrade` gives its own verdict here, as money or trade may have changed while the question was
// open. A refusal is explained as on the first check, and the level shown stays as it was.
void OwnStationSubSystemPanel::processUpgrade() {
    if (const SubsystemRefusal refusal = subsystem.Upgrade(); refusal != SubsystemRefusal::None)
        return Explain(refusal);
    Play(EffectsSound::missionCompleted);
    Update();
}

// Serves both the check before the question and the purchase after it. `None` has an empty case so
// that the switch names it, though both callers filter it out.
void OwnStationSubSystemPanel::Explain(SubsystemRefusal refusal) const {
    switch (refusal) {
        case SubsystemRefusal::QuestRequired:
            return TellRefusal(text("QuestRequiredHeader"), text("QuestRequiredContent"));
        case SubsystemRefusal::TooLittleTrade:
            return TellRefusal(text("OwnStationUpgrTradeH4"),
                               fmt::format("{}{}{}{}", text("OwnStationUpgrTradeH5"), toInt(OwnStation()._tradeExp),
                                           text("OwnStationUpgrTradeH6"), subsystem.TradeNeeded()));
        case SubsystemRefusal::AtMaximum:
            return TellRefusal(text("OwnStationSubSysMaxUpgHd"), text("OwnStationSubSysMaxUpgH1"));
        case SubsystemRefusal::TooPoor:
            return TellRefusal(text("OwnStationSubSysMaxUpgHd"),
                               text("OwnStationSubSysMaxUpgH2") + std::to_string(subsystem.upgradeCost()));
        case SubsystemRefusal::None: return;
    }
}

// `cargoType`, `cargoCount` and `cargoForSell` are read as parallel lists, one index for one kind
// of goods. If the stored key matches no known goods, the row still appears, with the raw key as
// its name and an empty price.
OwnStationCargo::OwnStationCargo(int entry) : LayoutGroup(engine::Layout::row(0, {}, engine::Align::Justify)) {
    const OwnStationData& station = OwnStation();
    const std::string& key = station.cargoType.at(entry);
    const GoodsType* goods = GoodsType::getByName(key);
    const TextColorScreens* state = station.cargoForSell[entry] != 0 ? TextColorScreens::Blue : TextColorScreens::White;

    // The row has two separate tap targets: the box toggles the sale, the rest opens the question
    // about the goods. Inside the lambda the captured `entry` is const, so `int{entry}` passes the
    // bus a plain int, the type the listeners take.
    const auto box = TappableRow("Sell" + key, state, [entry] { bus.emit(Events::OWNSTATION_CARGO_CHECK, int{entry}); },
                                 {Fill(ForSaleBox(station.cargoForSell[entry] != 0))});
    const Texts figures{goods ? goods->Name() : key, std::to_string(station.cargoCount[entry]),
                        goods ? Price(TradeRoutes::UnitPrice(*goods)) : ""};
    // Both targets need distinct names, so the box adds a prefix to the key and this one uses the
    // key alone.
    const auto rest = TappableRow(key, state, [entry] { bus.emit(Events::OWNSTATION_CARGO_SELECT, int{entry}); },
                                  {Fill(ValueRow(figures, kValue.colored(TextColorScreens::Blue)))});
    // Without margins the cells stand under the table's heads.
    append({Percent(25, Padded({3, 0}, box)), Percent(75, Padded({3, 0}, rest))});
}

// An unknown ship type falls back to its key and no picture, and a guard without a rank gets a
// wording of its own.
OwnStationGuardsPanel::OwnStationGuardsPanel(int guard)
    : TapRow(TextColorScreens::Blue, [guard] { bus.emit(Events::OWNSTATION_GUARD_SELECT, int{guard}); }) {
    name = fmt::format("Guard{}", guard);
    const std::string& key = OwnStation()._guards.at(guard)->Type;
    const ShipType* model = ShipType::GetTypeByName(key);
    const CombatRanks* rank = StationGuards::GetGuardRank(guard);
    const std::string condition =
        fmt::format("{}{}% {}{}", text("OwnStationGuardsH9"), std::floor(OwnStation()._guardsDamage[guard] * 100),
                    text("OwnStationGuardsRank"), rank ? rank->Name() : text("NoneGuardRank"));
    append({Icon(model ? ShipPicture(*model) : nullptr, 36, {}, 0.8),
            TitleOverDetail(model ? model->Name() : key, condition)});
}

// The tap action is empty, since a route offers nothing to choose. The route is read here and not
// kept, so the row does not depend on it later.
OwnStationTradeRoute::OwnStationTradeRoute(const TradeRouteInfo& route) : TapRow(TextColorScreens::Blue, [] {}) {
    // Just two wordings exist: a demand other than `kHighDemand` is shown as low.
    const bool eager = route.demand == TradeRouteInfo::kHighDemand;
    append(TitleOverDetail(
        joined({route.CargoType->Name(), " ", text(eager ? "OwnStationHighDemand" : "OwnStationLowDemand")}),
        fmt::format("{} [{}] {}ly", route.SystemName, route.StationName, route.Destionation)));
}
