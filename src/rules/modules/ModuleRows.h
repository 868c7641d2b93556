// The kinds of catalogue row, one for each category: the figures that the category adds to BaseModule, and its rows by
// name (`Shields::SecondE` is "2E"). Reach them from a Module with as<Shields>() or row<Shields>().
// The values are in the tables of catalogue/.
#pragma once

#include <string>

#include "rules/modules/BaseModule.h"

/// Ties a kind of row to its category, which is what makes as<Row>() safe.
template <class Row, class Base = BaseModule>
struct ModuleKind : Base {
    inline static const ModuleSubType* Category;
    static bool Includes(const BaseModule& row) { return row.category == Category; }
};

/// What all the rows for weapon slots share.
struct WeaponModule : BaseModule {
    double temperatureIncr = 0;  ///< Heat per second of fire.
    double powerDraw = 0;        ///< Weapon energy per second of fire.
    double arcDegrees = 50;      ///< fireAngle, as the tables give it and the screens show it.
    int ammoPack = 0;            ///< Rounds per magazine, for the weapons that have one.

    static bool Includes(const BaseModule& row) { return row.type == ModuleType::Weapon; }
};

/// What the scanners that are aimed at ships share.
struct ShipScanner : BaseModule {
    double distance = 0;  ///< Pixels.
};

// clang-format off

// Core modules

/// The armour of slot 0. Its price is a share of the price of the player's ship.
struct Hull : ModuleKind<Hull> {
    double massMultiplier = 0;  ///< Fraction added to the model's mass.
    double hull = 0;  ///< Fraction added to the model's hull.
    double thermalResist = 0, KineticResist = 0, ExplosionResist = 0;
    double thermalResistKoef = 1, KineticResistKoef = 1, ExplosionResistKoef = 1;  ///< 1 - resistance.

    double cost() const override;

    inline static const Hull *Light, *Reinforced, *Mirrored, *Military;
};

struct PowerPlant : ModuleKind<PowerPlant> {
    double powerGen = 0;

    inline static const PowerPlant
        *SecondE, *SecondD, *SecondC, *SecondB, *SecondA, *ThirdE, *ThirdD, *ThirdC, *ThirdB, *ThirdA,
        *FourE, *FourD, *FourC, *FourB, *FourA, *FiveE, *FiveD, *FiveC, *FiveB, *FiveA,
        *SixE, *SixD, *SixC, *SixB, *SixA, *SevenE, *SevenD, *SevenC, *SevenB, *SevenA,
        *EightE, *EightD, *EightC, *EightB, *EightA, *NineE, *NineD, *NineC, *NineB, *NineA;
};

struct Thrusters : ModuleKind<Thrusters> {
    double shipMassOptimal = 0;
    double maxShipMass = 0;  ///< Only shown.

    inline static const Thrusters
        *SecondE, *SecondD, *SecondC, *SecondB, *SecondA, *ThirdE, *ThirdD, *ThirdC, *ThirdB, *ThirdA,
        *FourE, *FourD, *FourC, *FourB, *FourA, *FiveE, *FiveD, *FiveC, *FiveB, *FiveA,
        *SixE, *SixD, *SixC, *SixB, *SixA, *SevenE, *SevenD, *SevenC, *SevenB, *SevenA,
        *EightE, *EightD, *EightC, *EightB, *EightA;
};

/// Capacity and recharge of the three energy stores.
struct PowerDistributor : ModuleKind<PowerDistributor> {
    double powerCapacityWep = 0, powerCapacityEng = 0, powerCapacitySys = 0;
    double powerDistWep = 0, powerDistEng = 0, powerDistSys = 0;

    inline static const PowerDistributor
        *FirstE, *FirstD, *FirstC, *FirstB, *FirstA, *SecondE, *SecondD, *SecondC, *SecondB, *SecondA,
        *ThirdE, *ThirdD, *ThirdC, *ThirdB, *ThirdA, *FourE, *FourD, *FourC, *FourB, *FourA,
        *FiveE, *FiveD, *FiveC, *FiveB, *FiveA, *SixE, *SixD, *SixC, *SixB, *SixA,
        *SevenE, *SevenD, *SevenC, *SevenB, *SevenA, *EightE, *EightD, *EightC, *EightB, *EightA;
};

