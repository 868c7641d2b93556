// The vocabulary of ship equipment: what a module is (ModuleSubType), which slots take it (ModuleType) and how good
// it is (ModuleGrade). Rows live for the whole run and are compared by identity.
#pragma once

#include <string>
#include <vector>

/// A module category. Its key is saved with every module and is the suffix of its language keys.
struct ModuleSubType {
    std::string _typeName;

    std::string Name() const;
    std::string ShortName() const;
    std::string Description() const;

    static void Init();

    // clang-format off
    inline static const ModuleSubType
        *Hull, *PowerPlant, *Thrusters, *PowerDistributor, *DeepSpaceDrive, *LifeSupport, *FuelTank, *Sensors,
        *Shields, *ShieldCellBank, *ShieldsBooster, *HullReinforcement, *Heatsink, *ChaffLauncher, *DefenceTurret,
        *PulseLaserWeapon, *LaserWeapon, *ZenLaserWeapon, *GaussWeapon, *RailgunWeapon, *CannonWeapon,
        *FragmentCannonWeapon, *PlasmaGunWeapon, *MissileWeapon, *TorpedoWeapon, *MineWeapon, *MiningWeapon,
        *HookWeapon, *TitanLanceWeapon, *SeismicCharges,
        *RepairModule, *CargoRack, *FuelScoop, *DeepSpaceDriveBooster, *PlanetScanner, *CargoScanner, *PirateScanner,
        *PhaseAnalyzer, *SpectrumAnalyzer, *CargoDroneController, *PlanetaryVehicle, *FighterHangar,
        *ExperimentalBooster, *Experimental2Booster, *ZenShadowModule;
    // clang-format on
    inline static std::vector<const ModuleSubType*> enum_;  ///< In the order of the catalogue, and so of the shops.
};

/// A kind of slot.
struct ModuleType {
    std::string _typeName;

    std::string Name() const;

    /// Whether a slot of this kind takes a module of the given kind: its own, or a military one in an optional slot.
    bool Accepts(const ModuleType* moduleKind) const {
        return moduleKind == this || (this == Optional && moduleKind == Military);
    }

    static void Init();

    inline static const ModuleType *Weapon, *External, *MainModule, *Optional, *Military;
    inline static std::vector<const ModuleType*> enum_;
};

/// Build quality, from E (multiplier 1) up to A (5).
struct ModuleGrade {
    std::string _typeName;
    int _gradeMultiplier = 1;

    const std::string& Name() const { return _typeName; }

    static void Init();

    inline static const ModuleGrade *GradeE, *GradeD, *GradeC, *GradeB, *GradeA;
    inline static std::vector<const ModuleGrade*> enum_;
};
