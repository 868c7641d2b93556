/*
 * Shows one installed module in the same two halves as the purchase screen, but without a
 * comparison.
 */
#include "ui/outfitting/fitting/ModuleInfoScreen.h"

#include "rules/modules/Module.h"
#include "ui/outfitting/fitting/ModuleSheet.h"
#include "ui/station/MarketMenu.h"

ModuleInfoScreen::ModuleInfoScreen() : SlotScreen("ModuleParamBTN", MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID) {}

void ModuleInfoScreen::Build() {
    using namespace ModuleSheet;
    const Module* module = fitting().Installed();
    if (!module) return;
    const BaseModule& row = *module->Type();
    // The price is the full cost of the row, whatever the module's condition.
    const Facts facts = FactsOf(text("OldModuleLabel"), row, module->integrityPercent(), row.cost());
    append(Halves({Introduction(row), FactsTable({facts})}, {FiguresTable(FiguresOf(*module))}));
}
