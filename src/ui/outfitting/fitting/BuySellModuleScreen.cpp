/*
 * Compares the offered module with the installed one and carries out the exchange. Order checks
 * the purchase and settles what becomes of the old module, by a question if there is one, and
 * BuyModule then makes the deal and leaves for the overview.
 */
#include "ui/outfitting/fitting/BuySellModuleScreen.h"

#include "rules/modules/Module.h"
#include "rules/save/CargoData.h"
#include "rules/ships/ShipInfo.h"
#include "ui/outfitting/fitting/ModuleSheet.h"
#include "ui/station/MarketMenu.h"

using namespace kit;

BuySellModuleScreen::BuySellModuleScreen()
    : SlotScreen("TitlePurchaseModule", MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID) {}

void BuySellModuleScreen::Build() {
    using namespace ModuleSheet;
    const Module* old = fitting().Installed();
    // The new module counts as whole, at its full cost; the old one shows its real condition and
    // what its sale would bring. An empty slot leaves the dashes of a default Facts.
    const Facts newFacts = FactsOf(text("NewModuleLabel"), offer_, 1, offer_.cost());
    const Facts oldFacts = old ? FactsOf(text("OldModuleLabel"), *old->Type(), old->integrityPercent(), SaleValue(*old))
                               : Facts{text("OldModuleLabel")};

    const auto buy = InCapitals(MainButton("ShipPurchase", withShip([this] { Order(); })));
    const auto balance = Padded(4, Line(text("AveCredits") + Price(info().cargo->balance), kValue.sized(11)));
    append(Halves({Introduction(offer_, old ? old->Type() : nullptr), buy, balance},
                  {FactsTable({newFacts, oldFacts}), FiguresTable(CompareFigures(offer_, old))}));
}

void BuySellModuleScreen::Order() {
    const SlotFitting slot = fitting();
    if (Refuse(slot.CheckPurchase(offer_))) return;
    // An empty slot leaves nothing to ask about, so the purchase goes straight through.
    if (!slot.Installed()) return BuyModule(OldModuleFate::Sell);

    const Action sell = withShip([this] { BuyModule(OldModuleFate::Sell); });
    const Action store = withShip([this] { BuyModule(OldModuleFate::Store); });
    Play(EffectsSound::error);
    if (slot.MayStoreOld(offer_)) {
        choose(text("SellBuyModuleHeader"), text("BuyModuleOldToStorage"),
               {{"OldToStorageAnswer", store}, {"SellOldModuleAnswer", sell}, {"GarageActionCancel"}});
    } else {
        choose(text("SellBuyModuleHeader"), text("SellBuyModuleQuestion"),
               {{"YesAnswer", sell}, {"NoAnswer", [] { Play(EffectsSound::button); }}});
    }
}

void BuySellModuleScreen::BuyModule(OldModuleFate fate) {
    // The terms may have changed while the question was open, so a refusal is still possible here
    // and keeps the player on this screen.
    if (Refuse(fitting().BuyModule(offer_, fate))) return;
    Play(EffectsSound::moduleInstalled);
    ReturnToOverview();
}
