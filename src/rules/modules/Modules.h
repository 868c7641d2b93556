// A ship's slots: what each takes and holds, the power budget over them, the weapon groups, and the three energy
// stores. The ship owns it together with its ShipInfo; ShipInfo::Create() builds and links the pair.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "rules/modules/Module.h"

class ShipInfo;
struct ShipType;

/// The core slots, the same on every ship and never left empty.
namespace Slot {
enum : int { Hull, PowerPlant, Thrusters, PowerDistributor, DeepSpaceDrive, LifeSupport, FuelTank, Sensors, CoreCount };
}

class Modules : public RefCounted {
public:
    /// The integrity fraction below which a module stops working.
    static constexpr double minWorkingModuleSolid = 0.2;

    /// Lays out the model's slots and installs its default fit.
    explicit Modules(const ShipType* type);
    void Destroy();

    // Fitting

    /// Takes over the module objects of a saved ship, without recalculating. A list of the wrong length is cut or
    /// padded, and a core slot whose entry is missing or of the wrong category keeps its default module.
    void LoadSlots(const std::vector<Ref<Module>>& saved);
    /// Installs a new module in the first empty slot that takes it, without recalculating. Returns the slot, or -1.
    int AddToRandomSlot(const BaseModule* row);
    /// Replaces what the slot holds by a new module. Neither kind nor size is checked.
    void AddToSlotNew(const BaseModule* row, int slot, bool weaponOff = false);
    /// Puts a stored module into the slot.
    void AddToSlotSaved(Ref<Module> module, int slot);
    /// Empties the slot and clears the module's row. A core slot must be refilled at once.
    void Remove(int slot, bool recalculate);

    // Lookups

    int SlotCount() const { return static_cast<int>(ModulesBlocks.size()); }
    /// The module in the slot; null if it is empty or there is no such slot (-1 included).
    Module* At(int slot) const { return slot >= 0 && slot < SlotCount() ? ModulesBlocks[slot].get() : nullptr; }
    /// The module in a core slot.
    Module& Core(int slot) const { return *ModulesBlocks.at(slot); }
    /// The first module of the category, or null.
    Module* First(const ModuleSubType* category) const { return At(GetModulesIndexByCategory(category)); }
    /// The row of the first module of that kind, or null: `modules.FirstRow<FuelScoop>()`.
    template <class Row>
    const Row* FirstRow() const {
        const Module* module = First(Row::Category);
        return module ? module->as<Row>() : nullptr;
    }
    /// The sum of one figure over all fitted rows of a kind: `modules.Total(&CargoRack::capacity)`.
    template <class Row, class Figure>
    Figure Total(Figure Row::*figure) const {
        Figure total = 0;
        for (const Module* module : ModulesBlocks) {
            if (const Row* row = module ? module->as<Row>() : nullptr) total += row->*figure;
        }
        return total;
    }
    /// The first slot that holds the category, or -1.
    int GetModulesIndexByCategory(const ModuleSubType* category) const;
    std::vector<int> GetModulesIndexesByCategory(const ModuleSubType* category) const;
    std::vector<Ref<Module>> GetModulesBlocksByCategory(const ModuleSubType* category) const;
    std::vector<const BaseModule*> GetModulesByCategory(const ModuleSubType* category) const;
    std::vector<const BaseModule*> GetModules(const BaseModule* row) const {
        return GetModulesByCategory(row->category);
    }

    // Power

    bool isOnModule(int slot) const;
    bool isPowerOn() const;
    bool isSensorsOn() const;
    bool isThrustersOn() const { return isOnModule(Slot::Thrusters); }
    bool isPowerDistribOn() const { return isOnModule(Slot::PowerDistributor); }
    bool isDSDOn() const { return isOnModule(Slot::DeepSpaceDrive); }
    double AvailablePower() const;
    /// The draw of the modules that are on, upgrades included.
    double UsingPower() const;
    /// The catalogue draw of all modules, on or off.
    double TotalPowerRequired() const;
    /// Sets the automatic switches by damage and power budget, then recalculates the ship.
    void CheckModules();

    // Weapons

    /// Switches every weapon but the mining lasers. Returns whether the ship has any.
    bool TurnOnOffWeapons(bool on);
    /// Steps to the next group that has weapons, or stands down. Returns whether any weapon is now on.
    bool SwitchWeaponsGroup(bool reset = false);

    // One entry per slot. The order is the save format.
    std::vector<Ref<Module>> ModulesBlocks;  ///< Null for an empty slot.
    std::vector<const ModuleType*> ModulesRestriction;
    std::vector<int> ModulesSizeMin;
    std::vector<int> ModulesSizeMax;

    ShipInfo* info = nullptr;   ///< Cleared by the statistics when they end.
    bool usePowerLimit = true;  ///< NPC ships never shed load.

    double powerWep = 0;
    double powerSys = 0;
    double powerEng = 0;
    // The power pips: six in all, one to four on each line.
    int powerWepPrior = 1;
    int powerSysPrior = 3;
    int powerEngPrior = 2;
    bool notEnoughWeaponsEnergy = false;
    bool notEnoughSystemEnergy = false;

    int AttackModeWeaponGroup = 0;  ///< 1 to 3, or 0 while the weapons are down.

private:
    void AddSlots(const ModuleType* kind, int sizeMax, int count);
    void AddCoreSlot(const BaseModule* row, int sizeMax);
    void Recalculate();
    void ShedLoad();
    Module* WeaponAt(int slot) const { return ModulesRestriction[slot] == ModuleType::Weapon ? At(slot) : nullptr; }
    bool ApplyWeaponGroup(int group, bool& changed);

    bool initCheck = true;  ///< No weapon group has been switched yet.
};
