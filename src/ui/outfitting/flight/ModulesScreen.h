// The ship's switchboard, in two tabs: which modules draw power and which go dark first, and which weapons fire in
// which group.
#pragma once

#include <vector>

#include "ui/outfitting/ShipScreen.h"

class ModulesPanlelItem;
class WeaponInGroupPanel;
struct WeaponGroupChoice;

class ModulesScreen : public ShipScreen {
public:
    ModulesScreen();
    ~ModulesScreen() override;

private:
    enum Tab { kPowerTab, kWeaponsTab };

    void Build() override;
    void disposing() override;
    void DrawTab();

    void InitPowerItems();
    void RefreshRows();
    void onModuleSelected(int slot);
    void onModuleChecked(int slot);

    void InitWeaponsItems();
    void onWeaponModuleSelected(const WeaponGroupChoice& choice);

    /// The tab last shown, on which the screen opens again.
    inline static int View = kPowerTab;

    Ref<engine::LayoutGroup> page_;
    Ref<kit::CellRow> powerSummary_;
    std::vector<Ref<ModulesPanlelItem>> powerRows_;
    std::vector<Ref<WeaponInGroupPanel>> PanelsWeapons;
    bool weaponGroupsChanged = false;
};