struct DeepSpaceDrive : ModuleKind<DeepSpaceDrive> {
    double maxFuel = 0;  ///< Burnt by a jump of full range.
    double optimalMass = 0;
    double subClassMultiplier = 0;  ///< Divisor and root of the range formula's fuel term.
    double classConstant = 0;
    double bootTime = 6;  ///< Seconds in hyperspace.

    inline static const DeepSpaceDrive
        *SecondE, *SecondD, *SecondC, *SecondB, *SecondA, *ThirdE, *ThirdD, *ThirdC, *ThirdB, *ThirdA,
        *FourE, *FourD, *FourC, *FourB, *FourA, *FiveE, *FiveD, *FiveC, *FiveB, *FiveA,
        *SixE, *SixD, *SixC, *SixB, *SixA, *SevenE, *SevenD, *SevenC, *SevenB, *SevenA,
        *EightE, *EightD, *EightC, *EightB, *EightA;
};

struct LifeSupport : ModuleKind<LifeSupport> {
    double timeSec = 0;  ///< Emergency air.

    inline static const LifeSupport
        *FirstE, *FirstD, *FirstC, *FirstB, *FirstA, *SecondE, *SecondD, *SecondC, *SecondB, *SecondA,
        *ThirdE, *ThirdD, *ThirdC, *ThirdB, *ThirdA, *FourE, *FourD, *FourC, *FourB, *FourA,
        *FiveE, *FiveD, *FiveC, *FiveB, *FiveA, *SixE, *SixD, *SixC, *SixB, *SixA;
};

struct FuelTank : ModuleKind<FuelTank> {
    double tank = 0;

    inline static const FuelTank *FirstC, *SecondC, *ThirdC, *FourC, *FiveC, *SixC, *SevenC;
};

struct Sensors : ModuleKind<Sensors> {
    double distance = 0;  ///< System units.

    inline static const Sensors
        *FirstE, *FirstD, *FirstC, *FirstB, *FirstA, *SecondE, *SecondD, *SecondC, *SecondB, *SecondA,
        *ThirdE, *ThirdD, *ThirdC, *ThirdB, *ThirdA, *FourE, *FourD, *FourC, *FourB, *FourA,
        *FiveE, *FiveD, *FiveC, *FiveB, *FiveA, *SixE, *SixD, *SixC, *SixB, *SixA,
        *SevenE, *SevenD, *SevenC, *SevenB, *SevenA, *EightE, *EightD, *EightC, *EightB, *EightA,
        *NineE, *NineD;
};

// Defence

struct Shields : ModuleKind<Shields> {
    double decr_koef = 0;  ///< Strength penalty of the grade: 4 for E, 0 for A.
    double reg = 0;  ///< Points per second while the shield holds.
    double reg_broken = 0;  ///< The same while it is down.
    double optimalMass = 0;
    double maxMass = 0;  ///< Only shown.

    inline static const Shields
        *SecondE, *SecondD, *SecondC, *SecondB, *SecondA, *ThirdE, *ThirdD, *ThirdC, *ThirdB, *ThirdA,
        *FourE, *FourD, *FourC, *FourB, *FourA, *FiveE, *FiveD, *FiveC, *FiveB, *FiveA,
        *SixE, *SixD, *SixC, *SixB, *SixA, *SevenE, *SevenD, *SevenC, *SevenB, *SevenA,
        *EightE, *EightD, *EightC, *EightB, *EightA;
};

struct ShieldCellBank : ModuleKind<ShieldCellBank> {
    double duration = 0;  ///< Seconds for which one cell works.
    double shieldPerSec = 0;

    inline static const ShieldCellBank *FirstD, *FirstA, *ThirdD, *ThirdA, *FiveD, *FiveA, *SixD, *SixA;
};

