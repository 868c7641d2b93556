// What all travelling shots share: a shooter, the one target they can hit, and a flight of limited range.
#pragma once

#include "world/particles/ParticleBase.h"

class Ship;

class Projectile : public ParticleBase {
public:
    WeakRef<GameObject> _target;
    double _direction = 0;
    double _speed = 0;  ///< Per second.

protected:
    /// Every shot but a homing one ends after this many system units.
    static constexpr int maxDistanceLs = 45;
    /// Stands in for the radius of a target that is no ship.
    static constexpr double kAimPointRadius = 45;

    using ParticleBase::ParticleBase;

    /// Starts at the muzzle, `shift` from the shooter's centre, heading for the target.
    void Launch(Ship& shooter, GameObject& target, double launchSpeed, engine::Point shift);
    void Release() override;

    /// Moves on along `_direction`, and ends past `range` system units.
    void Fly(double dt, int range);
    void PointAhead();
    /// Whether the target is still in the scene.
    bool HasTarget() const { return _target && _target->rendered; }
    /// The target, while it is a ship that can be hit.
    Ship* TargetShip() const;

    Ref<Ship> _parent;
    double distanceDone = 0;
    double collisionRadius = 0;  ///< Squared.

private:
    bool targetIsShip = false;
};

/// A shot that speeds up and steers for its target. Its aim error is drawn once: a small one only costs damage, and
/// a large one makes it give up at the last moment and fly on straight.
class HomingProjectile : public Projectile {
protected:
    using Projectile::Projectile;

    void Launch(Ship& shooter, GameObject& target, double topSpeed, engine::Point shift, double aimError);

    /// The ship that it hits in this frame, if any.
    Ship* Contact();
    /// Ends the shot when its target has gone; else steers and flies on.
    void Pursue(double dt, int range);
    /// Weaves toward the target.
    virtual void Steer();

    bool sinDir = false;        ///< The side to which it weaves first.
    double _aimDamageKoef = 1;  ///< What the aim error leaves of the damage.

private:
    double _speedMax = 0;
    bool missed = false;
};

/// Lays glowing segments end to end behind a straight flight.
class RailTrail {
public:
    void Begin(engine::Point launchPoint, double trailWidth);
    void Extend(double direction, double distanceDone);

private:
    engine::Point start;
    double width = 1;
    double distanceTailDone = 0;
};

/// Whether the ship's shield is up and takes blows.
bool ShieldHolds(const Ship& ship);
/// Shows a blow that travelled along `direction` on the ship's shield, or only sounds it when the shield is down.
void ShowEnergyHit(Ship& ship, double direction);
