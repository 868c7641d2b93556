/*
 * Shows stored modules as panels and carries out the player's choice for one of them. The index in
 * the storage links the steps: it goes into the panel, comes back with the event and passes
 * through each dialogue into the action. Fitting and selling end by returning to the overview,
 * whereas a transfer stays here and redraws the panels. A module that lies at another station
 * leads from UseModule through OfferTransfer to Transfer.
 */
#include "ui/outfitting/fitting/ModulesStorageScreen.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/StringSupport.h"
#include "rules/modules/Module.h"
#include "rules/outfitting/ModuleStorage.h"
#include "ui/HandOver.h"
#include "ui/outfitting/ModuleLooks.h"
#include "ui/outfitting/fitting/ModulePanel.h"
#include "ui/station/MarketMenu.h"

using namespace kit;

namespace {

constexpr std::string_view kAcknowledge = "MissionCompletedGetAnswer";

std::string TransferQuestion(const BaseModule& row, const TransferQuote& quote) {
    return fmt::format("{}\n{}{}\n{}{} T\n{}{} ly\n{}{}", text("TransferModuleQ0"), text("TransferModuleQ1"),
                       ModuleMention(row), text("TransferModuleQ2"), quote.mass, text("TransferModuleQ3"),
                       toInt(quote.distance), text("TransferModuleQ4"), StringSupport::PriceAddDots(quote.fee, "CR"));
}

}  // namespace

ModulesStorageScreen::ModulesStorageScreen()
    : SlotScreen("FromStorageModules", MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID) {}

void ModulesStorageScreen::Build() {
    DrawPanels();
    listen(Events::MODULE_IN_SHOP_SELECTED, withShip([this](int index) { onSlotSelected(index); }));
}

// Runs again after a transfer, so it clears the old panels first. The listener is added in Build
// and not here, or each redraw would add another.
void ModulesStorageScreen::DrawPanels() {
    clear();
    const SlotFitting slot = fitting();
    const auto grid = append(Grid(Columns(2, 1)));
    for (const int index : slot.StoredChoices()) {
        const Module& module = ModuleStorage::At(index);
        const BaseModule& row = *module.Type();
        // Ready takes both: the row fits the slot's size, and the module lies at this station. The
        // other modules get a panel too, marked by the last argument.
        const bool ready = slot.TakesSize(row) && ModuleStorage::IsAt(index, SelectedStation::Name);
        grid->add<ModulePanel>(index, row.mClass, &module, *row.type, !ready);
    }
}

void ModulesStorageScreen::onSlotSelected(int index) {
    Play(EffectsSound::button);
    choose(text("SellUseModuleQH"), text("SellUseModuleQ") + ModuleMention(*ModuleStorage::At(index).Type()) + "?",
           {{"GarageActionUse", withShip([this, index] { UseModule(index); })},
            {"GarageActionSell", withShip([this, index] { SellModule(index); })},
            {"BuyNewShipCancel"}},
           {.answerSound = EffectsSound::error});
}

void ModulesStorageScreen::UseModule(int index) {
    // Asked before the fitting, because afterwards the slot holds the new module and cannot tell
    // whether it was empty.
    const bool swaps = fitting().Installed() != nullptr;
    const FitRefusal refusal = fitting().UseModule(index);
    // Refuse has no notice for Elsewhere and would stop without a word, so this case is answered
    // first, with the offer of a transfer.
    if (refusal == FitRefusal::Elsewhere) {
        return choose(text("CurrStationErrorHeader"), text("CurrStationModError") + ModuleStorage::StationOf(index),
                      {{"TransferModuleBTN", withShip([this, index] { OfferTransfer(index); })}, {kAcknowledge}},
                      {.answerSound = EffectsSound::button});
    }
    if (Refuse(refusal)) return;
    if (swaps) Play(EffectsSound::gunsInOut);
    Play(EffectsSound::moduleInstalled);
    ReturnToOverview();
}

void ModulesStorageScreen::SellModule(int index) {
    AskToSell(ModuleStorage::At(index), [this, index] {
        ModuleStorage::SellModule(index);
        ReturnToOverview();
    });
}

void ModulesStorageScreen::OfferTransfer(int index) {
    // No quote means no route. Otherwise the dialogue keeps a copy of the quote, so the fee that
    // the player agreed to is the one that Transfer passes on.
    const auto quote = ModuleStorage::QuoteTransfer(index, SelectedStation::Name);
    if (!quote) return refuse("TransferModuleError", "TransferModuleNoRoute");
    choose(text("TransferModuleH"), TransferQuestion(*ModuleStorage::At(index).Type(), *quote),
           {{"TransferModuleBTN", withShip([this, index, quote] { Transfer(index, *quote); })},
            {"BuyNewShipCancel", [] { Play(EffectsSound::button); }}});
}

void ModulesStorageScreen::Transfer(int index, const TransferQuote& quote) {
    if (!ModuleStorage::Transfer(index, SelectedStation::Name, quote)) {
        return refuse("TransferModuleError", "NotEnoughCreditsWarning");
    }
    // The panels were drawn while the module lay elsewhere; drawn again, it counts as being here.
    DrawPanels();
    Play(EffectsSound::missionReward);
    tell(text("MissionGoToStationCompletedHeader"), text("TransferModuleCompleted"), {kAcknowledge});
}
