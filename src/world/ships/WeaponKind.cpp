/*
 * Turns a Shot into particles, one function per manner of firing, and ties each function to its
 * category in the kKinds table. WeaponKind::Of looks up the row, whose fire pointer then leads to
 * one of these functions. Most of them build their numbers with the shared helpers Damage, Speed,
 * Width, Bolt and Beam, so a change to a helper reaches many weapons at once. The value returned
 * is the count of rounds spent, which matters to weapons fed from a magazine or a rack.
 */
#include "world/ships/WeaponKind.h"

#include <algorithm>
#include <cmath>

#include "world/particles/ParticalsManager.h"
#include "world/particles/Shots.h"
#include "world/planets/AsteroidSpace.h"
#include "world/ships/Flight.h"

namespace {

constexpr double baseBulletScale = 0.8;
constexpr int kPellets = 12;
constexpr double kPelletSpread = 35 * kPi / 180;
constexpr int kMinesPerSalvo = 3;
// A loop count high enough to keep the mining sound going until something stops it.
constexpr int kBeamLoops = 999999;

// The upgrade and the boost are added, not compounded: 10 damage with an upgrade of 0.1 and a
// boost of 0.2 gives 13.
double Damage(const Shot& shot, double boost) {
    return shot.weapon.Type()->damage * (1 + shot.weapon.upgrade.damage + boost);
}
double KineticDamage(const Shot& shot) {
    return Damage(shot, shot.ship.info->KineticDamageBoost);
}
double EnergyDamage(const Shot& shot) {
    return Damage(shot, shot.ship.info->EnergyDamageBoost);
}

double Speed(const Shot& shot) {
    return shot.weapon.Type()->bulletSpeed * (1 + shot.weapon.upgrade.bulletSpeed);
}

/// Shots from larger slots are drawn wider.
double Width(const Shot& shot, double smallest, double perClass = 0.2) {
    return (smallest + perClass * shot.group) * baseBulletScale;
}

// The lead time is the flight time at the speed set here. A caller that alters the speed
// afterwards leaves the lead as it was. Speed must not be 0, as it is a divisor.
BoltShot Bolt(const Shot& shot, double damage) {
    return {.speed = Speed(shot),
            .damage = damage,
            .shiftX = shot.shiftX,
            .width = Width(shot, 0.6),
            .aimError = shot.aimError,
            .leadTime = shot.distance / Speed(shot)};
}

BeamShot Beam(const Shot& shot) {
    return {EnergyDamage(shot), shot.shiftX, Width(shot, 0.8), shot.aimError, shot.rangeFactor};
}

int FireCannon(const Shot& shot) {
    Particles().AddBullet(shot.ship, shot.target, Bolt(shot, KineticDamage(shot)));
    return 1;
}

int FireRailgun(const Shot& shot) {
    BoltShot slug = Bolt(shot, KineticDamage(shot));
    // Up to 200 is added if the random number runs from 0 to 1, so successive slugs differ in
    // speed.
    slug.speed += unseededRandom() * 200;
    Particles().AddRailgunBullet(shot.ship, shot.target, slug);
    return 1;
}

int FireFragments(const Shot& shot) {
    constexpr double kStep = kPelletSpread / kPellets;
    // Each pellet carries the full damage of the weapon, not a twelfth of it. The aim error and
    // lead time keep their defaults.
    BoltShot pellet{.damage = KineticDamage(shot), .shiftX = shot.shiftX, .width = Width(shot, 0.35, 0.15)};
    for (int i = 0; i < kPellets; ++i) {
        pellet.speed = Speed(shot) + unseededRandom() * 300;
        // Each pellet gets a window two steps wide, which overlaps its neighbours' windows, so the
        // fan is uneven but has no fixed gaps. A step is 35 / 12, or about 2.9 degrees; pellet 6
        // lands between 5 and 7 steps, less the 17.5 of half the spread, so within about 2.9
        // degrees of the middle.
        pellet.angleShift = kStep * (i - 1 + 2 * unseededRandom()) - kPelletSpread / 2;
        Particles().AddShiftBullet(shot.ship, shot.target, pellet);
    }
    PlaySoundAt(shot.ship, EffectsSound::shotGun);
    // The whole fan counts as twelve rounds of the magazine, not as one.
    return kPellets;
}

int FirePulse(const Shot& shot) {
    Particles().AddLaserBullet(shot.ship, shot.target, Bolt(shot, EnergyDamage(shot)));
    return 1;
}

int FireZenBolt(const Shot& shot) {
    Particles().AddZenBullet(shot.ship, shot.target, Bolt(shot, EnergyDamage(shot)));
    return 1;
}

int FirePlasma(const Shot& shot) {
    BoltShot ball = Bolt(shot, EnergyDamage(shot));
    // The square root softens the setting: a game_dynamic of 4 doubles the speed.
    ball.speed *= std::sqrt(Controls().game_dynamic);
    ball.width = Width(shot, 0.4);
    // Bolt has copied the shot's aim error, which must be cleared here because a sprayed weapon's
    // aim never suffers.
    ball.aimError = 0;
    ball.fixedAngle = IsBowFixed(shot.weapon);
    Particles().AddPlasmaBullet(shot.ship, shot.target, ball);
    return 1;
}

int FireLaser(const Shot& shot) {
    Particles().AddBeamLaser(shot.ship, shot.target, Beam(shot));
    return 1;
}

int FireGauss(const Shot& shot) {
    Particles().AddGauss(shot.ship, shot.target, Beam(shot));
    return 1;
}

int FireHook(const Shot& shot) {
    // No boost of the ship applies to the hook, and the division takes out the bullet scale that
    // Width has put in.
    Particles().AddHook(shot.ship, shot.target, {Damage(shot, 0), shot.shiftX, Width(shot, 0.8) / baseBulletScale});
    return 1;
}

int FireLance(const Shot& shot) {
    constexpr double kWidths[] = {1, 0.4, 0.6, 0.7, 1.2, 1.4};
    // Widths come from the table and do not grow evenly with the slot. A group past its end gets 1
    // rather than reading beyond the array; group 3 gives 0.7 * 0.8 = 0.56.
    const double width = shot.group < std::ssize(kWidths) ? kWidths[shot.group] : 1;
    Particles().AddTitanLance(shot.ship, shot.target, {EnergyDamage(shot), shot.shiftX, width * baseBulletScale});
    return 1;
}

// Serves both missiles and torpedoes, which the isTorpedo flag tells apart. Neighbouring slots of
// a class weave to opposite sides.
int FireRocket(const Shot& shot) {
    Particles().AddRocket(shot.ship, shot.target,
                          {.maxSpeed = Speed(shot),
                           .damage = Damage(shot, shot.ship.info->ExplosionDamageBoost),
                           .width = Width(shot, 0.8),
                           .weaveSide = shot.position % 2 == 0,
                           .aimError = shot.aimError,
                           .salvoIndex = shot.salvoIndex,
                           .isTorpedo = shot.weapon.Is(ModuleSubType::TorpedoWeapon)});
    return 1;
}

/// Astern, and an eighth of a turn to either side of it.
int LayMines(const Shot& shot) {
    // A rack with fewer than three left lays what it has. The fan is filled from one side, so a
    // single mine goes out at an angle, and only the second goes straight astern.
    const int count = std::min(shot.weapon.ammo, kMinesPerSalvo);
    const double damage = shot.weapon.Type()->damage * (1 + shot.ship.info->ExplosionDamageBoost);
    for (int i = 0; i < count; ++i) {
        Particles().AddMine(shot.ship, damage, Speed(shot), shot.ship.Heading() - kPi + (i - 1) * kPi / 4);
    }
    PlaySoundAt(shot.ship, EffectsSound::RocketLaunchShort);
    return count;
}

int FireMiningBeam(const Shot& shot) {
    // The shot must carry an asteroid, as the pointer is followed without a test.
    AsteroidSpace& rock = *shot.asteroid;
    // Exactly 0 marks a rock that is not being mined yet. The shot raises the power above 0, so
    // the event and the looping sound start once and not on each shot.
    if (rock.miningPower == 0) {
        bus.emit(Events::MINING_BEGIN, MiningInfo{&rock});
        Sounds().playOrContinue_effect(EffectsSound::rockMining, kBeamLoops);
    }
    rock.miningPower = std::clamp(rock.miningPower, 0.0, 1.0);
    // Closes a fixed share of the gap to 1, so the power climbs ever more slowly and does not
    // overshoot while damage is at most speed. With damage / speed at 0.2, a power of 0.5 becomes
    // 0.6 and then 0.68.
    rock.miningPower += (1 - rock.miningPower) * shot.weapon.Type()->damage / shot.weapon.Type()->speed;
    // Rocks keep their positions relative to the player's ship, which alone can fire this beam.
    Particles().AddMiningLaser(shot.ship, shot.ship.x + rock.x, shot.ship.y + rock.y, shot.shiftX);
    return 1;
}

int FireSeismicCharge(const Shot& shot) {
    // No damage is handed over, unlike with the other projectiles here.
    Particles().AddSesmicChargeParticle(shot.ship, shot.target, Speed(shot) + unseededRandom() * 200, shot.shiftX);
    return 1;
}

using Reach = WeaponKind::Reach;
using Feed = WeaponKind::Feed;
using Category = ModuleSubType;

// clang-format off
const WeaponKind kKinds[] = {
    //                                                                   reload  heats  life
    {Category::PulseLaserWeapon,     Reach::Aimed,     Feed::Energy,    0,      true,  9000, FirePulse},
    {Category::CannonWeapon,         Reach::Aimed,     Feed::Magazine,  3,      true,  8000, FireCannon},
    {Category::LaserWeapon,          Reach::Aimed,     Feed::Energy,    0,      true,  8000, FireLaser},
    {Category::FragmentCannonWeapon, Reach::Sprayed,   Feed::Magazine,  8,      true,   250, FireFragments},
    {Category::RailgunWeapon,        Reach::Aimed,     Feed::Chamber,   0,      true,   350, FireRailgun},
    {Category::GaussWeapon,          Reach::Aimed,     Feed::Capacitor, 0,      true,   250, FireGauss},
    {Category::PlasmaGunWeapon,      Reach::Sprayed,   Feed::Capacitor, 0,      true,   200, FirePlasma},
    {Category::TitanLanceWeapon,     Reach::Sprayed,   Feed::Energy,    0,      true,  2000, FireLance},
    {Category::ZenLaserWeapon,       Reach::Unlimited, Feed::Energy,    0,      true,  9000, FireZenBolt},
    {Category::HookWeapon,           Reach::Grapple,   Feed::Energy,    0,      false,    0, FireHook},
    {Category::MissileWeapon,        Reach::Aimed,     Feed::Chamber,   0,      false,  400, FireRocket},
    {Category::TorpedoWeapon,        Reach::Aimed,     Feed::Chamber,   0,      false,  400, FireRocket},
    {Category::MineWeapon,           Reach::Unlimited, Feed::Rack,      5,      false,  200, LayMines},
    {Category::MiningWeapon,         Reach::Asteroid,  Feed::Energy,    0,      true,  8000, FireMiningBeam},
    {Category::SeismicCharges,       Reach::FreeAim,   Feed::Chamber,   0,      true,  8050, FireSeismicCharge},
};
// clang-format on

}  // namespace

const WeaponKind* WeaponKind::Of(const Module& module) {
    // A row holds a reference to its category pointer, so the lookup reads the pointer's current
    // value. The result points into the static table and needs no freeing.
    const auto* kind = std::ranges::find_if(kKinds, [&](const WeaponKind& row) { return module.Is(row.category); });
    return kind != std::end(kKinds) ? kind : nullptr;
}

bool IsBowFixed(const Module& weapon) {
    // The limit itself counts as fixed. FirePlasma uses this to fire its ball at a fixed angle.
    return weapon.Type()->fireAngle <= 0.02;
}
