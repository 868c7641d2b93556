/*
 * Shows how the modules share the ship's power and applies the player's switches, priorities and
 * weapon groups. The figures come from the catalogue power of each type, whether a module is on or
 * off. After a priority or switch changes, CheckModules runs so that the ship takes the new
 * setting into account.
 */
#include "rules/outfitting/PowerSettings.h"

#include <algorithm>
#include <functional>

#include "engine/core/Numbers.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/modules/Modules.h"

int PowerSettings::PowerPercent(const Modules& modules, int slot) {
    const double total = modules.TotalPowerRequired();
    // Without any draw the share is 0, which avoids a division by zero.
    return total > 0 ? toInt(modules.ModulesBlocks.at(slot)->Type()->power / total * 100) : 0;
}

std::vector<int> PowerSettings::SwitchableSlots(const Modules& modules) {
    std::vector<int> slots;
    for (int slot = 0; slot < modules.SlotCount(); ++slot) {
        if (modules.At(slot) && modules.At(slot)->Type()->switchable) slots.push_back(slot);
    }
    // Shares are compared as whole per cents, and equal ones stay in slot order.
    std::ranges::stable_sort(slots, std::greater(), [&](int slot) { return PowerPercent(modules, slot); });
    return slots;
}

// Adds up the priorities from the given one down to 1. With draws of 5, 3 and 2 for priorities 1
// to 3, asking for 2 gives 8.
double PowerSettings::DemandUpTo(const Modules& modules, unsigned priority) {
    if (priority == 0) return 0;
    double demand = 0;
    for (const Module* module : modules.ModulesBlocks) {
        if (module && module->priority() == priority) demand += module->Type()->power;
    }
    return DemandUpTo(modules, priority - 1) + demand;
}

void PowerSettings::CyclePriority(Modules& modules, int slot) {
    Module& module = *modules.ModulesBlocks.at(slot);
    // Steps 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1.
    module.SetPriority(module.priority() % kLowestPriority + 1);
    SendAction(ButtonNames::BUTTON_CLICK_CHANGE_MODULE_PRIORITY);
    modules.CheckModules();
}

bool PowerSettings::ToggleSwitch(Modules& modules, int slot) {
    Module& module = *modules.ModulesBlocks.at(slot);
    const bool on = !module.IsOnManual();
    module.SetIsOnManual(on);
    if (on) SendAction(ButtonNames::BUTTON_CLICK_TURN_ON_MODULE);
    modules.CheckModules();
    return on;
}

void PowerSettings::ReapplyWeaponGroup(Modules& modules) {
    // The switch steps forward, so it is started one group back.
    --modules.AttackModeWeaponGroup;
    modules.SwitchWeaponsGroup();
}
