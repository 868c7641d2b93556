/*
 * Aims, flies and lands the shots of the direct-fire weapons. A bolt fixes its direction once, at
 * launch; each step then tests for contact with its one target, and the derived type's Hit deals
 * the damage and shows the effects. The plasma shot lives on after its hit to fade out, and the
 * homing shot at the end leaves steering and contact to its base. As the objects are reused,
 * UpdateParams has to set again whatever the last flight changed.
 */
#include "world/particles/weapons/Bolts.h"

#include <cmath>

#include "rules/common/Rndm.h"
#include "rules/common/globalSettings.h"
#include "rules/ships/DamageType.h"
#include "world/Chance.h"
#include "world/particles/ParticalsManager.h"
#include "world/ships/Ship.h"
#include "world/sound/Sounds.h"

namespace {

constexpr std::uint32_t kShellFlash = 0xFFFFD583;
constexpr std::uint32_t kLaserFlash = 0xFF9A7FE1;
constexpr std::uint32_t kSlugFlash = 0xFFAAAAAA;
constexpr std::uint32_t kPlasmaGlow = 0xFF493C7F;
constexpr double kFlashSeconds = 0.7;
constexpr double kBoltWidth = 0.7;
constexpr double kBoltLength = 1.2;
constexpr int kZenRange = 500;

// A shot with aim error gets a random offset on both axes and no lead. Otherwise the target's
// motion is projected ahead: speeds are per 1/60 s, so a speedX of 2 and a leadTime of 0.5 s shift
// the aim point by 2 * 60 * 0.5 = 60.
engine::Point AimPoint(const GameObject& target, const BoltShot& shot) {
    if (shot.aimError > 0)
        return target.position() + engine::Point{RandomSpread(shot.aimError), RandomSpread(shot.aimError)};
    // The comparison is signed: a target that moves up or to the left is led at any speed.
    const bool led = shot.angleShift == 0 && target.speedX < globalSettings2::MaxSpeedFireCorrect &&
                     target.speedY < globalSettings2::MaxSpeedFireCorrect;
    return target.position() + engine::Point{target.speedX, target.speedY} * (led ? 60 * shot.leadTime : 0);
}

void SmallFlash(const GameObject& bolt, std::uint32_t color, double width) {
    Particles().AddImpact(bolt.x, bolt.y, color, RandomBetween(0.2, 0.5), 0.6 * width, kFlashSeconds);
}

}  // namespace

void Bolt::UpdateParams(Ship& shooter, GameObject& target, const BoltShot& shot) {
    Launch(shooter, target, shot.speed, {shot.shiftX, shot.shiftY});
    _damage = shot.damage;
    _widthKoef = shot.width;

    const engine::Point aim = AimPoint(target, shot);
    // Replaces the direction that Launch took straight to the target, so it must come after
    // Launch. The angle is measured from the shooter's centre, not from the shifted muzzle.
    _direction = shooter.AngleTo(aim.x, aim.y) + shot.angleShift;
    PointAhead();
    _img->scaleX = kBoltWidth * shot.width;
    _img->scaleY = kBoltLength * shot.width;

    const Ship* ship = Ship::From(&target);
    const double radius = ship ? ship->shipRadius : kAimPointRadius;
    // Squared, to be compared with squared distances. A ship of radius 30 gives 900, or 600 if the
    // shot has aim error; a target that is no ship gives 45 * 45 = 2025.
    collisionRadius = std::trunc(radius * radius / (ship && shot.aimError > 0 ? 1.5 : 1));
}

Ship* Bolt::Contact() const {
    Ship* ship = TargetShip();
    return ship && SquaredDistanceTo(*ship) < collisionRadius ? ship : nullptr;
}

void Bolt::Step(double dt) {
    if (Ship* ship = Contact()) {
        Hit(*ship);
        killMe = true;
    }
    Fly(dt, maxDistanceLs);
}

void BulletParticle::Hit(Ship& ship) {
    ship.AddDamage(_damage, DamageType::Kinetic, _parent);
    SmallFlash(*this, kShellFlash, _widthKoef);
    if (ShieldHolds(ship)) {
        Particles().AddShipShieldDamagePart(ship, _direction + kPi);
    } else if (RandomChance(0.5)) {
        Particles().AddHullDebris(ship, 1);
    }
}

