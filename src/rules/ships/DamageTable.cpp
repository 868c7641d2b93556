/*
 * Works out what a blow costs without touching the ship: results come back as a Blow or a Hit for
 * the caller to apply. The kind is matched by address, and one that no branch matches costs
 * nothing.
 */
#include "rules/ships/DamageTable.h"

#include <algorithm>

#include "rules/modules/ModuleRows.h"
#include "rules/ships/DamageType.h"

namespace {

constexpr double kDamageScale = 0.75;
constexpr double kAutomatonGaussFactor = 1.5;
constexpr double kHookDrag = 0.5;

// The share of a module's integrity that one hit takes.
constexpr double kBlastWear = 1.0 / 30;
constexpr double kPiercingWear = 1.0 / 12;
// The damage from which a piercing hit wears at that full rate.
constexpr double kFullPlasmaHit = 200;
constexpr double kFullGaussHit = 120;

constexpr double kScuttlingDamage = 500'000;
constexpr double kScuttlingHeat = 10;
constexpr double kLightningHeat = 60;
/// A charge that goes off closer than this hurts the ship.
constexpr double minDistToPlayer = 150;
constexpr double kSeismicHullShare = 0.25;

// Wear grows with the damage before armour and stops at the full rate: plasma of 50 against 200
// wears a quarter of 1/12, which is 1/48.
Hit Piercing(double hull, double damage, double fullHit) {
    return {.hull = hull, .wearOn = Hit::Wear::Core, .wear = kPiercingWear * std::min(1.0, damage / fullHit)};
}

}  // namespace

namespace Blows {

Blow Provocation() {
    return {1, DamageType::Kinetic};
}

Blow SettingOn() {
    return {2, DamageType::Kinetic};
}

Blow Lightning() {
    return {1, DamageType::Thermo, kLightningHeat};
}

Blow Scuttling() {
    return {kScuttlingDamage, DamageType::Kinetic, kScuttlingHeat};
}

Blow Suffocation() {
    return {10'000, DamageType::Explosion};
}

Blow Orphaned() {
    return {100'000, DamageType::Explosion};
}

Blow LeftBehind() {
    return {1'000'000, DamageType::Explosion};
}

std::optional<Blow> SeismicBlast(int distance, double hullMax) {
    if (distance >= minDistToPlayer) return std::nullopt;
    // The constant is a double, so the whole-number distance does not truncate. At 75 from a ship
    // with a hull of 400, the blast is 0.5 * 400 * 0.25 = 50.
    return Blow{distance / minDistToPlayer * hullMax * kSeismicHullShare, DamageType::Explosion};
}

}  // namespace Blows

double BlowDamage(double amount, bool damageActive) {
    return damageActive ? amount * kDamageScale : 0;
}

double AttackerFactor(const DamageType* kind, bool fromAutomaton) {
    return kind == DamageType::Gauss && fromAutomaton ? kAutomatonGaussFactor : 1;
}

// No kind wears a module while the shield stands. The hook alone passes the shield by entirely and
// strikes the hull in full.
Hit ShieldHit(const DamageType* kind, double damage, double heat, const Hull& armour) {
    if (kind == DamageType::Plasma || kind == DamageType::Gauss) return {.shield = damage};
    if (kind == DamageType::Kinetic) return {.shield = damage / 2};
    if (kind == DamageType::ThermoKinetic)
        return {.shield = 0.7 * damage, .hull = 0.3 * damage * armour.KineticResistKoef};
    // Heat comes through at a third before armour, so 60 becomes 20; on the bare hull it is 40.
    if (kind == DamageType::Thermo) return {.shield = damage, .heat = heat / 3 * armour.thermalResistKoef};
    if (kind == DamageType::Hook) return {.hull = damage * armour.KineticResistKoef, .drag = kHookDrag};
    if (kind == DamageType::Explosion)
        return {.shield = 0.5 * damage, .hull = 0.1 * damage * armour.ExplosionResistKoef};
    return {};
}

Hit HullHit(const DamageType* kind, double damage, double heat, const Hull& armour) {
    // Armour lowers the hull loss but not the wear, which takes the raw damage. Plasma of 100 at a
    // resistance factor of 1 costs 65 hull and 1/24 integrity.
    if (kind == DamageType::Plasma) return Piercing(0.65 * damage * armour.thermalResistKoef, damage, kFullPlasmaHit);
    if (kind == DamageType::Gauss) return Piercing(0.7 * damage * armour.thermalResistKoef, damage, kFullGaussHit);
    if (kind == DamageType::Kinetic) return {.hull = damage * armour.KineticResistKoef};
    // Both factors apply, so 0.5 and 0.8 let 0.4 of the damage through.
    if (kind == DamageType::ThermoKinetic)
        return {.hull = damage * armour.KineticResistKoef * armour.thermalResistKoef};
    if (kind == DamageType::Thermo) {
        return {.hull = damage / 2 * armour.thermalResistKoef, .heat = heat / 1.5 * armour.thermalResistKoef};
    }
    if (kind == DamageType::Hook) return {.hull = damage * armour.KineticResistKoef, .drag = kHookDrag};
    if (kind == DamageType::Explosion) {
        return {.hull = damage * armour.ExplosionResistKoef, .wearOn = Hit::Wear::Any, .wear = kBlastWear};
    }
    return {};
}