struct ShieldsBooster : ModuleKind<ShieldsBooster> {
    double boostPercent = 0;

    inline static const ShieldsBooster *BoosterE, *BoosterD, *BoosterC, *BoosterB, *BoosterA;
};

struct HullReinforcement : ModuleKind<HullReinforcement> {
    int hull = 0;

    inline static const HullReinforcement
        *FirstE, *FirstD, *SecondE, *SecondD, *ThirdE, *ThirdD, *FourE, *FourD,
        *FiveE, *FiveD;
};

struct Heatsink : ModuleKind<Heatsink> {
    inline static const Heatsink *HeatsinkE;
};

struct ChaffLauncher : ModuleKind<ChaffLauncher> {
    double timeSec = 0;  ///< How long a cloud lasts.

    inline static const ChaffLauncher *ChaffE;
};

struct DefenceTurret : ModuleKind<DefenceTurret> {
    inline static const DefenceTurret *TurretE;
};

// Weapons

struct PulseLaserWeapon : ModuleKind<PulseLaserWeapon, WeaponModule> {
    inline static const PulseLaserWeapon *FirstD, *FirstE, *SecondD, *SecondE, *ThirdD, *ThirdE, *FourD, *FourE;
};

struct LaserWeapon : ModuleKind<LaserWeapon, WeaponModule> {
    inline static const LaserWeapon *FirstD, *FirstE, *SecondD, *SecondE, *ThirdD, *ThirdE, *FourD;
};

struct ZenLaserWeapon : ModuleKind<ZenLaserWeapon, WeaponModule> {
    inline static const ZenLaserWeapon *FirstD, *FirstE, *SecondD, *SecondE, *ThirdD, *ThirdE, *FourD, *FourE;
};

struct GaussWeapon : ModuleKind<GaussWeapon, WeaponModule> {
    inline static const GaussWeapon *SecondD, *ThirdD, *FourD;
};

struct RailgunWeapon : ModuleKind<RailgunWeapon, WeaponModule> {
    inline static const RailgunWeapon *SecondD, *ThirdD, *FourD, *FiveD;
};

struct CanonWeapon : ModuleKind<CanonWeapon, WeaponModule> {
    inline static const CanonWeapon *FirstD, *FirstE, *SecondD, *SecondE, *ThirdD, *ThirdE, *FourD, *FourE;
};

struct FragmentCanonWeapon : ModuleKind<FragmentCanonWeapon, WeaponModule> {
    inline static const FragmentCanonWeapon *FirstD, *SecondD, *ThirdD;
};

struct PlasmaGunWeapon : ModuleKind<PlasmaGunWeapon, WeaponModule> {
    inline static const PlasmaGunWeapon *SecondD, *SecondE, *ThirdD, *ThirdE, *FourD, *FourE;
};

struct MissileWeapon : ModuleKind<MissileWeapon, WeaponModule> {
    inline static const MissileWeapon *FirstD, *SecondD, *ThirdD, *FourD;
};

struct TorpedoWeapon : ModuleKind<TorpedoWeapon, WeaponModule> {
    inline static const TorpedoWeapon *FirstD, *SecondD, *ThirdD, *FourD;
};

struct MineWeapon : ModuleKind<MineWeapon, WeaponModule> {
    inline static const MineWeapon *SecondD, *ThirdD;
};

/// Its damage is a mining strength; it never harms ships.
struct MiningWeapon : ModuleKind<MiningWeapon, WeaponModule> {
    inline static const MiningWeapon *FirstD, *SecondD;
};

struct HookWeapon : ModuleKind<HookWeapon, WeaponModule> {
    inline static const HookWeapon *FirstD, *SecondD, *ThirdD, *FourD;
};

struct TitanLanceWeapon : ModuleKind<TitanLanceWeapon, WeaponModule> {
    inline static const TitanLanceWeapon *SecondD, *ThirdD, *FourD, *FiveD;
};

struct SeismicCharges : ModuleKind<SeismicCharges, WeaponModule> {
    inline static const SeismicCharges *SecondD;
};

