/*
 * Keeps a list row for each fitted weapon slot of one ship. Show links the ship, slides the list
 * in and builds the rows; UpdateInfo then rewrites them from the ship's modules and works out
 * WeaponError anew. The two share weaponsIds and bars, which run in step: the slot at index i
 * belongs to the row at index i.
 */
#include "ui/hud/panels/weaponControl.h"

#include <fmt/format.h>

#include <cmath>

#include "rules/common/Main.h"
#include "rules/common/globalSettings.h"
#include "rules/common/lang.h"
#include "rules/ships/ShipInfo.h"
#include "ui/hud/HudParts.h"
#include "world/ships/Ship.h"

namespace {

constexpr engine::Color kInRange = 0xFF03C4FF, kOutOfRange = 0xFF222222, kJammed = 0xFFFF0000;

std::string LabelOf(const Module& weapon) {
    const BaseModule& row = *weapon.Type();
    return joined({row.ModuleSubTypeNameShort(), " ", row.ModuleClassName(), " ", std::to_string(weapon.totalAmmo)});
}

/// In system units, shortened as the guns' own range test has it.
double DistanceToTarget(const Ship& ship) {
    // Without a target the distance is 1, so a weapon with a range above 1 shows as in range.
    if (!ship.targetObject) return 1;
    return std::sqrt(ship.SquaredDistanceTo(*ship.targetObject)) / screen::systemScale * 0.7;
}

double RangeOf(const Module& weapon) {
    return weapon.Type()->weaponrange * (1 + weapon.upgrade.weaponrange) * globalSettings::shipAttackDistanceScale;
}

bool IsInFlight(const Ship* ship) {
    return ship && ship->rendered && ship->info;
}

}  // namespace

weaponControl::weaponControl(int listWidth)
    : SideList(listWidth, screen::width - listWidth - Main::SHIFT_RIGHT, screen::width + 2) {
    // At a list width of 300 each mark is 100 wide, and they start at -2, 99 and 200.
    const double markWidth = listWidth / 3.0;
    double left = -2;
    for (auto& mark : GroupIndicators) {
        mark = hud::Sprite("progressBarPart");
        mark->setSize(markWidth, 2);
        mark->setPosition(left, -1);
        addChild(mark);
        left += markWidth + 1;
    }
}

void weaponControl::Show(Ship* ship) {
    shipLink = ship;
    if (!IsInFlight(ship)) return;
    SlideIn();

    std::vector<int> fitted = ship->info->weaponIDsStraight();
    // Empty slots go first, because LabelOf below dereferences the module.
    std::erase_if(fitted, [ship](int slot) { return !ship->modules->At(slot); });
    // Equal slots keep their rows, even if another weapon now sits in one; UpdateInfo rewrites its
    // label.
    if (fitted == weaponsIds) return;
    weaponsIds = std::move(fitted);
    for (const auto& row : bars) row->dispose();
    bars.clear();
    for (const int slot : weaponsIds) AddRow(1, true)->SetValue(LabelOf(*ship->modules->At(slot)), 1);
}

void weaponControl::SetWeaponGroup(int group) {
    int markGroup = 0;
    for (const auto& mark : GroupIndicators) mark->setAlpha(++markGroup == group ? 0.7 : 0.3);
}

void weaponControl::UpdateInfo(bool force) {
    // Cleared before the early return, so that no old jam stays reported.
    WeaponError = false;
    if (!IsInFlight(shipLink) || !(shipLink->AttackMode || force)) return;
    const double distToTarget = DistanceToTarget(*shipLink);
    for (size_t i = 0; i < bars.size(); ++i) {
        const Module* weapon = shipLink->modules->At(weaponsIds[i]);
        // A module can be gone since the last Show; its row then keeps its last contents.
        if (!weapon) continue;
        ProgrssBarWithText& row = *bars[i];
        row.SetValue(LabelOf(*weapon), hud::Share(weapon->ammo, weapon->ammoPack));
        row.SetBulb(distToTarget < RangeOf(*weapon) ? kInRange : kOutOfRange);
        row.setAlpha(shipLink->modules->isOnModule(weaponsIds[i]) ? 1 : 0.4);
        row.text->setColor(weapon->needReset ? kJammed : engine::kWhite);
        WeaponError = WeaponError || weapon->needReset;
    }
}
