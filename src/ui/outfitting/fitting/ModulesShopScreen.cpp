/*
 * Lists the ship's figures and its slots, and hands a tapped slot on to the catalogue screen.
 * Build draws the figures and the grouped panels, then listens for the event that brings back a
 * slot number. The handler leaves that number and the scroll offset in SelectedSlot, whose static
 * values outlive this screen. The next Build reads the offset, so the list reopens where it was
 * left.
 */
#include "ui/outfitting/fitting/ModulesShopScreen.h"

#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/lang.h"
#include "rules/modules/Modules.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"
#include "ui/kit/ShipFigures.h"
#include "ui/outfitting/fitting/ModulePanel.h"
#include "ui/outfitting/fitting/SelectedSlot.h"
#include "ui/station/MarketMenu.h"

using namespace kit;

ModulesShopScreen::ModulesShopScreen() {
    setCloseButton("MenuClose", goTo(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID));
}

void ModulesShopScreen::Build() {
    setTitle(joined({info().type->shipName(), " ", text("ModulesStoreHeader")}));
    AddSummary();
    AddSlots();
    listen(Events::MODULE_IN_SHOP_SELECTED, withShip([this](int slot) { onSlotSelected(slot); }));
    scroller().setScrollOffset(SelectedSlot::verticalScrollPositionSaved);
}

void ModulesShopScreen::AddSummary() {
    Texts captions;
    Texts values;
    const auto column = [&](std::string_view key, std::string value) {
        captions.push_back(text(key));
        values.push_back(std::move(value));
    };
    column("ModuleSubTypeHull", ShipFigures::Hull(info()));
    column("ModuleSubTypeShields", ShipFigures::Shields(info()));
    column("MaxJumpRange", ShipFigures::JumpRange(info()));
    // Where there is room for one column only, the mass is left out: four figures, not five.
    if (Columns(2, 1) > 1) column("TotalMass", ShipFigures::Mass(info()));
    column("HUD_Speed", ShipFigures::Speed(info()));
    append({CaptionRow(captions), ValueRow(values, {.size = 12, .align = engine::HAlign::Center, .capitals = true})});
}

void ModulesShopScreen::AddSlots() {
    const Modules& slots = modules();
    Ref<engine::LayoutGroup> grid;
    for (int slot = 0; slot < slots.SlotCount(); ++slot) {
        const ModuleType* kind = slots.ModulesRestriction[slot];
        // Neighbours with the same restriction share a header and a grid, so restrictions A, A, B,
        // A make three groups. Slot 0 must open one, as it has no neighbour to compare with and
        // `grid` is still empty.
        if (slot == 0 || kind != slots.ModulesRestriction[slot - 1]) {
            append(GroupHeader(kind->Name()));
            grid = append(Grid(Columns(2, 1)));
        }
        grid->add<ModulePanel>(slot, slots.ModulesSizeMax[slot], slots.At(slot), *kind);
    }
}

void ModulesShopScreen::onSlotSelected(int slot) {
    SelectedSlot::selectedModuleSlot = slot;
    SelectedSlot::verticalScrollPositionSaved = scroller().scrollOffset();
    const Module* module = modules().At(slot);
    // The module is null when the slot is empty.
    if (module && module->Is(ModuleSubType::Shields)) SendAction(ButtonNames::BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS);
    fire(MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID);
}
