// One piece of equipment as it exists in a game: a catalogue row plus what play changes (wear, ammunition, switches,
// upgrade). It belongs to the ship's slot list or the station storage that holds it.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/core/Ref.h"
#include "rules/modules/BaseModule.h"
#include "rules/modules/ModuleUpgradeBoost.h"

namespace engine {
class ByteArray;
}

class Module : public RefCounted {
public:
    /// A new, undamaged and fully supplied module of the row.
    static Ref<Module> setModule(const BaseModule* row);
    /// A copy of all that a save would keep. Taking a module out of a slot clears its row, so clone it first.
    Ref<Module> Clone() const;

    /// The catalogue row; null once the module has been removed from its slot.
    const BaseModule* Type() const { return _type; }
    /// Also resets integrity and ammunition to the row's, unless the row is null.
    void SetType(const BaseModule* row);
    bool Is(const ModuleSubType* category) const { return _type && _type->category == category; }

    /// The row with its category's own figures, or null if the module is something else:
    /// `if (auto* rack = module->as<CargoRack>()) hold += rack->capacity;`
    template <class Row>
    const Row* as() const {
        return _type ? _type->as<Row>() : nullptr;
    }
    /// The same where the category is certain: `module->row<WeaponModule>().powerDraw`. Throws if it is another.
    template <class Row>
    const Row& row() const {
        if (const Row* typed = as<Row>()) return *typed;
        throw std::logic_error("The module is of another category");
    }

    /// From 0 to 1.
    double integrityPercent() const { return integrityMax > 0 ? integrity / integrityMax : 0; }

    bool IsOn() const { return _isOnManual && _isOnAuto; }
    /// The player's switch, which the weapon groups also drive. Off collapses a shield and clears a jam.
    bool IsOnManual() const { return _isOnManual; }
    void SetIsOnManual(bool on);
    /// The power manager's switch. Off collapses a shield.
    bool IsOnAuto() const { return _isOnAuto; }
    void SetIsOnAuto(bool on);

    /// Groups are numbered 1 to 3; no module is in group 0.
    bool InWeaponGroup(int group) const;
    void SetWeaponGroup(int group, bool member);
    bool weaponGroupOne() const { return InWeaponGroup(1); }
    bool weaponGroupTwo() const { return InWeaponGroup(2); }
    bool weaponGroupThird() const { return InWeaponGroup(3); }
    bool weaponGroupsInited() const;

    /// 1 to 3; when power runs short, 3 goes off first.
    unsigned priority() const;
    void SetPriority(unsigned value);
    /// The engineer's upgrade: level 0 to 25, and which of the category's upgrades it is (0 for none).
    unsigned level() const;
    void SetLevel(unsigned value);
    unsigned upgradeType() const;
    void SetUpgradeType(unsigned value);

    /// Derives the boosts of an experimental booster 2 from its seed, re-seeding Rndm. Other modules ignore it.
    void SetExperementalStats();
    /// The row's figures followed by this module's experimental boosts.
    ModuleParams GetParamsIndividual() const;

    void writeExternal(engine::ByteArray& out) const;
    /// Throws if the record names no row of the catalogue.
    void readExternal(engine::ByteArray& in);

    double integrity = 0;
    double integrityMax = 0;
    double lastShotTime = 0;               ///< Game seconds for a weapon, clock milliseconds for an external launcher.
    double ammoEndTime = 0;                ///< When the magazine ran empty; 0 while no reload is pending.
    int ammo = AmmoLoad{}.ammo;            ///< Loaded.
    int totalAmmo = AmmoLoad{}.totalAmmo;  ///< In reserve: rounds, charges, repair materials or seconds of air.
    int ammoPack = AmmoLoad{}.ammoPack;    ///< Magazine size.
    bool needReset = false;                ///< Jammed.
    double fuel = -1;                      ///< A tank's content, or an experimental booster's seed; -1 is unset.
    double shields = 1;
    bool shieldsIsBroken = false;
    uint32_t weaponGroups = kDefaultWeaponGroups;
    uint32_t priority_and_level = 1;

    // Derived by ShipInfo::recalc(), never saved.
    ModuleUpgradeBoost upgrade;
    double shieldsBoost = 0;
    double shieldsRegBoost = 0;
    double energyDamageBoost = 0;
    double kineticDamageBoost = 0;
    double explosionDamageBoost = 0;
    double fsdBoost = 0;  ///< Light years; the others are fractions.
    double thrustersBoost = 0;
    double powerBoost = 0;
    double scannerBoost = 0;
    double overheatCoolingBoost = 0;

private:
    static constexpr uint32_t kGroupsInited = 0b1000;
    static constexpr uint32_t kDefaultWeaponGroups = kGroupsInited | 1;

    void CollapseShield();

    const BaseModule* _type = nullptr;
    bool _isOnManual = true;
    bool _isOnAuto = true;
};
