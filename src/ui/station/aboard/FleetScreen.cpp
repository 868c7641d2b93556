/*
 * Shows the fleet as panels under a row of totals and carries out repairs, dismissals and a change
 * of mode. DrawPanels() rebuilds everything from FleetManager::fleet; it runs at the opening, on
 * FLEET_CHANGED, on a timer and after a repair. A tapped panel sends its index, which
 * onSlotSelected turns at once into a reference to the wingman, and the dialogs carry that
 * reference from then on. Whether a wingman has a living ship decides what can be done with him.
 */
#include "ui/station/aboard/FleetScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/widgets/Lists.h"
#include "rules/career/Ranks.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/StringSupport.h"
#include "rules/save/Save.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipHelper.h"
#include "rules/ships/ShipMercMode.h"
#include "rules/ships/ShipType.h"
#include "rules/station/FleetService.h"
#include "ui/station/aboard/ShipFleetPanel.h"
#include "world/ships/FleetManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

using namespace kit;

namespace {

/// Null while he travels.
Ship* ShipOf(const Fleet& wingman) {
    return wingman.shipLink && wingman.shipLink->IsAlive() ? wingman.shipLink.get() : nullptr;
}

/// -1 once he has left the fleet.
int PlaceInFleet(const Ref<Fleet>& wingman) {
    // Compares references, not names, so two wingmen with the same name stay distinct.
    const auto found = std::ranges::find(FleetManager::fleet, wingman);
    return found == FleetManager::fleet.end() ? -1 : static_cast<int>(found - FleetManager::fleet.begin());
}

FleetService::Customer AsCustomer(const Ship& ship) {
    return {ship.info, FleetManager::CheckShipNearStation(&ship)};
}

// Wingmen without a living ship are left out, so neither the total price nor the joint repair
// covers them. With three wingmen and one still travelling, two are priced.
std::vector<FleetService::Customer> Customers() {
    std::vector<FleetService::Customer> customers;
    for (const Fleet* wingman : FleetManager::fleet) {
        if (const Ship* ship = ShipOf(*wingman)) customers.push_back(AsCustomer(*ship));
    }
    return customers;
}

void Regroup() {
    for (const Fleet* wingman : FleetManager::fleet) {
        if (Ship* ship = ShipOf(*wingman)) ship->StandDown(ShipsManager::player_ship);
    }
}

/// His ship flies on as a trader.
void Dismiss(const Ref<Fleet>& wingman) {
    // The place is looked up when the answer arrives, because the fleet may have shifted since the
    // question. A wingman who has already gone is ignored.
    const int place = PlaceInFleet(wingman);
    if (place < 0) return;
    if (Ship* ship = ShipOf(*wingman)) {
        ship->behaivor = NPCType::Trader;
        ship->targetObject = nullptr;
    }
    // Nothing is redrawn here. The panel goes at the next DrawPanels(), called by FLEET_CHANGED or
    // by the timer.
    FleetManager::RemoveShipFromFleet(place);
    Play(EffectsSound::btn_click);
}

Ref<engine::Picker> ModePicker() {
    std::vector<engine::Picker::Item> modes;
    for (const ShipMercMode* mode : ShipMercMode::enum_) modes.push_back({mode->Name(), std::string(mode->_typeName)});
    auto picker = makeRef<engine::Picker>(std::move(modes));
    picker->name = "fleetMode";
    // The picker works with positions while the save holds a mode's id. The two agree only as long
    // as each mode's id equals its place in ShipMercMode::enum_.
    picker->setSelectedIndex(Game::save->_extra.fleetMode);
    picker->changed.connect([](int index) { Game::save->_extra.fleetMode = ShipMercMode::enum_.at(index)->id; });
    return picker;
}

}  // namespace

