/*
 * Sells repairs, supplies, fuel and drones, and keeps the shown prices in step with the ship.
 * Build first asks StationService for the slots to list, then makes the sections and fills in
 * their figures. The handlers leave the deal itself to StationService; those for repairs, supplies
 * and fuel pass its answer to Report, which shows either the lack of credits or new figures.
 * UpdateLabels reads the ship's figures again, so a handler that changes the ship has to reach it.
 */
#include "ui/outfitting/service/RepairScreen.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/Modules.h"
#include "rules/outfitting/StationService.h"
#include "rules/save/CargoData.h"
#include "rules/ships/ShipHelper.h"
#include "rules/ships/ShipInfo.h"
#include "ui/outfitting/ModuleLooks.h"
#include "ui/outfitting/service/PaintSection.h"

using namespace kit;

namespace {

constexpr double kNothingDueAlpha = 0.3;

}  // namespace

RepairScreen::RepairScreen() : ShipScreen(text("RepairScreen")) {
    setCloseButton("MenuClose", goAway());
    setBanner("service");
    setGap(10);
}

void RepairScreen::Build() {
    // Must come before the sections: ModulesSection makes a row for each of these slots. The
    // repair price and RepairAll work from the same list, so they cover the same modules.
    slotsAvaibleForRepair = StationService::Receive(info());
    append({ServiceSection(), makeRef<PaintSection>(ship()), DronesSection(), ModulesSection()});
    // The labels, buttons and stepper that this fills in exist only once the sections are made.
    UpdateLabels();
    // Puts the price on the drone button, which was made with its bare name.
    UpdateOnStepperChange();
}

Ref<engine::LayoutGroup> RepairScreen::ServiceSection() {
    Prices = ValueRow(Texts(4), kValue.sized(12));
    Prices->setBackground(engine::theme::kShade, 0.4);
    RepairAllButton = MainButton("RepairAllBtn", withShip([this] { RepairAll(); }));
    SupplyButton = MainButton("ByShipAmmo", withShip([this] { Resupply(); }));
    FuelButton = MainButton("BTN_BuyFuel", withShip([this] { Refuel(); }));
    // The spacer stands under the balance, so that each button stands under its price.
    return Column(
        {CaptionRow({text("RepairHeader"), text("ResupplyHeader"), text("FuelHeader"), text("MarketSellBuyBalance")}),
         Prices, Cells({RepairAllButton, SupplyButton, FuelButton, Spacer()})},
        0);
}

Ref<engine::LayoutGroup> RepairScreen::DronesSection() {
    DronesContentLabel = Line("", kValue.sized(11));
    BuyDronesBtn = TextButton("DronesBuyBtn", withShip([this] { BuyDrones(); }));
    BuyDroneStepper = makeRef<AmountStepper>();
    BuyDroneStepper->changed.connect([this](double) { UpdateOnStepperChange(); });
    return Column({SectionHeader(text("DronesHeader")), Cells({DronesContentLabel, BuyDronesBtn, BuyDroneStepper})});
}

Ref<engine::LayoutGroup> RepairScreen::ModulesSection() {
    settingsList = makeRef<engine::ListView>();
    // The rows are made without a condition, which UpdateLabels adds. The list is not shortened
    // after a repair, so a row number keeps pointing at the same slot.
    for (const int slot : slotsAvaibleForRepair) settingsList->addRow(SlotLabel(modules(), slot));
    settingsList->changed.connect(withShip([this](int row) { RepairOne(row); }));
    return Column({SectionHeader(text("RepairScreenModulesHeader")), settingsList});
}

void RepairScreen::UpdateLabels() {
    ShipInfo& ship = info();
    const int repair = ShipHelper::CalculateRepairCost(ship, slotsAvaibleForRepair);
    const int supplies = StationService::CalculateSupplyCost(ship);
    // Turned into a whole number first, so that the price shown and the test for dimming the
    // button use the same value.
    const int fuel = toInt(StationService::FuelCost(ship));
    Prices->setTexts({Price(repair), Price(supplies), Price(fuel), Price(ship.cargo->balance)});
    // A service with nothing due is only dimmed; its button stays connected.
    RepairAllButton->setAlpha(repair > 0 ? 1 : kNothingDueAlpha);
    SupplyButton->setAlpha(supplies > 0 ? 1 : kNothingDueAlpha);
    FuelButton->setAlpha(fuel > 0 ? 1 : kNothingDueAlpha);

    const int drones = ship.cargo->GetCargoTypeCount(GoodsType::Drone);
    const int room = StationService::RoomForDrones(ship);
    // Drones aboard out of what the ship could hold: 3 with room for 5 more read 3/8.
    DronesContentLabel->setText(fmt::format("{}{}/{}", asLabel(text("DronesOnBoard")), drones, drones + room));
    BuyDroneStepper->setMaximum(room);

    for (int row = 0; row < settingsList->numRows(); ++row) {
        settingsList->setAccessory(row, IntegrityText(*modules().At(slotsAvaibleForRepair[row])));
    }
}

void RepairScreen::UpdateOnStepperChange() {
    Play(EffectsSound::stepper);
    const auto price = StationService::DronesPrice(BuyDroneStepper->amount());
    BuyDronesBtn->setLabel(fmt::format("{} [{}]", text("DronesBuyBtn"), Price(price)));
}

void RepairScreen::RepairAll() {
    Report(StationService::RepairAll(info(), slotsAvaibleForRepair), EffectsSound::repairOnStation, "OkButton");
}

void RepairScreen::RepairOne(int row) {
    const bool paid = StationService::RepairOne(info(), slotsAvaibleForRepair.at(row));
    // Report plays no sound when the payment fails, so the error sound for a single module is
    // added here.
    if (!paid) Play(EffectsSound::error);
    Report(paid, EffectsSound::repairOnStation, "OkButton");
}

void RepairScreen::Resupply() {
    Report(StationService::Resupply(info()), EffectsSound::ammoLoad, "MissionCompletedGetAnswer");
}

void RepairScreen::Refuel() {
    Report(StationService::Refuel(info()), EffectsSound::refuelOnStation, "MissionCompletedGetAnswer");
}

void RepairScreen::BuyDrones() {
    StationService::BuyDrones(info(), BuyDroneStepper->amount());
    // Reset after the purchase, which needs the amount. UpdateLabels then limits the stepper to
    // the room that is left.
    BuyDroneStepper->setValue(0);
    UpdateLabels();
}

void RepairScreen::Report(bool paid, const EffectsSound* sound, std::string_view buttonKey) {
    // Nothing was paid, so the figures still hold and are not read again. The button key is used
    // in this case only.
    if (!paid) return tell(text("NotEnoughCreditsHeader"), text("NotEnoughCreditsWarning"), {buttonKey});
    Play(sound);
    UpdateLabels();
}