// Utilities and scanners

struct RepairModule : ModuleKind<RepairModule> {
    int repairMaterials = 0;
    double repairPerOneMaterial = 0;

    inline static const RepairModule *FirstD, *FirstA, *ThirdD, *ThirdA, *FiveD, *FiveA, *SixD, *SixA;
};

struct CargoRack : ModuleKind<CargoRack> {
    int capacity = 0;

    inline static const CargoRack *FirstD, *SecondD, *ThirdD, *FourD, *FiveD, *SixD, *SevenD, *EightD;
};

struct FuelScoop : ModuleKind<FuelScoop> {
    double scoopSpeed = 0;  ///< Fuel per second at best.

    inline static const FuelScoop
        *FirstE, *FirstD, *FirstC, *FirstB, *FirstA, *SecondE, *SecondD, *SecondC, *SecondB, *SecondA,
        *ThirdE, *ThirdD, *ThirdC, *ThirdB, *ThirdA, *FourE, *FourD, *FourC, *FourB, *FourA,
        *FiveE, *FiveD, *FiveC, *FiveB, *FiveA, *SixE, *SixD, *SixC, *SixB, *SixA,
        *SevenE, *SevenD, *SevenC, *SevenB, *SevenA, *EightE, *EightD, *EightC, *EightB, *EightA;
};

struct DeepSpaceDriveBooster : ModuleKind<DeepSpaceDriveBooster> {
    double jumpRange = 0;  ///< Light years added while it is on.

    inline static const DeepSpaceDriveBooster *ThirdC, *FourC, *FiveC;
};

struct PlanetScanner : ModuleKind<PlanetScanner> {
    double scanDist = 0;  ///< System units.

    inline static const PlanetScanner *D, *C, *B, *A;
};

struct CargoScanner : ModuleKind<CargoScanner, ShipScanner> {
    inline static const CargoScanner *FirstE, *FirstD, *FirstC, *FirstB, *FirstA;
};

struct PirateScanner : ModuleKind<PirateScanner, ShipScanner> {
    inline static const PirateScanner *FirstE, *FirstD, *FirstC, *FirstB, *FirstA;
};

struct PhaseAnalyser : ModuleKind<PhaseAnalyser, ShipScanner> {
    inline static const PhaseAnalyser *FirstE;
};

struct SpectrumAnalyzer : ModuleKind<SpectrumAnalyzer> {
    inline static const SpectrumAnalyzer *SpectrumAnalyzerE;
};

// Craft and special modules

/// Its fullAmmo is the number of drones that can be out at once, its bulletSpeed their speed.
struct CargoDroneController : ModuleKind<CargoDroneController> {
    inline static const CargoDroneController *FirstE, *FirstD, *ThirdE, *ThirdD, *FiveE, *FiveD, *SevenE, *SevenD;
};

struct VehicleHangar : ModuleKind<VehicleHangar> {
    inline static const VehicleHangar *VehicleHangarTwo, *VehicleHangarTwoLight;
};

struct FighterHangar : ModuleKind<FighterHangar> {
    std::string fighterType;  ///< Key of the ship model that it launches.

    ModuleParams GetParams() const override;

    inline static const FighterHangar
        *FighterHangarFive, *FighterHangarFiveD, *FighterHangarSix, *FighterHangarSixD,
        *FighterHangarSeven, *FighterHangarSevenD, *FighterHangarEight;
};

/// Does nothing and is not handed out, but saves may hold one.
struct ExperimentalModule : ModuleKind<ExperimentalModule> {
    inline static const ExperimentalModule *ModuleE;
};

/// Each one has boosts of its own; see Module::SetExperementalStats().
struct ExperimentalModule2 : ModuleKind<ExperimentalModule2> {
    inline static const ExperimentalModule2 *ModuleE;
};

/// Turns the afterburner into a local warp.
struct ZentarksShadowModule : ModuleKind<ZentarksShadowModule> {
    inline static const ZentarksShadowModule *ThirdD;
};

// clang-format on