void FleetScreen::initialize() {
    setTitle(text("FleetHeader"));
    setCloseButton("MenuClose", goAway());
    append(CaptionRow({text("FleetScrSize"), text("FleetScrReward"), text("FleetScrPower"), text("FleetScrRepair")},
                      kCaption.sized(11)));
    totals = append(ValueRow(Texts(4)));
    FleetPanels = append(Grid(2));
    append(Grid(2, {TextButton("FleetAllRepair", [this] { RepairAll(); }), TextButton("FleetActionRegroup", Regroup),
                    ModePicker()}));
    // Needs totals and FleetPanels, so it comes after both have been created.
    DrawPanels();

    listen(Events::SHIP_FLEET_SELECTED, [this](int index) { onSlotSelected(index); });
    listen(Events::FLEET_CHANGED, [this] { DrawPanels(); });
    onFrame([this](double seconds) {
        timeSpent += seconds;
        // The limit itself does not count. With frames of 0.5 seconds the sixth reaches exactly 3
        // and waits; the seventh, at 3.5, redraws and starts again from zero.
        if (timeSpent <= updateInterval) return;
        timeSpent = 0;
        DrawPanels();
    });
}

void FleetScreen::DrawPanels() {
    const auto& fleet = FleetManager::fleet;
    FleetPanels->disposeChildren();
    int power = 0;
    for (int index = 0; index < std::ssize(fleet); ++index) {
        FleetPanels->add<ShipFleetPanel>(index, *fleet[index]);
        // Counts every wingman, also those still travelling, unlike the repair price below.
        power += fleet[index]->damage;
    }
    const CombatRanks* rank = CombatRanks::GetRank(Game::save->_progress.battleProgress);
    totals->setTexts({fmt::format("{}{}{}", fleet.size(), text("FleetReadyRepairOf"), rank->_maxFleetSize),
                      fmt::format("{} %", toInt(FleetManager::GetFleetReward() * 100)),
                      fmt::format("{} {}", power, text("Unit_dps")), Price(FleetService::CalcRepairAll(Customers()))});
}

void FleetScreen::onSlotSelected(int index) {
    // The fleet can shrink between the drawing of a panel and the tap on it, so the index is
    // checked again.
    if (index < 0 || index >= std::ssize(FleetManager::fleet)) return;
    const Ref<Fleet> wingman = FleetManager::fleet[index];
    if (!wingman) return;
    const Ship* ship = ShipOf(*wingman);
    // Without a ship there is nothing to repair, so dismissal is the only offer.
    if (!ship) return OfferDismissal(wingman);

    // Worked out once: the sum in the question is the same one that Repair() later hands to the
    // service.
    const int price = ShipHelper::ServiceCost(ship->info);
    const std::string question =
        fmt::format("{}\n{}{}[{}]\n{}{}", text("FleetQuestion"), text("FleetSelectedPilot"), wingman->Name,
                    wingman->shipType->Name(), text("FleetSelectedRepair"), StringSupport::PriceAddDots(price, "CR"));
    Play(EffectsSound::infoSound);
    choose(text("FleetQuestH"), question,
           {{"FleetRepair", [this, wingman, price] { Repair(wingman, price); }},
            {"FleetKickOut", [this, wingman] { OfferDismissal(wingman); }},
            {"FleetCancel"}});
}

void FleetScreen::Repair(const Ref<Fleet>& wingman, int quotedPrice) {
    const Ship* ship = ShipOf(*wingman);
    // While the question was open the ship may have been destroyed or the wingman dismissed.
    // Either way the repair lapses silently.
    if (!ship || PlaceInFleet(wingman) < 0) return;

    switch (FleetService::Repair(AsCustomer(*ship), quotedPrice)) {
        case FleetService::Result::TooPoor: return refuse("NotEnoughCreditsHeader", "NotEnoughCreditsWarning");
        case FleetService::Result::TooFar: return refuse("FleetRepairFarH", "FleetRepairFarQ", "FleetCancel");
        case FleetService::Result::Done: Play(EffectsSound::ammoLoad); return DrawPanels();
    }
}

void FleetScreen::OfferDismissal(const Ref<Fleet>& wingman) {
    Play(EffectsSound::error);
    choose(text("FleetQ_KickH"), text("FleetQ_KickQ"),
           {{"FleetKickYes", [wingman] { Dismiss(wingman); }}, {"FleetKickNo", [] { Play(EffectsSound::btn_click); }}});
}

void FleetScreen::RepairAll() {
    // The customers are gathered at the press of the button, so the list can differ from the one
    // behind the displayed price.
    if (FleetService::RepairAll(Customers())) {
        Play(EffectsSound::ammoLoad);
    } else {
        refuse("NotEnoughCreditsHeader", "NotEnoughCreditsWarning");
    }
    DrawPanels();
}
