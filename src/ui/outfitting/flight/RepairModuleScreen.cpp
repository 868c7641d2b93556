/*
 * Lets the player make repair parts and pick a module to mend, but does no mending itself. A tap
 * on a row writes the target slot and the repair module's index into the ship, with a flag that
 * the repair is on. News comes back as MODULE_REPAIRED, upon which the row's condition and the
 * stock are shown anew. Closing the screen clears the ship's three fields.
 */
#include "ui/outfitting/flight/RepairModuleScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/Modules.h"
#include "rules/outfitting/FieldRepair.h"
#include "ui/outfitting/ModuleLooks.h"
#include "world/ships/Ship.h"

using namespace kit;

namespace {

std::string ConditionText(const Module& module) {
    return fmt::format("{}/{} [{}]", toInt(module.integrity), toInt(module.integrityMax), IntegrityText(module));
}

}  // namespace

RepairModuleScreen::RepairModuleScreen() : ShipScreen(text("RepairModuleHeader")) {
    setCloseButton("MenuClose", goAway());
    setGap(4);
}

void RepairModuleScreen::Build() {
    PartsLabel = kit::Line("", {.size = 14, .color = TextColorScreens::Blue});
    const auto stock = makeRef<TapRow>(TextColorScreens::White, nullptr,
                                       Nodes{Fill(kit::Line(text("RepairParts"), {.size = 11})), PartsLabel});
    ShowStock();

    // Row numbers are positions in this list, so it is filled once and not shortened when a module
    // is mended. With slots 2, 5 and 9 in it, row 1 is slot 5.
    slotsAvaibleForRepair = DamagedSlots(modules());
    settingsList = makeRef<engine::ListView>();
    for (const int slot : slotsAvaibleForRepair) {
        settingsList->addRow(SlotLabel(modules(), slot), ConditionText(*modules().At(slot)));
    }
    settingsList->changed.connect(withShip([this](int row) { ToggleRepair(row); }));

    append({SectionHeader(text("RepairModuleHeader")),
            Grid(Columns(2, 1), {MainButton("MakeRepairParts", withShip([this] { MakeParts(); })), stock}),
            SectionHeader(text("DamagedModulesHeader")), settingsList});
    listen(Events::MODULE_REPAIRED, withShip([this](int slot) { onModuleRepaired(slot); }));
}

void RepairModuleScreen::disposing() {
    // Without this the flag would stay set on the ship after the screen has closed.
    if (HasShip()) StopRepair();
    ShipScreen::disposing();
}

void RepairModuleScreen::ShowStock() {
    PartsLabel->setText(std::to_string(FieldRepair::PartsInStock(modules())));
}

void RepairModuleScreen::onModuleRepaired(int slot) {
    const auto listed = std::ranges::find(slotsAvaibleForRepair, slot);
    // An event for a slot that is not listed has no row to update, but the stock is still shown
    // again.
    if (listed != slotsAvaibleForRepair.end()) {
        const int row = static_cast<int>(listed - slotsAvaibleForRepair.begin());
        settingsList->setAccessory(row, ConditionText(*modules().At(slot)));
    }
    ShowStock();
}

void RepairModuleScreen::MakeParts() {
    std::string missing;
    // Each missing ore adds its name in brackets, so an empty text means that nothing is lacking.
    for (const GoodsType* ore : FieldRepair::MissingOres(info())) missing += "[" + ore->Name() + "]";
    if (!missing.empty()) {
        return tell(text("RepairNotEnoughMaterialsHeader"), text("RepairNotEnoughMaterials") + missing);
    }
    if (!FieldRepair::MakeParts(info())) return;
    ShowStock();
    Play(EffectsSound::cargoSound);
}

void RepairModuleScreen::ToggleRepair(int row) {
    // An empty result means that nothing stands in the way; otherwise it is the key of the text
    // that gives the reason.
    if (const auto refusal = FieldRepair::RepairRefusal(modules())) {
        return tell(text("RepairNotEnoughPartsHeader"), text(*refusal));
    }
    // Changing to another module takes two taps: the first stops the running repair, whichever row
    // it hits, and the second starts the new one.
    if (ship().RepairProcessActivated) return StopRepair();
    ship().RepairProcessActivated = true;
    ship().RepairId = slotsAvaibleForRepair.at(row);
    ship().RepairModuleId = modules().GetModulesIndexByCategory(ModuleSubType::RepairModule);
}

void RepairModuleScreen::StopRepair() {
    ship().RepairProcessActivated = false;
    // Slots count from 0, so -1 stands for none.
    ship().RepairId = ship().RepairModuleId = -1;
}
