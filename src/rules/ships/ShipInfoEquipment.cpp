// Jumps, expendable charges, upgrades and weapon slots.
#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "rules/modules/ModuleUpgrades.h"
#include "rules/save/CargoData.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"

namespace {

// A drive far too strong for its ship falls back to a modest range.
constexpr double kLongestRange = 150;
// The fallback is well below the limit, so just past it the range drops sharply instead of
// stopping at 150.
constexpr double kOverdrivenRange = 30;

// Moves at most one pack out of the reserve, and only once no charge is left. With an ammoPack of
// 3 and a reserve of 2 it loads 2 and leaves 0; the lower bound of the clamp keeps a negative
// reserve from taking charges away.
void ReloadIfEmpty(Module& launcher) {
    if (launcher.ammo >= 1) return;
    launcher.totalAmmo = std::min(launcher.totalAmmo, launcher.Type()->fullAmmo);
    const int moved = std::clamp(launcher.totalAmmo, 0, launcher.ammoPack);
    launcher.ammo += moved;
    launcher.totalAmmo -= moved;
}

/// With `keepLoaded`, the first launcher met while none has a charge loaded gets one from the reserve.
void CountCharges(const Modules& modules, const ModuleSubType* category, int& loaded, int& reserve, bool keepLoaded) {
    loaded = reserve = 0;
    for (Module* launcher : modules.ModulesBlocks) {
        if (!launcher || !launcher->Is(category)) continue;
        if (keepLoaded && loaded + launcher->ammo == 0 && reserve + launcher->totalAmmo > 0) {
            ++launcher->ammo;
            --launcher->totalAmmo;
        }
        loaded += launcher->ammo;
        reserve += launcher->totalAmmo;
    }
}

}  // namespace

double ShipInfo::CalcJump(double fuel, double distance) {
    const Module* drive = modules->At(Slot::DeepSpaceDrive);
    if (!drive) return 0;
    const DeepSpaceDrive& row = drive->row<DeepSpaceDrive>();
    const double fullRangeFuel = row.maxFuel * (1 + drive->upgrade.maxFuel);
    const double massRatio =
        row.optimalMass * (1 + drive->upgrade.optimalMass) / (MassTotal + fuel + cargo->cargoTotal());
    double range = massRatio * std::pow(1000 * fullRangeFuel / row.subClassMultiplier, 1 / row.classConstant);
    // The check comes before dsdBoost, so a computed 151 with a boost of 10 ends as 40, while 150
    // becomes 160.
    if (range > kLongestRange) range = kOverdrivenRange;
    range += dsdBoost;

    // The query for the full range returns here and so leaves the FuelJump of a planned jump
    // alone.
    if (distance == -1) {
        JumpMaxFullFuel = range;
        return range;
    }
    int overcharge = neutronCharging >= 1 ? kNeutronFactor : 1;
    // A model's own overcharge counts only beyond the normal range, and the larger factor wins: a
    // charged drive with 5 and a model with 3 give 5, not 15.
    if (distance > range) overcharge = std::max(overcharge, type->baseOvercharge);
    // A jump of exactly the range burns fullRangeFuel. With 4 units of it, half the range takes
    // 4^0.5 = 2.
    FuelJump = std::pow(fullRangeFuel, distance / overcharge / range);
    if (FuelJump > Fuel()) FuelJump = 0;
    return range;
}

void ShipInfo::RecalcAmmo() {
    CountCharges(*modules, ModuleSubType::ChaffLauncher, chaffCount, chaffCountT, true);
    CountCharges(*modules, ModuleSubType::Heatsink, heatCount, heatCountT, true);
    CountCharges(*modules, ModuleSubType::DefenceTurret, turretCount, turretCountT, true);
    CountCharges(*modules, ModuleSubType::ShieldCellBank, cellsCount, cellsCountT, true);
    CountCharges(*modules, ModuleSubType::FighterHangar, fightersCount, fightersCountT, false);
}

bool ShipInfo::ActivateExternal(const ModuleSubType* category) {
    for (Module* launcher : modules->ModulesBlocks) {
        if (!launcher || !launcher->Is(category)) continue;
        ReloadIfEmpty(*launcher);
        const bool fires = launcher->ammo > 0;
        if (fires) {
            --launcher->ammo;
            launcher->lastShotTime = Clock::milliseconds();
            ReloadIfEmpty(*launcher);
        }
        // Needed even without a shot, as the reload above may have cut the reserve.
        RecalcAmmo();
        if (fires) return true;
    }
    return false;
}

void ShipInfo::CalcUpgrades() {
    for (Module* module : modules->ModulesBlocks) {
        if (!module || module->level() == 0) continue;
        if (const ModuleUpgrade* upgrade = ModuleUpgrades::Of(*module)) {
            module->upgrade = ModuleUpgradeBoost::GetUpgradeByLevel(upgrade->_upgradeMax, module->level());
        }
    }
}

// Appends without clearing, so a second call on the same object would list each slot twice. A
// weapon slot needs a size class of at least 1, because size - 1 is the index; the resize gives
// skipped classes an empty list.
void ShipInfo::ListWeaponSlots() {
    for (int slot = 0; slot < modules->SlotCount(); ++slot) {
        if (modules->ModulesRestriction[slot] != ModuleType::Weapon) continue;
        const size_t size = modules->ModulesSizeMax[slot];
        if (weaponSlotsBySize.size() < size) weaponSlotsBySize.resize(size);
        weaponSlotsBySize[size - 1].push_back(slot);
        _weaponIDsStraight.push_back(slot);
    }
}
