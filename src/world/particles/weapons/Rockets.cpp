/*
 * Flies missiles and torpedoes, and the defence shots that chase them. A rocket waits its turn in
 * the salvo, then in each step tests for a hit, alerts the target's defences and pursues, with the
 * base class calling back into Steer. A defence shot never destroys its rocket directly: it clears
 * the rocket's target, and the rocket's own pursuit then ends it.
 */
#include "world/particles/weapons/Rockets.h"

#include "rules/common/MathE.h"
#include "rules/ships/DamageType.h"
#include "rules/ships/ShipInfo.h"
#include "world/Chance.h"
#include "world/particles/ParticalsManager.h"
#include "world/ships/Ship.h"

namespace {

constexpr int kMissileRange = 500;  ///< System units.
constexpr int kTorpedoRange = 1200;
constexpr double kSalvoGapSeconds = 0.1;
constexpr double torpedoRotationSpeed = 0.017;  ///< Per update.
constexpr double kDefenceReach = 250;
constexpr double kInterceptReach = 45;
constexpr double kInterceptSeconds = 1.5;
constexpr double kInterceptRate = 1.5;

}  // namespace

void RocketParticle::UpdateParams(Ship& launcher, GameObject& target, const RocketShot& launch) {
    Launch(launcher, target, launch.maxSpeed, {}, launch.aimError);
    shot = launch;
    sinDir = shot.weaveSide;
    // The third rocket of a salvo, with index 2, waits 0.2 s.
    timeBeforeRun = shot.salvoIndex * kSalvoGapSeconds;
    needInit = true;
    checkedDefenceSystem = false;
    _img->setScale(0.5 * shot.width);
}

void RocketParticle::Step(double dt) {
    _img->visible = timeBeforeRun <= 0;
    if (timeBeforeRun > 0) {
        timeBeforeRun -= dt;
        // A waiting rocket rides hidden with its launcher and sets off from wherever that is by
        // then. The wait costs neither range nor flight time, as only Pursue counts them.
        MoveTo(*_parent);
        return;
    }
    if (Ship* ship = Contact()) {
        Hit(*ship);
        return;
    }
    AlertDefence();
    Pursue(dt, shot.isTorpedo ? kTorpedoRange : kMissileRange);
    if (!killMe && TrailDue(smokeTime, dt)) LeaveTrail();
}

void RocketParticle::Hit(Ship& ship) {
    ship.AddDamage(shot.damage * _aimDamageKoef, DamageType::Explosion, _parent);
    if (ShieldHolds(ship)) {
        Particles().AddShipShieldDamagePart(ship, _direction + kPi);
    } else {
        Particles().AddHullDebris(ship, 3);
    }
    if (shot.isTorpedo) {
        Particles().AddTorpedoExplosionEffect(*this, shot.width);
    } else {
        Particles().AddExplosion(*this);
    }
    killMe = true;
}

void RocketParticle::AlertDefence() {
    Ship* ship = checkedDefenceSystem ? nullptr : TargetShip();
    if (!ship) return;
    const double distanceSquared = SquaredDistanceTo(*ship);
    if (distanceSquared < collisionRadius || distanceSquared >= kDefenceReach * kDefenceReach) return;

    // Set before the turrets are looked at, so each rocket alerts the defence at most once; a
    // defence switched on later does not react to it.
    checkedDefenceSystem = true;
    if (ship->MissileDefenceActivated && ship->info && ship->info->turretCount > 0) {
        ship->info->ActivateExternal(ModuleSubType::DefenceTurret);
        Particles().AddDefenceParticle(*ship, *this);
    }
}

void RocketParticle::Steer() {
    if (!shot.isTorpedo) {
        HomingProjectile::Steer();
        return;
    }
    if (std::exchange(needInit, false)) {
        // Between 12 and 30 degrees off the nose, since 30 degrees loses up to 18.
        const double offNose = kPi / 6 - RandomBetween(0, kPi / 10);
        _direction = _parent->Heading() + (sinDir ? -offNose : offNose);
    }
    // From its second update on, the picture's rotation less a quarter turn is the heading that
    // PointAhead drew last.
    const double turn = MathE::TwoAnglesSign(_img->rotation() - kPi / 2, AngleTo(*_target));
    // Turns by about one degree per update whatever `dt` is. There is no neutral case, so a
    // torpedo on course swings a little to and fro.
    _direction += turn < 0 ? -torpedoRotationSpeed : torpedoRotationSpeed;
}

void RocketParticle::LeaveTrail() {
    if (shot.isTorpedo && EffectQuality() >= Quality::High) {
        Particles().AddBlueSmoke(*this, _img->rotation(), 0);
    } else {
        Particles().AddSmoke(*this);
    }
}

void AntiRocketParticle::UpdateParams(const GameObject& defender, RocketParticle& rocket) {
    MoveTo(defender);
    _target = &rocket;
}

void AntiRocketParticle::Step(double dt) {
    RocketParticle* rocket = _target;
    if (rocket && rocket->rendered && SquaredDistanceTo(*rocket) < kInterceptReach * kInterceptReach) {
        // Without a target the rocket can neither hit nor steer, and its next Pursue ends it.
        rocket->_target.reset();
        Particles().AddExplosion(*this);
    }
    // Has to precede the easing below, which reads the rocket's position.
    if (!IsAlive(rocket) || LiveTime > kInterceptSeconds) {
        killMe = true;
        return;
    }
    LiveTime += dt;
    setPosition(Eased(x, rocket->x, kInterceptRate, dt), Eased(y, rocket->y, kInterceptRate, dt));
}
