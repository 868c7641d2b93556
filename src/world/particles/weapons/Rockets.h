// Missiles, torpedoes and the point-defence shots that chase them. Both classes are pooled.
#pragma once

#include "world/particles/Shots.h"
#include "world/particles/weapons/Projectile.h"

/// A missile weaves toward its target; a torpedo leaves to one side and turns slowly.
class RocketParticle final : public HomingProjectile {
public:
    RocketParticle() : HomingProjectile("weaponTorpedo") {}

    void UpdateParams(Ship& launcher, GameObject& target, const RocketShot& launch);

private:
    void Step(double dt) override;
    void Steer() override;

    void Hit(Ship& ship);
    void AlertDefence();
    void LeaveTrail();

    RocketShot shot;
    double timeBeforeRun = 0;
    double smokeTime = 0;
    bool needInit = false;  ///< A torpedo's launch heading is still to be set.
    bool checkedDefenceSystem = false;
};

/// Closes on a rocket and takes its target away, whereupon the rocket vanishes.
class AntiRocketParticle final : public ParticleBase {
public:
    AntiRocketParticle() : ParticleBase("antiRocketPart") {}

    void UpdateParams(const GameObject& defender, RocketParticle& rocket);

private:
    void Step(double dt) override;

    WeakRef<RocketParticle> _target;
};
