// One weapon's tile in the grid of one weapon group. A tap sends WEAPON_IN_GROUP_SELECTED.
#pragma once

#include "ui/kit/TapRow.h"

class Module;

class WeaponInGroupPanel : public kit::TapRow {
public:
    /// Without a module the tile only fills up its row. The groups' ids are 0 to 2.
    WeaponInGroupPanel(Ref<Module> module, int groupId);
    ~WeaponInGroupPanel() override;

    /// Shows whether the weapon is in the group.
    void Draw();

private:
    Ref<Module> module_;
    int groupId_;
};