// The limit is on the squared distance, so the squash starts at about 1.41 times the hit distance:
// at 42 units for a hit at 30.
void LaserBulletParticle::Step(double dt) {
    // Squashed on its last stretch, so that it does not poke into the target before it hits.
    if (HasTarget() && SquaredDistanceTo(*_target) <= 2 * collisionRadius) _img->scaleY = kBoltLength / 2 * _widthKoef;
    Bolt::Step(dt);
}

void LaserBulletParticle::Hit(Ship& ship) {
    ship.AddDamage(_damage, DamageType::Thermo, _parent);
    SmallFlash(*this, kLaserFlash, _widthKoef);
    ShowEnergyHit(ship, _direction);
}

void RailgunBulletParticle::UpdateParams(Ship& shooter, GameObject& target, const BoltShot& shot) {
    Bolt::UpdateParams(shooter, target, shot);
    // The trail measures its segments from this point by distanceDone, so it has to begin after
    // Launch has placed the shot and zeroed that count.
    trail.Begin(position(), shot.width);
}

void RailgunBulletParticle::Step(double dt) {
    Bolt::Step(dt);
    trail.Extend(_direction, distanceDone);
}

void RailgunBulletParticle::Hit(Ship& ship) {
    ship.AddDamage(_damage, DamageType::ThermoKinetic, _parent);
    Particles().AddImpact(x, y, kSlugFlash, 0.7, _widthKoef, kFlashSeconds);
    ShowEnergyHit(ship, _direction);
}

void PlasmaBulletParticle::UpdateParams(Ship& shooter, GameObject& target, BoltShot shot) {
    shot.shiftY = 0;
    Bolt::UpdateParams(shooter, target, shot);
    // Has to follow Bolt::UpdateParams, which would overwrite the heading with the aimed
    // direction.
    if (shot.fixedAngle) _direction = shooter.Heading();
    if (const Ship* ship = Ship::From(&target))
        collisionRadius = std::trunc(ship->shipRadius * ship->shipRadius * 0.85);
    killProcess = false;
    _img->setAlpha(1);
    _img->setScale(shot.width);
}

void PlasmaBulletParticle::Step(double dt) {
    constexpr double kSpinPerUpdate = 0.6;
    _img->rotate(kSpinPerUpdate);
    // Hit drops the target, so Contact finds nothing in later frames and the damage is dealt once,
    // although the shot stays in the scene.
    if (Ship* ship = Contact()) Hit(*ship);

    if (killProcess) {
        // From full alpha the fade takes half a second, in which the scale grows by 1. The shot no
        // longer moves.
        _img->setAlpha(_img->alpha() - 2 * dt);
        _img->setScale(_img->scale() + 2 * dt);
        killMe = _img->alpha() <= 0;
        return;
    }
    _img->setScale(_widthKoef + 0.1 * std::sin(_img->rotation() / 2));
    if (impactTimer.Passes(dt)) {
        Particles().AddImpact(x, y, kPlasmaGlow, RandomBetween(0.3, 0.8), RandomBetween(0.3, 0.8), kFlashSeconds);
    }
    Fly(dt, maxDistanceLs);
}

void PlasmaBulletParticle::Hit(Ship& ship) {
    ship.AddDamage(_damage, DamageType::Plasma, _parent);
    if (ShieldHolds(ship)) PlaySoundAt(ship, EffectsSound::shields_impact);
    PlaySoundAt(ship, EffectsSound::plasmaHit);
    _target.reset();
    killProcess = true;
}

void ZenBulletParticle::UpdateParams(Ship& shooter, GameObject& target, const BoltShot& shot) {
    Launch(shooter, target, shot.speed, {shot.shiftX, shot.shiftY}, shot.aimError);
    MoveAlong(shooter.Heading(), shooter.shipRadius / 3.0);
    // Taken again because the line above has moved the shot off the launch point.
    _direction = AngleTo(target);
    _damage = shot.damage;
    _widthKoef = shot.width;
    sinDir = Rndm::boolean();
    _img->setScale(0.5 * shot.width);
}

void ZenBulletParticle::Step(double dt) {
    if (Ship* ship = Contact()) {
        ship->AddDamage(_damage * _aimDamageKoef, DamageType::Thermo, _parent);
        SmallFlash(*this, kLaserFlash, _widthKoef);
        ShowEnergyHit(*ship, _direction);
        killMe = true;
    } else {
        Pursue(dt, kZenRange);
    }
}
