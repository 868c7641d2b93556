// The player's say in the power budget: each module's switch and priority, and the weapon groups.
#pragma once

#include <vector>

class Modules;

namespace PowerSettings {

inline constexpr unsigned kLowestPriority = 3;

/// The slot's share of the catalogue draw of all modules, in whole per cent.
int PowerPercent(const Modules& modules, int slot);
/// The slots whose modules can be switched, the hungriest first.
std::vector<int> SwitchableSlots(const Modules& modules);
/// The catalogue draw of all modules of that priority or a more urgent one, on or off.
double DemandUpTo(const Modules& modules, unsigned priority);

void CyclePriority(Modules& modules, int slot);
/// Returns whether the switch is now on.
bool ToggleSwitch(Modules& modules, int slot);

/// Makes the weapons' switches follow changed groups. Weapons that were down come up.
void ReapplyWeaponGroup(Modules& modules);

}  // namespace PowerSettings
