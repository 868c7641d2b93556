/*
 * Sets up the table of engineers and carries out the purchase of a module upgrade. MakeEngineers
 * has to fill the table before AtStation or InSystem can find a workshop. BuyUpgrade runs
 * CheckUpgrade first and changes the module, the materials and the ship only if the verdict is
 * Allowed. The level caps come from the skill lists, matched by category pointer.
 */
#include "rules/modules/Engineer.h"

#include <algorithm>

#include "rules/common/Catalogue.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/TaskTypes.h"
#include "rules/common/lang.h"
#include "rules/modules/ModuleUpgrades.h"
#include "rules/ships/ShipInfo.h"

namespace {

// The member pointer chooses which string is compared, so one search serves both stations and
// systems. The name must match exactly.
const Engineer* FindBy(std::string Engineer::*place, std::string_view name) {
    const auto found = std::ranges::find(Engineer::enum_, name, place);
    return found == Engineer::enum_.end() ? nullptr : *found;
}

}  // namespace

std::string Engineer::Text() const {
    return remote ? text("RemoteEngineer") + text(textKey) : text(textKey);
}

unsigned Engineer::LevelCap(const ModuleSubType* category) const {
    // A category without a skill gets cap 0, so CheckUpgrade answers BeyondEngineer for its first
    // level already.
    const auto skill = std::ranges::find(upgrades, category, &Skill::category);
    return skill == upgrades.end() ? 0 : skill->levelCap;
}

UpgradeVerdict Engineer::CheckUpgrade(const Module& module, const ModuleUpgrade& upgrade) const {
    const unsigned level = upgrade.NextLevel(module);
    // The order decides which refusal the player sees: the general limit, then this engineer's
    // cap, and materials last. If kMaxLevel permits level 11, a fragment cannon due for it is
    // BeyondEngineer at Dina, whose cap is 10, but goes on to the materials check at DinaRemote,
    // whose cap is 15.
    if (level > ModuleUpgradeBoost::kMaxLevel) return UpgradeVerdict::AtTopLevel;
    if (level > LevelCap(upgrade._moduleType)) return UpgradeVerdict::BeyondEngineer;
    return upgrade.CheckResourcesAvailable(level) ? UpgradeVerdict::Allowed : UpgradeVerdict::MissingMaterials;
}

UpgradeVerdict Engineer::BuyUpgrade(Module& module, const ModuleUpgrade& upgrade, ShipInfo& ship) const {
    const UpgradeVerdict verdict = CheckUpgrade(module, upgrade);
    if (verdict != UpgradeVerdict::Allowed) return verdict;
    // Taken before the module changes, so that the level paid for is also the level stored.
    const unsigned level = upgrade.NextLevel(module);
    upgrade.UseResources(level);
    module.SetLevel(level);
    module.SetUpgradeType(upgrade._upgradeType);
    // Must follow both setters, or the ship's figures would be worked out from the old upgrade.
    ship.recalc();
    bus.emit(Events::DAILY_TASK_EVENT, DailyEvent{DailyTaskType::ModuleUpgrader, 1});
    return verdict;
}

const Engineer* Engineer::AtStation(std::string_view stationName) {
    return FindBy(&Engineer::StationName, stationName);
}

const Engineer* Engineer::InSystem(std::string_view systemName) {
    return FindBy(&Engineer::SystemName, systemName);
}

// The skills copy the category pointers as they are at this call, and LevelCap compares those
// pointers. The categories must therefore exist beforehand.
void Engineer::MakeEngineers() {
    using S = ModuleSubType;
    using C = CharacterType;
    using Skills = std::vector<Skill>;
    constexpr bool kRemote = true;
    // clang-format off
    const Skills anger  = {{S::LifeSupport, 25}, {S::Sensors, 25}, {S::PowerPlant, 10}, {S::PowerDistributor, 15}};
    const Skills landau = {{S::DeepSpaceDrive, 25}, {S::Shields, 25}, {S::Sensors, 15}, {S::GaussWeapon, 15}};
    const Skills hopper = {{S::Thrusters, 25}, {S::PowerPlant, 15}, {S::LifeSupport, 15}};
    const Skills kaito  = {{S::PulseLaserWeapon, 15}, {S::LaserWeapon, 15}, {S::RailgunWeapon, 15},
                           {S::TitanLanceWeapon, 15}, {S::PlasmaGunWeapon, 15}};
    // Dina's two workshops differ in the fragment cannon cap, so her list is built by a function.
    // The other engineers share one list between both their workshops.
    const auto dina = [](unsigned fragmentCap) -> Skills {
        return {{S::CannonWeapon, 15}, {S::MissileWeapon, 15}, {S::FragmentCannonWeapon, fragmentCap},
                {S::TorpedoWeapon, 15}};
    };
    BuildRows(enum_, {
        {EdmondAnger,        {"EdmondAnger",   C::EdmondAnger, "AngerText",    anger,
                              "Mark-01 Outpost", "LP 104-2"}},
        {DrLandau,           {"DrLandau",      C::drLandau,    "drLandauText", landau,
                              "Frontier Lab", "93 Ceti"}},
        {OliviaHopper,       {"OliviaHopper",  C::Hopper,      "HopperText",   hopper,
                              "GIF Orbital", "Stein 2051"}},
        {Kaito,              {"KaitoEngineer", C::Kaito,       "KaitoText",    kaito,
                              "Kuaku Station", "LHS 3595"}},
        {Dina,               {"DinaEngineer",  C::Dina,        "DinaText",     dina(10),
                              "Shahta Outpost", "Eta Serpentis"}},
        {EdmondAngerRemote,  {"EdmondAnger",   C::EdmondAnger, "AngerText",    anger,
                              "Ziyou Base", "Z-635", kRemote}},
        {DrLandauRemote,     {"DrLandau",      C::drLandau,    "drLandauText", landau,
                              "Element Orbital", "Octanur", kRemote}},
        {OliviaHopperRemote, {"OliviaHopper",  C::Hopper,      "HopperText",   hopper,
                              "Galar Orbital", "Galar", kRemote}},
        {KaitoRemote,        {"KaitoEngineer", C::Kaito,       "KaitoText",    kaito,
                              "Huaisi Starport", "Hauron", kRemote}},
        {DinaRemote,         {"DinaEngineer",  C::Dina,        "DinaText",     dina(15),
                              "Avanpost Hub", "Vega 6", kRemote}},
    });
    // clang-format on
}
