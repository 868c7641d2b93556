/*
 * Moves travelling shots and decides when their flight ends. Launch ties a shot to its shooter and
 * target and sets its starting course; Fly then advances it and counts the path against its range.
 * Homing shots add acceleration, a weaving course and an aim error drawn at launch, and their
 * Contact and Pursue share the flag that stops the steering. The rest lays rail trails and shows
 * hits on shields.
 */
#include "world/particles/weapons/Projectile.h"

#include <cmath>

#include "rules/common/Main.h"
#include "rules/ships/ShipInfo.h"
#include "world/Chance.h"
#include "world/particles/Flashes.h"
#include "world/particles/ParticalsManager.h"
#include "world/ships/Ship.h"
#include "world/sound/Sounds.h"

namespace {

constexpr double kHomingSeconds = 12;
constexpr double kLaunchSpeedShare = 0.2;
constexpr double kSpeedGainPerSecond = 0.6;  ///< As a share of the top speed.
constexpr double kWeaveAngle = 0.5;
constexpr double kWeaveRate = 6;
constexpr double kWeavePhaseSeconds = 22.5;

}  // namespace

void Projectile::Launch(Ship& shooter, GameObject& target, double launchSpeed, engine::Point shift) {
    _parent = &shooter;
    _target = &target;
    // Settled once here, so that TargetShip can use a plain static_cast in each frame.
    targetIsShip = Ship::From(&target) != nullptr;
    _speed = launchSpeed;
    _direction = shooter.AngleTo(target);
    distanceDone = 0;

    const double cos = std::cos(shooter.rotation());
    const double sin = std::sin(shooter.rotation());
    setPosition(shooter.x + shift.x * cos + shift.y * sin, shooter.y + shift.x * sin + shift.y * cos);
}

void Projectile::Release() {
    _parent.reset();
    _target.reset();
}

void Projectile::Fly(double dt, int range) {
    MoveAlong(_direction, _speed * dt);
    distanceDone += _speed * dt;
    // The count is of path flown, not of distance from the muzzle, so a weaving shot uses up its
    // range sooner than a straight one.
    if (distanceDone / screen::systemScale > range) killMe = true;
}

void Projectile::PointAhead() {
    _img->setRotation(_direction + kPi / 2);
}

Ship* Projectile::TargetShip() const {
    return targetIsShip && HasTarget() ? static_cast<Ship*>(_target.get()) : nullptr;
}

void HomingProjectile::Launch(Ship& shooter, GameObject& target, double topSpeed, engine::Point shift,
                              double aimError) {
    Projectile::Launch(shooter, target, topSpeed * kLaunchSpeedShare, shift);
    _speedMax = topSpeed;
    missed = false;
    _img->setRotation(0);

    const double errorShare = unseededRandom();
    // With an aimError of 20 and a draw of 0.3, a ship of radius 50 takes 0.7 of the damage, and
    // the hit distance shrinks to 50 - 6 = 44, stored as 1936.
    _aimDamageKoef = aimError > 0 ? 1 - errorShare : 1;
    const Ship* ship = Ship::From(&target);
    const double radius = ship ? ship->shipRadius - aimError * errorShare : kAimPointRadius;
    collisionRadius = radius * radius;
}

Ship* HomingProjectile::Contact() {
    if (!HasTarget() || SquaredDistanceTo(*_target) >= collisionRadius) return nullptr;
    // A draw of 0.6 leaves 0.4, so the shot misses on reaching the target. The share never changes
    // in flight, so a shot that missed once cannot hit later.
    Ship* ship = _aimDamageKoef > 0.5 ? TargetShip() : nullptr;
    if (!ship) missed = true;
    return ship;
}

void HomingProjectile::Pursue(double dt, int range) {
    // Comes before Steer, which reads the target's position. It also ends a shot that has missed
    // and is only flying straight.
    if (!IsAlive(_target)) {
        killMe = true;
        return;
    }
    // From a fifth of the top speed, the gain of 0.6 of it per second reaches the top after about
    // 1.3 s.
    if (_speed < _speedMax) _speed += _speedMax * kSpeedGainPerSecond * dt;
    LiveTime += dt;
    if (!missed) {
        Steer();
        PointAhead();
    }
    Fly(dt, range);
    if (LiveTime > kHomingSeconds) killMe = true;
}

void HomingProjectile::Steer() {
    // The course swings up to half a radian to either side, about once a second. The phase of 6 *
    // 22.5 = 135 radians puts the sine near zero at first, so the shot sets out almost straight.
    const double weave = std::sin(kWeaveRate * (kWeavePhaseSeconds + LiveTime)) * kWeaveAngle;
    _direction = AngleTo(*_target) + (sinDir ? -weave : weave);
}

void RailTrail::Begin(engine::Point launchPoint, double trailWidth) {
    start = launchPoint;
    width = trailWidth;
    distanceTailDone = 0;
}

void RailTrail::Extend(double direction, double distanceDone) {
    // A loop, since a fast shot can pass several segments in one frame. With a height of 60,
    // segments start at 0 and 60 and are laid once the shot is past 10 and 70. They are placed
    // from the start point, so the direction must stay constant.
    while (distanceDone - distanceTailDone > RailgunTailParticial::img_height / 6) {
        const engine::Point from = start + Polar(direction, distanceTailDone);
        Particles().AddRailgunTail(from.x, from.y, direction + kPi / 2, width);
        distanceTailDone += RailgunTailParticial::img_height;
    }
}

bool ShieldHolds(const Ship& ship) {
    return ship.info && ship.info->Shield() > 0 && !ship.info->ShieldIsBroken();
}

void ShowEnergyHit(Ship& ship, double direction) {
    if (ShieldHolds(ship)) {
        Particles().AddShipShieldDamagePart(ship, direction + kPi);
    } else {
        PlaySoundAt(ship, EffectsSound::shields_impact);
    }
}
