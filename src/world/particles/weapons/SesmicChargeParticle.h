// A seismic charge: it sticks to the first belt asteroid it meets and counts down in play time. When the oldest one's
// time is up, all attached charges go off and crack the asteroids that they surround. Pooled.
#pragma once

#include <vector>

#include "world/particles/weapons/Projectile.h"

class AsteroidSpace;

class SesmicChargeParticle final : public Projectile {
public:
    SesmicChargeParticle();

    void UpdateParams(Ship& launcher, GameObject& target, double launchSpeed, engine::Point shift);

    /// The attached charges, in the order they attached.
    inline static std::vector<Ref<SesmicChargeParticle>> all;

private:
    void Step(double dt) override;
    void Release() override;

    void TryToAttach(const Ship& player);
    void RideAsteroid(const Ship& player);
    void Blink();
    double SecondsLeft() const;
    /// The attached charge that shows the countdown.
    static const SesmicChargeParticle* oldestPart();
    /// The asteroid's cover in percent.
    static int CheckAsteroidDamageAngle(const AsteroidSpace& rock);

    static void Boom(Ship& player);
    static void EndAll();
    void Hurt(Ship& player) const;
    void Crack(engine::Point centre);

    Ref<engine::Image> _img2;     ///< The lit overlay.
    Ref<AsteroidSpace> asteroid;  ///< Empty in flight.
    RailTrail trail;
    unsigned timeInstall = 0;  ///< Play time at launch, in whole seconds.
    double hitAngel = 0;       ///< The asteroid's rotation when the charge attached.
    int prevBlinkTime = 0;
};
