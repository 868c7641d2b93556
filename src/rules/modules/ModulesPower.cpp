// The power budget and the weapon groups.
#include "engine/core/EventBus.h"
#include "rules/common/Events.h"
#include "rules/modules/ModuleRows.h"
#include "rules/modules/Modules.h"
#include "rules/ships/ShipInfo.h"

namespace {

// Shedding runs through priorities 3, 2 and 1 in that order; a module with any other priority is
// passed over.
constexpr unsigned kFirstPriorityToShed = 3;
constexpr int kWeaponGroupStates = 4;  // three groups, and 0 for none
constexpr int kTriesBeforeStandingDown = 5;

bool IsSwitchable(const Module* module) {
    return module && module->Type()->switchable;
}

}  // namespace

bool Modules::isOnModule(int slot) const {
    return At(slot) && At(slot)->IsOn();
}

bool Modules::isPowerOn() const {
    const Module& plant = Core(Slot::PowerPlant);
    // Reads the manual switch and not the combined state, because CheckModules derives the
    // automatic switches from this very result.
    return plant.IsOnManual() && plant.integrityPercent() > minWorkingModuleSolid;
}

bool Modules::isSensorsOn() const {
    // It is a failing power plant that blinds the ship, not damage to the sensors.
    return Core(Slot::Sensors).IsOnManual() && Core(Slot::PowerPlant).integrityPercent() > 0.5;
}

double Modules::AvailablePower() const {
    const Module* plant = At(Slot::PowerPlant);
    if (!plant) return 0;
    // Damage costs a plant at most a fifth of its output. At half integrity the factor is 0.8 +
    // 0.2 * 0.5 = 0.9, so a plant of 10 with a powerGen upgrade of 0.4 yields 10 * 0.9 * 1.4 =
    // 12.6.
    const double condition = 0.8 + 0.2 * plant->integrityPercent();
    const double boost = 1 + plant->upgrade.powerGen + (info ? info->PowerPlantBoost : 0);
    return plant->row<PowerPlant>().powerGen * condition * boost;
}

double Modules::UsingPower() const {
    double total = 0;
    for (const Module* module : ModulesBlocks) {
        if (IsSwitchable(module) && module->IsOn()) total += module->Type()->power * (1 + module->upgrade.power);
    }
    return total;
}

double Modules::TotalPowerRequired() const {
    double total = 0;
    for (const Module* module : ModulesBlocks) {
        if (IsSwitchable(module)) total += module->Type()->power;
    }
    return total;
}

void Modules::CheckModules() {
    const bool plantRuns = isPowerOn();
    for (int slot = 0; slot < SlotCount(); ++slot) {
        Module* module = At(slot);
        if (!IsSwitchable(module)) continue;
        const bool supplied = plantRuns || slot == Slot::PowerPlant;
        // Sets the switch afresh from damage alone, which also brings back modules shed earlier;
        // ShedLoad then takes off what the budget still cannot carry. The plant is exempt from the
        // supply test, as it does not depend on itself.
        module->SetIsOnAuto(supplied && module->integrityPercent() >= minWorkingModuleSolid);
    }
    if (usePowerLimit) ShedLoad();
    Recalculate();
}

void Modules::ShedLoad() {
    for (unsigned priority = kFirstPriorityToShed; priority > 0; --priority) {
        for (Module* module : ModulesBlocks) {
            if (!IsSwitchable(module) || module->Is(ModuleSubType::PowerPlant)) continue;
            if (module->priority() != priority || !module->IsOn()) continue;
            // Measured again before each module, so shedding stops as soon as the rest fits. With
            // 12 in use, 10 available and priority 3 modules drawing 1.5 each, two go off (10.5,
            // then 9) and the third stays on.
            if (UsingPower() <= AvailablePower()) return;
            module->SetIsOnAuto(false);
        }
    }
}

bool Modules::TurnOnOffWeapons(bool on) {
    bool armed = false;
    bool changed = false;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        Module* weapon = WeaponAt(slot);
        if (!weapon || weapon->Is(ModuleSubType::MiningWeapon)) continue;
        armed = true;
        changed |= weapon->IsOnManual() != on;
        weapon->needReset = false;
        weapon->SetIsOnManual(on);
    }
    if (changed) CheckModules();
    return armed;
}

bool Modules::SwitchWeaponsGroup(bool reset) {
    const int startGroup = AttackModeWeaponGroup;
    int group = reset ? -1 : startGroup;
    bool standDown = reset;
    bool weaponOn = false;
    bool changed = false;
    // Every group passed on the way is really switched to, which is what clears jammed weapons.
    for (int tries = 1;; ++tries) {
        group = (group + 1) % kWeaponGroupStates;
        weaponOn = ApplyWeaponGroup(group, changed);
        // Ends the search on a ship where no group has weapons. Starting from 0 it tries 1, 2, 3,
        // 0, 1 and 2; the sixth try sets standDown, and the loop leaves when it next reaches 0.
        if (tries > kTriesBeforeStandingDown) standDown = true;
        if (group == 0 && standDown) break;
        if (!weaponOn) continue;
        if (group != startGroup) break;
        // Back at the starting group means no other group has weapons. The next step then goes to
        // 0 and ends there, so a ship with a single group toggles between it and standing down.
        group = -1;
        standDown = true;
    }
    AttackModeWeaponGroup = group;

    if (changed || initCheck || standDown) {
        initCheck = false;
        CheckModules();
        if (info && info->IsPlayer()) bus.emit(Events::CHANGED_WEAPONS_ATTACK);
    }
    return weaponOn;
}

/// Switches the group's weapons on and the others off. Returns whether the group has any.
bool Modules::ApplyWeaponGroup(int group, bool& changed) {
    bool anyMember = false;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        Module* weapon = WeaponAt(slot);
        if (!weapon) continue;
        const bool member = weapon->InWeaponGroup(group);
        anyMember |= member;
        // Only a real switch counts as a change, which spares the caller a needless recalculation.
        if (weapon->IsOnManual() == member) continue;
        weapon->SetIsOnManual(member);
        changed = true;
    }
    return anyMember;
}
