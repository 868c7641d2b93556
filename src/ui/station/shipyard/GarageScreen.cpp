/*
 * Lists the parked ships and lets the player fly, sell or fetch one. A tapped row sends its index
 * in the save's ship list, which is turned into a record reference at once, and each later dialog
 * holds that reference. The Garage functions decide and report a result; this screen only turns
 * results into sounds, messages and redraws. A ship parked elsewhere leads from Use to
 * OfferTransfer and on to Transfer, after which the player is back at the list and has to choose
 * it again to fly it.
 */
#include "ui/station/shipyard/GarageScreen.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/StringSupport.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipType.h"
#include "rules/ships/ShipValue.h"
#include "rules/station/Garage.h"
#include "ui/HandOver.h"
#include "ui/station/MarketMenu.h"
#include "ui/station/shipyard/ShipChange.h"
#include "world/ships/ShipsManager.h"

using namespace kit;

namespace {

constexpr double kParkedPictureSide = 36;

/// Null for an empty record, or one of a model that the game does not know.
Ref<TapRow> GarageShipPanelItem(int index, const ShipData* ship) {
    const auto value = CalcCurrShipDataCost(ship);
    if (!value) return nullptr;
    // Blue marks a ship parked at this station, red one that is elsewhere and would first need a
    // transfer.
    const auto* state = ship->Station == SelectedStation::Name ? TextColorScreens::Blue : TextColorScreens::Red;
    const TextStyle style = kValue.colored(TextColorScreens::Blue).sized(11);
    // Dereferenced without a check because a value was found above, which rules out an unknown
    // model.
    const ShipType& model = *ShipType::GetTypeByName(ship->Type);
    return TappableRow(
        ship->Type, state, [index] { bus.emit(Events::GARAGE_SHIP_SELECTED, int{index}); },
        {Fill(Row({ShipIcon(model, kParkedPictureSide), Fill(Line(value->name, style)), Spacer(kParkedPictureSide)})),
         Fill(Line(std::to_string(value->cost), style))});
}

}  // namespace

void GarageScreen::initialize() {
    setTitle(text("YourShipsHeader"));
    setBackButton("MenuReturn", goTo(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID), nullptr);
    setBanner("spaceport");
    setGap(0);
    Draw();
    // The record is taken by reference count, so the dialogs keep hold of the right ship even if
    // the list changes meanwhile.
    listen(Events::GARAGE_SHIP_SELECTED, [this](int index) { OfferActions(Game::save->_ships.at(index)); });
}

void GarageScreen::Draw() {
    clear();
    append(ValueRow({text("SystemObjectsTypeShip"), text("MarketSellBuyBalanceChange")}, kValue.sized(11)));
    const auto& ships = Game::save->_ships;
    // Has to come before the rows are built, as their color depends on Station. It writes into the
    // save's own records, not into copies.
    for (const Ref<ShipData>& ship : ships) {
        // A ship that was parked nowhere counts as left at the first station of the game.
        if (ship && ship->Station.empty()) ship->Station = "Thunder Station";
    }
    // The index counts every record, including those that yield no row. If record 0 is empty, the
    // first visible row sends 1.
    for (int index = 0; index < std::ssize(ships); ++index) append({GarageShipPanelItem(index, ships[index])});
    Garage::NoteCollection();
}

void GarageScreen::OfferActions(const Ref<ShipData>& ship) {
    Play(EffectsSound::button);
    choose(text("ShipGarageActionQuestionHeader"), text("ShipGarageActionQuestion"),
           {{"GarageActionUse", [this, ship] { Use(ship); }},
            {"GarageActionSell", [this, ship] { OfferSale(ship); }},
            {"GarageActionCancel"}});
}

void GarageScreen::Use(const Ref<ShipData>& ship) {
    Play(EffectsSound::button);
    const Ref<ShipData> flown = ShipsManager::LiveShipRecord();
    // Without a live ship there is nothing to exchange, so the choice has no effect.
    if (!flown) return;

    switch (Garage::Swap(ship, flown, SelectedStation::Name)) {
        case Garage::SwapResult::ParkedElsewhere:
            Play(EffectsSound::error);
            return choose(text("CurrStationErrorHeader"), text("CurrStationError") + Garage::Whereabouts(*ship),
                          {{"TransferShipBTN", [this, ship] { OfferTransfer(ship); }}, {"MissionCompletedGetAnswer"}},
                          {.answerSound = EffectsSound::button});
        case Garage::SwapResult::TooMuchCargo: return refuse("DropCargoToBuyShipHeader", "DropCargoToBuyShip");
        // The swap changes the records; LoadShip follows, before the player leaves in the new
        // ship.
        case Garage::SwapResult::Swapped: ShipsManager::LoadShip(); return LeaveInNewShip();
    }
}

void GarageScreen::OfferSale(const Ref<ShipData>& ship) {
    const auto sell = [this, ship] {
        // A refused sale ends here, with no sound, save or redraw. After a successful one Draw()
        // is needed because the rows still carry the old indexes.
        if (!Garage::Sell(ship)) return;
        Play(EffectsSound::missionReward);
        Game::save->SaveGame();
        Draw();
    };
    Play(EffectsSound::error);
    choose(text("GarageActionSell"), text("SellQuestion"), {{"GarageActionSell", sell}, {"GarageActionCancel"}},
           {.answerSound = EffectsSound::button});
}

void GarageScreen::OfferTransfer(const Ref<ShipData>& ship) {
    const ShipType& model = *ShipType::GetTypeByName(ship->Type);
    // Worked out once and captured by value, so the fee in the question is the fee that Transfer()
    // is given.
    const Garage::TransferOffer offer = Garage::OfferTransfer(model, ship->Station, SelectedStation::Name);
    const std::string terms = fmt::format("{}\n{}{}\n{}{} ly \n{}{}", text("TransferShipQ0"), text("TransferShipQ1"),
                                          model.Name(), text("TransferShipQ2"), toInt(offer.lightYears),
                                          text("TransferShipQ3"), StringSupport::PriceAddDots(offer.fee, "CR"));
    choose(text("TransferShipH"), terms,
           {{"TransferShipBTN", [this, ship, offer] { Transfer(*ship, offer.fee); }},
            {"BuyNewShipCancel", [] { Play(EffectsSound::button); }}},
           {.backCancels = false});
}

void GarageScreen::Transfer(ShipData& ship, int shipTransferCost) {
    // On failure the list stays as drawn. On success it is redrawn, so that the row's color
    // follows the record's Station.
    if (!Garage::Transfer(ship, SelectedStation::Name, shipTransferCost)) {
        return refuse("TransferShipError", "NotEnoughCreditsWarning");
    }
    Draw();
    Play(EffectsSound::missionReward);
    tell(text("MissionGoToStationCompletedHeader"), text("TransferShipCompleted"), {"MissionCompletedGetAnswer"});
}
