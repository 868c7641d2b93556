/*
 * Holds the table of engineering upgrades and charges the player for them. MakeUpgrades fills one
 * static vector; the lookups scan it and return pointers into it, so it must be filled before they
 * are called and left alone afterwards. A module is matched to its entry by category and type
 * number together. To charge for a level, the level selects a band, the band names two materials,
 * and each material leads to its count in the live save. Checking and charging are separate calls,
 * and the charge does not report a shortage.
 */
#include "rules/modules/ModuleUpgrades.h"

#include <algorithm>

#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/modules/Module.h"
#include "rules/save/Save.h"

namespace {

// Returns a reference into the live save, not a copy, so the decrement in UseResources changes the
// save itself. Game::save is dereferenced here, so a game must be loaded before resources are
// checked or spent.
int& Stock(const CraftMaterial* material) {
    return Game::save->_extra.materials.at(material->_id);
}

}  // namespace

// Builds the text key by putting Mod in front of the stored key, so Weight is looked up as
// ModWeight, and passes the bare key along as the alternative. Entries of different categories may
// share a key, as sensors and life support do with Weight, and then share the name too.
std::string ModuleUpgrade::Name() const {
    return textOr("Mod" + _upgradeTypeName, _upgradeTypeName);
}

// The reference points into this table entry, so it lives as long as the entry does. A level
// outside the table is accepted and answered with the nearest band.
const ModuleUpgrade::Materials& ModuleUpgrade::GetMaterialsByLevel(unsigned level) const {
    // Level 0 is raised to 1 because the subtraction below is unsigned: 0 - 1 would wrap round to
    // a huge index. A level above the maximum falls back to the last one.
    const unsigned withinTable = std::clamp(level, 1u, ModuleUpgradeBoost::kMaxLevel);
    // One is taken off first so that the last level of a band stays in it: level 5 gives (5 - 1) /
    // 5 = 0, and level 6 gives (6 - 1) / 5 = 1.
    return _materials[(withinTable - 1) / kLevelsPerBand];
}

// Tests each material on its own for one unit. That is enough because no band in the table names
// the same material twice. It covers a single level, so buying several in a row needs a new check
// before each one.
bool ModuleUpgrade::CheckResourcesAvailable(unsigned level) const {
    return std::ranges::all_of(GetMaterialsByLevel(level),
                               [](const CraftMaterial* material) { return Stock(material) >= 1; });
}

// Takes one unit of each material of the level's band. It returns nothing, so call
// CheckResourcesAvailable first, and with the same level: levels 5 and 6 lie in different bands
// and may cost different materials.
void ModuleUpgrade::UseResources(unsigned level) const {
    for (const CraftMaterial* material : GetMaterialsByLevel(level)) {
        // Keeps the count from dropping below zero; a material with no stock is skipped.
        if (Stock(material) > 0) --Stock(material);
    }
}

// Compares type numbers only, not categories, so the entry must belong to the module's own
// category. For a module with type 1 at level 3, the type 1 entry gives 4 and the type 2 entry
// gives 1. The result is not capped: at the top level it is kMaxLevel + 1, which callers have to
// recognise as no further level.
unsigned ModuleUpgrade::NextLevel(const Module& module) const {
    return module.upgradeType() == _upgradeType ? module.level() + 1 : 1;
}

// Both conditions are needed because type numbers repeat between categories: type 1 alone would
// match the first drive entry for a module of another kind. A module whose type number is not in
// the table for its category, such as 0, gives null.
const ModuleUpgrade* ModuleUpgrades::Of(const Module& module) {
    const auto found = std::ranges::find_if(upgrades, [&](const ModuleUpgrade& upgrade) {
        return module.Is(upgrade._moduleType) && upgrade._upgradeType == module.upgradeType();
    });
    return found == upgrades.end() ? nullptr : &*found;
}

