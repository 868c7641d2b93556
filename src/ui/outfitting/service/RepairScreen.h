// The station's service: repairs, ammunition, fuel, paint and cargo drones on one page.
#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/Lists.h"
#include "ui/kit/AmountStepper.h"
#include "ui/outfitting/ShipScreen.h"

class RepairScreen : public ShipScreen {
public:
    RepairScreen();

private:
    void Build() override;
    Ref<engine::LayoutGroup> ServiceSection();
    Ref<engine::LayoutGroup> DronesSection();
    Ref<engine::LayoutGroup> ModulesSection();

    void UpdateLabels();
    void UpdateOnStepperChange();

    void RepairAll();
    void RepairOne(int row);
    void Resupply();
    void Refuel();
    void BuyDrones();
    /// Follows a purchase with its sound and fresh figures, or with the notice that it could not be paid.
    void Report(bool paid, const EffectsSound* sound, std::string_view buttonKey);

    /// The slots that were damaged when the screen opened, one for each row of `settingsList`.
    std::vector<int> slotsAvaibleForRepair;
    Ref<engine::ListView> settingsList;
    Ref<kit::CellRow> Prices;
    Ref<engine::PushButton> RepairAllButton, SupplyButton, FuelButton, BuyDronesBtn;
    Ref<engine::Label> DronesContentLabel;
    Ref<kit::AmountStepper> BuyDroneStepper;
};
