/*
 * Fills the tables of module categories, slot kinds and build grades, and turns their keys into
 * text for the screens. Each Init() hands BuildRows a list that pairs a static pointer with the
 * fields of its row, in the order the struct declares them. The pointers are null until then, so
 * Init() has to run before code compares categories or slot kinds by identity. The name methods
 * store no text: they build a language key from a fixed prefix and _typeName at each call.
 */
#include "rules/modules/ModuleSubType.h"

#include "rules/common/Catalogue.h"
#include "rules/common/lang.h"

// The key follows _typeName, not the C++ name: FragmentCannonWeapon looks up
// "ModuleSubTypeFragmentCannon".
std::string ModuleSubType::Name() const {
    return text("ModuleSubType" + _typeName);
}

// The suffix "S" selects the short form, so each category needs its own entry for it beside the
// full name.
std::string ModuleSubType::ShortName() const {
    return text("ModuleSubType" + _typeName + "S");
}

std::string ModuleSubType::Description() const {
    return text("ModuleSubType" + _typeName + "Description");
}

// Some keys differ from their pointer's name, such as "ShieldsCellBank" for ShieldCellBank. Making
// them match would break the link to saved modules and to the language entries.
void ModuleSubType::Init() {
    // clang-format off
    BuildRows(enum_, {
        {CannonWeapon,          {"CannonWeapon"}},
        {CargoRack,             {"CargoRack"}},
        {ChaffLauncher,         {"ChaffLauncher"}},
        {DeepSpaceDrive,        {"DeepSpaceDrive"}},
        {DefenceTurret,         {"DefenceTurret"}},
        {FuelScoop,             {"FuelScoop"}},
        {FuelTank,              {"FuelTank"}},
        {Hull,                  {"Hull"}},
        {LaserWeapon,           {"LaserWeapon"}},
        {FragmentCannonWeapon,  {"FragmentCannon"}},
        {PulseLaserWeapon,      {"PulseLaserWeapon"}},
        {LifeSupport,           {"LifeSupport"}},
        {MiningWeapon,          {"MiningWeapon"}},
        {MissileWeapon,         {"MissileWeapon"}},
        {PlanetScanner,         {"PlanetScanner"}},
        {PowerDistributor,      {"PowerDistributor"}},
        {PowerPlant,            {"PowerPlant"}},
        {Shields,               {"Shields"}},
        {ShieldsBooster,        {"ShieldsBooster"}},
        {SpectrumAnalyzer,      {"SpectrumAnalyzer"}},
        {Thrusters,             {"Thrusters"}},
        {Heatsink,              {"Heatsink"}},
        {Sensors,               {"Sensors"}},
        {RepairModule,          {"RepairModule"}},
        {ShieldCellBank,        {"ShieldsCellBank"}},
        {HullReinforcement,     {"HullReinforcement"}},
        {PirateScanner,         {"PirateScanner"}},
        {CargoScanner,          {"CargoScanner"}},
        {DeepSpaceDriveBooster, {"DeepSpaceDriveBooster"}},
        {PlanetaryVehicle,      {"PlanetaryVehicle"}},
        {PhaseAnalyzer,         {"PhaseAnalyzer"}},
        {GaussWeapon,           {"GaussWeapon"}},
        {RailgunWeapon,         {"RailgunWeapon"}},
        {TorpedoWeapon,         {"TorpedoWeapon"}},
        {CargoDroneController,  {"CargoDroneController"}},
        {SeismicCharges,        {"SeismicCharges"}},
        {ExperimentalBooster,   {"ExperimentalBooster"}},
        {Experimental2Booster,  {"Experimental2Booster"}},
        {ZenLaserWeapon,        {"ZenLaserWeapon"}},
        {ZenShadowModule,       {"ZenShadowModule"}},
        {FighterHangar,         {"FighterHangar"}},
        {HookWeapon,            {"HookWeapon"}},
        {TitanLanceWeapon,      {"TitanLanceWeapon"}},
        {PlasmaGunWeapon,       {"PlasmaGunWeapon"}},
        {MineWeapon,            {"MineWeapon"}},
    });
    // clang-format on
}

// The prefix here is "ModuleTypeName", so MainModule, whose key is "Main", reads
// "ModuleTypeNameMain".
std::string ModuleType::Name() const {
    return text("ModuleTypeName" + _typeName);
}

void ModuleType::Init() {
    // clang-format off
    BuildRows(enum_, {
        {Weapon,     {"Weapon"}},
        {External,   {"External"}},
        {MainModule, {"Main"}},
        {Optional,   {"Optional"}},
        {Military,   {"Military"}},
    });
    // clang-format on
}

void ModuleGrade::Init() {
    // The second figure becomes _gradeMultiplier, rising by one from E to A.
    BuildRows(enum_,
              {{GradeE, {"E", 1}}, {GradeD, {"D", 2}}, {GradeC, {"C", 3}}, {GradeB, {"B", 4}}, {GradeA, {"A", 5}}});
}
