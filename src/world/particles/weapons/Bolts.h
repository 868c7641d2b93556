// The shots of the direct-fire weapons. All are pooled, and pass through everything but their target.
#pragma once

#include "world/particles/Shots.h"
#include "world/particles/weapons/Projectile.h"
#include "world/ships/Interval.h"

/// A shot that is aimed once and flies straight.
class Bolt : public Projectile {
public:
    void UpdateParams(Ship& shooter, GameObject& target, const BoltShot& shot);

protected:
    using Projectile::Projectile;

    void Step(double dt) override;
    /// The ship that it hits in this frame, if any.
    Ship* Contact() const;
    virtual void Hit(Ship& ship) = 0;

    double _damage = 0;
    double _widthKoef = 1;
};

/// A cannon shell or a fragment pellet.
class BulletParticle final : public Bolt {
public:
    BulletParticle() : Bolt("weaponCanon") {}

private:
    void Hit(Ship& ship) override;
};

class LaserBulletParticle final : public Bolt {
public:
    LaserBulletParticle() : Bolt("pulseWeapon") {}

private:
    void Step(double dt) override;
    void Hit(Ship& ship) override;
};

class RailgunBulletParticle final : public Bolt {
public:
    RailgunBulletParticle() : Bolt("railgunBullet") {}

    void UpdateParams(Ship& shooter, GameObject& target, const BoltShot& shot);

private:
    void Step(double dt) override;
    void Hit(Ship& ship) override;

    RailTrail trail;
};

/// Spins and glows in flight, and swells and fades where it hits.
class PlasmaBulletParticle final : public Bolt {
public:
    PlasmaBulletParticle() : Bolt("plasmaBullet") {}

    void UpdateParams(Ship& shooter, GameObject& target, BoltShot shot);

private:
    void Step(double dt) override;
    void Hit(Ship& ship) override;

    bool killProcess = false;  ///< It has hit and is fading.
    Interval impactTimer{0.1};
};

class ZenBulletParticle final : public HomingProjectile {
public:
    ZenBulletParticle() : HomingProjectile("zenWeapon") {}

    /// Takes one seeded draw.
    void UpdateParams(Ship& shooter, GameObject& target, const BoltShot& shot);

private:
    void Step(double dt) override;

    double _damage = 0;
    double _widthKoef = 1;
};
