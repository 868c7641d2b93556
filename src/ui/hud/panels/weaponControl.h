// The weapon list at the right edge: each weapon's load and reserve, whether the target is in its range, and above
// them the active weapon group. The HUD owns it.
#pragma once

#include <array>

#include "ui/hud/panels/SideList.h"

class weaponControl : public SideList {
public:
    explicit weaponControl(int listWidth);

    /// Slides in for a ship in flight. The rows are rebuilt when its weapon slots have changed.
    void Show(Ship* ship);
    /// 1 to 3; 0 dims all marks.
    void SetWeaponGroup(int group = 0);
    /// Refreshes the rows while the ship is in attack mode, or when forced.
    void UpdateInfo(bool force);

    bool WeaponError = false;  ///< A shown weapon was jammed at the last refresh.

private:
    WeakRef<Ship> shipLink;
    std::vector<int> weaponsIds;  ///< The slot of each row.
    std::array<Ref<engine::Image>, 3> GroupIndicators;
};
