// The workshop of the docked station's engineer: what is done here, and a tile for each upgrade that an installed
// module can be given.
#pragma once

#include <vector>

#include "rules/modules/Engineer.h"
#include "ui/outfitting/ShipScreen.h"

class UpgradePanel;
struct UpgradeInfo;

class EngineerScreen : public ShipScreen {
public:
    EngineerScreen();
    ~EngineerScreen() override;

private:
    void Build() override;
    void AddSkills();
    void AddTiles(const Ref<Module>& module);

    void onSlotSelected(const UpgradeInfo& choice);
    void Buy(const UpgradeInfo& choice);
    /// Tells the player the reason, unless the upgrade is allowed, and returns whether it was refused.
    bool Refuse(UpgradeVerdict verdict);

    const Engineer* _engineer;
    std::vector<Ref<UpgradePanel>> panels;
};
