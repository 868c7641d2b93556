// The statistics of one ship, derived from its model and its fitted modules. They are never patched: whatever changes
// the fit, a switch or the hold ends in recalc(). It also gives access to the live values that the modules store
// (hull, shield, fuel) and holds the cargo. The ship owns it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "rules/modules/Modules.h"

class CargoData;
class Ship;
struct ShipType;

class ShipInfo : public RefCounted {
public:
    /// The statistics of the player's ship, or null while there is none. The ships manager sets it along with its
    /// player ship; it clears itself when that record ends.
    inline static ShipInfo* player = nullptr;
    /// The neutron-star charge of the player's drive. At 1 or more a jump reaches kNeutronFactor times as far.
    inline static double neutronCharging = 0;
    static constexpr int kNeutronFactor = 5;

    /// A new ship of the model: slots, default fit and statistics, linked to each other. The tank is not filled.
    static Ref<ShipInfo> Create(const ShipType* model);
    ShipInfo(Ref<Modules> slots, const ShipType* model);
    ~ShipInfo() override;
    void Destroy();

    bool IsPlayer() const { return this == player; }

    /// Derives everything again. With `keepHull`, a new hull maximum does not rescale the hull; with `notify`, a change
    /// in the mass of the player's ship is announced.
    void recalc(bool keepHull = false, bool notify = true);

    // Live values, stored in the modules

    double Hull() const { return modules->Core(Slot::Hull).integrity; }
    void SetHull(double points) { modules->Core(Slot::Hull).integrity = points; }
    /// Without a generator the shield is 0 and broken, and writing does nothing.
    double Shield() const;
    void SetShield(double points);
    bool ShieldIsBroken() const;
    void SetShieldIsBroken(bool broken);
    /// The slot of the shield generator, or -1.
    int ShieldsId() const { return shieldsSlot; }
    double Fuel() const { return modules->Core(Slot::FuelTank).fuel; }
    void SetFuel(double amount) { modules->Core(Slot::FuelTank).fuel = amount; }
    double FuelMax() const;
    /// The capacity of the hold.
    int fullCargo() const;

    // Energy

    /// How full each store is, from 0 to 1.
    double PowerEngines() const;
    double PowerWeapons() const;
    double PowerSystem() const;
    int PowerPriorityEngines() const { return modules->powerEngPrior; }
    int PowerPriorityWeapons() const { return modules->powerWepPrior; }
    int PowerPrioritySystem() const { return modules->powerSysPrior; }
    /// Each moves one pip to its line from the fuller of the other two.
    void addPowerPriorityEngines();
    void addPowerPriorityWeapons();
    void addPowerPrioritySystem();
    double GetShieldsPipDmgKoefDecrease() const;
    double GetSpeedPipKoefIncrease() const;

    // Jumps, charges and weapons

    /// Returns the range in light years. A distance of -1 stores it in JumpMaxFullFuel; any other sets FuelJump.
    double CalcJump(double fuel, double distance);
    /// Recounts the charges, and loads one into a kind of launcher that has none loaded.
    void RecalcAmmo();
    /// Spends one charge of the category, if there is one. Its effect is up to the caller.
    bool ActivateExternal(const ModuleSubType* category);
    /// Gives every upgraded module the boost of its upgrade and level.
    void CalcUpgrades();
    /// The weapon slots, fitted or not; those of size class n are at position n - 1.
    const std::vector<std::vector<int>>& weaponIDs() const { return weaponSlotsBySize; }
    /// The same in one list.
    const std::vector<int>& weaponIDsStraight() const { return _weaponIDsStraight; }

    Ref<Modules> modules;
    const ShipType* type;
    Ref<CargoData> cargo;  ///< The save's own record on the player's ship.
    std::string shipName;

    double SpeedMax = 0;              ///< Pixels per 1/60 s.
    double SpeedMaxWithPriority = 0;  ///< With the engine pips: the limit that flight enforces.
    double Acceleration = 0;
    double DeAcceleration = 0;
    double Rotation = 0;  ///< Radians per second squared.
    double AfterburnerPowerRequements = 0;
    double MassTotal = 0;  ///< Without cargo and fuel.

    double ShieldMax = 0;
    double ShieldReg = 0;
    double ShieldRegBroken = 0;
    double ShieldsPipDmgKoefDecrease = 1;
    double HullMax = 0;
    double armorStrenght = 1;  ///< Factor on hull damage.
    double TemperatureIncrease = 1;

    int SensorsDistance = 0;        ///< System units.
    int PlanetScannerDistance = 0;  ///< System units.
    int scannerPirateDist = 0;      ///< Pixels, like the next two; 0 without that scanner.
    int scannerCargoDist = 0;
    int scannerPhaseDist = 0;
    double FuelScopingMax = 0;
    // Slots, or -1.
    int FuelScoopIndex = -1;
    int ChaffIndex = -1;
    int ShieldCellsIndex = -1;
    int FighterHangarIndex = -1;
    bool localJumpInstalled = false;
    double weaponAngle = 0;  ///< The widest fire angle and the longest range, on the player's ship only.
    double weaponDist = 0;

    // Sums over the experimental boosters, as fractions.
    double PowerPlantBoost = 0;
    double OverheatCoolingBoost = 0;
    double KineticDamageBoost = 0;
    double EnergyDamageBoost = 0;
    double ExplosionDamageBoost = 0;

    double JumpMaxFullFuel = 0;
    double FuelJump = 6;  ///< What the planned jump burns; 0 if it cannot be made.
    double dsdBoost = 0;  ///< Light years added to the range.

    // Charges loaded, and (T) in reserve.
    int chaffCount = 0, chaffCountT = 0;
    int turretCount = 0, turretCountT = 0;
    int heatCount = 0, heatCountT = 0;
    int cellsCount = 0, cellsCountT = 0;
    int fightersCount = 0, fightersCountT = 0;

    // Kept up by the ship in flight, untouched by recalc().
    double Speed = 0;
    double AccelerationBonus = 0;
    double Temperature = 50;
    double TemperatureBase = 50;
    double FuelScoping = 0;
    double scannerPirateTime = 0;  ///< Seconds for which the player has been scanning this ship.
    double scannerCargoTime = 0;
    std::vector<Ref<Ship>> MASS_LOCK;  ///< The ships that engage this one.
    int MASS_LOCK_len = 0;
    int MASS_LOCK_maxWeight = 0;
    bool MASS_LOCK_enabled = false;

private:
    double BaseMass() const;
    void ListWeaponSlots();
    void CalcShields();
    void CalcMass();
    void CalcHandling();
    void CalcHull(bool keepHull);
    void CalcEquipment();
    void CalcWeaponReach();
    void AddExperimentalBoosts();
    void ApplyPips();
    void MovePip(int& receiver, int& donorOnTie, int& otherDonor);
    void AnnounceChanges(double jumpRange);

    double shieldBase = 0;  ///< Capacity before any booster.
    double notifiedMass = 0;
    int shieldsSlot = -1;
    std::vector<std::vector<int>> weaponSlotsBySize;
    std::vector<int> _weaponIDsStraight;
};