// Categories are compared by address. The result follows table order, not type number: the plasma
// gun lists type 2 before type 1, so read _upgradeType instead of using the index. A category with
// no entries, such as the hull or the fuel tank, gives an empty vector.
std::vector<const ModuleUpgrade*> ModuleUpgrades::For(const ModuleSubType* category) {
    std::vector<const ModuleUpgrade*> found;
    for (const ModuleUpgrade& upgrade : upgrades) {
        if (upgrade._moduleType == category) found.push_back(&upgrade);
    }
    return found;
}

void ModuleUpgrades::MakeUpgrades() {
    // Makes a repeated call harmless to pointers already handed out by Of and For; filling the
    // vector again could leave them dangling.
    if (!upgrades.empty()) return;
    using S = ModuleSubType;
    using M = CraftMaterial;
    // clang-format off
    upgrades = {
        // Category, type, key and the boost at the top level; then the materials of each band of five levels.
        {S::DeepSpaceDrive, 1, "WaprRange", {.power = 0.15, .mass = 0.3, .optimalMass = 0.55},
         {{{M::WarpAnalysis, M::Sulphur}, {M::MicroResistors, M::Phosphorus}, {M::LegacyFirmware, M::Chromium},
           {M::FocusCrystals, M::Vanadium}, {M::AutomatonComponent, M::Selenium}}}},
        {S::DeepSpaceDrive, 2, "WaprBootTime", {.optimalMass = 0.15, .bootTime = -0.8},
         {{{M::WarpAnalysis, M::Sulphur}, {M::ChemicalProcessors, M::Chromium}, {M::LegacyFirmware, M::Phosphorus},
           {M::HeatExchanger, M::Vanadium}, {M::HeatDispersionPlate, M::Selenium}}}},
        {S::Sensors, 1, "Weight", {.mass = -0.85},
         {{{M::SensorFragment, M::Phosphorus}, {M::SensorFragment, M::Manganese}, {M::NanoCapacitors, M::Phosphorus},
           {M::ChemicalProcessors, M::Manganese}, {M::ChemicalManipulators, M::Vanadium}}}},
        {S::Sensors, 2, "SensorsRange", {.mass = 1, .distance = 0.75},
         {{{M::SensorFragment, M::Iron}, {M::SensorFragment, M::Nickel}, {M::NanoCapacitors, M::Phosphorus},
           {M::FocusCrystals, M::Vanadium}, {M::LegacyFirmware, M::Germanium}}}},
        {S::Thrusters, 1, "ThrustClean", {.power = 0.16, .shipMassOptimal = 0.28},
         {{{M::NanoCapacitors, M::Sulphur}, {M::HeatExchanger, M::Iron}, {M::FocusCrystals, M::Nickel},
           {M::ConductiveCeramics, M::Vanadium}, {M::HeatDispersionPlate, M::Carbon}}}},
        {S::Thrusters, 2, "ThrustDirty", {.mass = 0.12, .shipMassOptimal = 0.4},
         {{{M::HeatExchanger, M::Sulphur}, {M::MicroResistors, M::Nickel}, {M::ConductiveCeramics, M::Chromium},
           {M::ChemicalManipulators, M::Phosphorus}, {M::AutomatonData, M::Selenium}}}},
        {S::PowerPlant, 1, "PowerPlantGen", {.mass = 0.25, .powerGen = 0.4},
         {{{M::HeatExchanger, M::Sulphur}, {M::NanoCapacitors, M::Manganese}, {M::MicroResistors, M::Chromium},
           {M::ConductiveCeramics, M::Selenium}, {M::ConductivePolymers, M::Tellurium}}}},
        {S::LifeSupport, 1, "Weight", {.mass = -0.85},
         {{{M::MicroResistors, M::Phosphorus}, {M::NanoCapacitors, M::Manganese}, {M::ChemicalProcessors, M::Manganese},
           {M::HeatExchanger, M::Cadmium}, {M::ChemicalManipulators, M::Carbon}}}},
        {S::PowerDistributor, 1, "PowerBandwidthWep", {.power = 0.25, .mass = 0.15, .powerDistribWep = 0.5},
         {{{M::NanoCapacitors, M::Sulphur}, {M::MicroResistors, M::Nickel}, {M::HeatExchanger, M::Iron},
           {M::MilitaryAlloys, M::Chromium}, {M::ChemicalManipulators, M::Polonium}}}},
        {S::PowerDistributor, 2, "PowerBandwidthEng", {.power = 0.15, .mass = -0.15, .powerDistribEng = 0.4},
         {{{M::HeatExchanger, M::Sulphur}, {M::NanoCapacitors, M::Manganese}, {M::MicroResistors, M::Chromium},
           {M::HeatDispersionPlate, M::Selenium}, {M::ConductivePolymers, M::Tellurium}}}},
        {S::PowerDistributor, 3, "PowerBandwidthSys", {.power = 0.2, .mass = 0.25, .powerDistribSys = 0.5},
         {{{M::HeatExchanger, M::Phosphorus}, {M::SensorFragment, M::Manganese}, {M::ShieldsAnalysis, M::Phosphorus},
           {M::ChemicalProcessors, M::Manganese}, {M::ShieldEmitters, M::Vanadium}}}},
        {S::Shields, 1, "LowPower", {.power = -0.4, .mass = -0.5, .shieldStrength = 0.15},
         {{{M::MicroResistors, M::Nickel}, {M::ShieldsAnalysis, M::Iron}, {M::HeatExchanger, M::Sulphur},
           {M::ChemicalProcessors, M::Germanium}, {M::SecurityFirmware, M::Polonium}}}},
        {S::Shields, 2, "ShieldsReg", {.power = 0.2, .mass = 0.15, .reg_broken = 0.5, .reg = 0.5},
         {{{M::NanoCapacitors, M::Sulphur}, {M::ChemicalProcessors, M::Nickel}, {M::ShieldsAnalysis, M::Iron},
           {M::MilitaryAlloys, M::Chromium}, {M::ShieldEmitters, M::Polonium}}}},
        {S::CannonWeapon, 1, "RateOfFireKinetic", {.mass = 0.15, .speedfire = 0.35},
         {{{M::Iron, M::WeaponParts}, {M::Nickel, M::MilitaryAlloys}, {M::Iron, M::HeatExchanger},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::CannonWeapon, 2, "WeaponDamageKinetic", {.mass = 0.15, .damage = 0.5, .bulletSpeed = -0.3},
         {{{M::Nickel, M::WeaponParts}, {M::WeaponParts, M::Iron}, {M::MilitaryAlloys, M::Nickel},
           {M::Nickel, M::WeaponParts}, {M::Nickel, M::WeaponParts}}}},
        {S::CannonWeapon, 3, "FireDistance", {.mass = -0.15, .speedfire = -0.2, .weaponrange = 0.3},
         {{{M::WeaponParts, M::Iron}, {M::WeaponParts, M::Nickel}, {M::MilitaryAlloys, M::Nickel},
           {M::FocusCrystals, M::Vanadium}, {M::AutomatonComponent, M::Selenium}}}},
        {S::FragmentCannonWeapon, 1, "DurabilityKinetic", {.mass = 0.15, .durability = 0.6},
         {{{M::Iron, M::WeaponParts}, {M::Carbon, M::HeatExchanger}, {M::Nickel, M::MilitaryAlloys},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::MissileWeapon, 1, "WeaponDamageMissle", {.mass = 0.25, .damage = 0.5},
         {{{M::Nickel, M::WeaponParts}, {M::Iron, M::MilitaryAlloys}, {M::Vanadium, M::HeatExchanger},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::MissileWeapon, 2, "DurabilityMissile", {.speedfire = 0.5, .powerDraw = 0.2, .durability = 0.6},
         {{{M::Iron, M::WeaponParts}, {M::Nickel, M::MicroResistors}, {M::Carbon, M::LegacyFirmware},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::TorpedoWeapon, 1, "WeaponDamageMissle", {.mass = 0.3, .damage = 0.5},
         {{{M::Nickel, M::WeaponParts}, {M::Iron, M::MilitaryAlloys}, {M::Vanadium, M::HeatExchanger},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::TorpedoWeapon, 2, "DurabilityMissile", {.speedfire = 0.5, .powerDraw = 0.3, .durability = 0.5},
         {{{M::Iron, M::WeaponParts}, {M::Nickel, M::MicroResistors}, {M::Carbon, M::LegacyFirmware},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::LaserWeapon, 1, "WeaponDamageEnergy", {.damage = 0.5, .temperatureIncr = 0.3},
         {{{M::Manganese, M::HeatExchanger}, {M::Chromium, M::ChemicalProcessors}, {M::Phosphorus, M::FocusCrystals},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::LaserWeapon, 2, "FireDistance", {.power = 0.1, .temperatureIncr = 0.1, .weaponrange = 0.3},
         {{{M::Nickel, M::WeaponParts}, {M::Chromium, M::NanoCapacitors}, {M::Cadmium, M::ConductiveCeramics},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::PulseLaserWeapon, 1, "WeaponDamageEnergy", {.power = 0.4, .mass = 0.15, .damage = 0.5},
         {{{M::Manganese, M::HeatExchanger}, {M::Chromium, M::ChemicalProcessors}, {M::Phosphorus, M::FocusCrystals},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::PulseLaserWeapon, 2, "RateOfFireEnergy", {.mass = 0.1, .speedfire = 0.4, .temperatureIncr = 0.25},
         {{{M::Sulphur, M::ChemicalProcessors}, {M::Manganese, M::HeatExchanger}, {M::Vanadium, M::ConductiveCeramics},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::RailgunWeapon, 1, "BulletSpeedRailgun", {.power = 0.2, .mass = 0.3, .damage = 0.15, .bulletSpeed = 0.8},
         {{{M::Iron, M::WeaponParts}, {M::Nickel, M::HeatExchanger}, {M::Tellurium, M::MilitaryAlloys},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::RailgunWeapon, 2, "DurabilityEnergy", {.mass = -0.3, .durability = 0.9, .weaponrange = 0.15},
         {{{M::Nickel, M::MicroResistors}, {M::Vanadium, M::NanoCapacitors}, {M::Polonium, M::HeatDispersionPlate},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::TitanLanceWeapon, 1, "WeaponDamageEnergy", {.power = 0.3, .mass = 0.15, .damage = 0.5},
         {{{M::Manganese, M::HeatExchanger}, {M::Chromium, M::ChemicalProcessors}, {M::Phosphorus, M::FocusCrystals},
           {M::Iron, M::WeaponParts}, {M::Iron, M::WeaponParts}}}},
        {S::PlasmaGunWeapon, 2, "WeaponDamageEnergy", {.power = 0.9, .damage = 0.5, .temperatureIncr = 0.5},
         {{{M::Manganese, M::WeaponParts}, {M::Vanadium, M::NanoCapacitors}, {M::Tellurium, M::FocusCrystals},
           {M::Tellurium, M::FocusCrystals}, {M::Tellurium, M::FocusCrystals}}}},
        {S::PlasmaGunWeapon, 1, "ModuleUpgradeHeat", {.power = 0.5, .temperatureIncr = -0.4, .powerDraw = 0.2},
         {{{M::Nickel, M::HeatExchanger}, {M::Chromium, M::ConductiveCeramics}, {M::Vanadium, M::HeatDispersionPlate},
           {M::Vanadium, M::HeatDispersionPlate}, {M::Vanadium, M::HeatDispersionPlate}}}},
        {S::GaussWeapon, 1, "WeaponDamageEnergy", {.power = 0.5, .mass = 0.8, .damage = 0.6},
         {{{M::Nickel, M::HeatExchanger}, {M::Carbon, M::ConductiveCeramics}, {M::Vanadium, M::AutomatonComponent},
           {M::Carbon, M::AutomatonComponent}, {M::Carbon, M::AutomatonComponent}}}},
    };
    // clang-format on
}
