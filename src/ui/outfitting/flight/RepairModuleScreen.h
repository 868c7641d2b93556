// Repairs in flight: makes parts from ore, and chooses the module that the ship mends. A repair runs only while the
// screen is open.
#pragma once

#include <vector>

#include "engine/widgets/Lists.h"
#include "ui/outfitting/ShipScreen.h"

class RepairModuleScreen : public ShipScreen {
public:
    RepairModuleScreen();

private:
    void Build() override;
    void disposing() override;
    void ShowStock();
    void onModuleRepaired(int slot);

    void MakeParts();
    /// Starts the repair of the row's module, or only stops the one that is running.
    void ToggleRepair(int row);
    void StopRepair();

    /// The slots that were damaged when the screen opened, one for each row of `settingsList`.
    std::vector<int> slotsAvaibleForRepair;
    Ref<engine::ListView> settingsList;
    Ref<engine::Label> PartsLabel;
};
