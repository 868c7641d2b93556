// A mine: it coasts to a stop, arms, and then looks once a second for hostile NPCs in reach. Pooled. It outlives the
// ship that laid it, and never strikes the player. `speedX` and `speedY` are per second.
#pragma once

#include "world/particles/ParticleBase.h"

class Ship;

class MineParticle final : public ParticleBase {
public:
    MineParticle();

    void UpdateParams(Ship& layer, double damage);
    /// `launchSpeed` is per 1/60 s.
    void SetSpeed(double launchSpeed, double direction);

private:
    void Step(double dt) override;
    void Release() override { _parent.reset(); }

    void Check();
    bool IsHostile(const Ship& ship) const;

    Ref<Ship> _parent;
    Ref<engine::Image> blinkImage;
    double _damage = 1;
    double rotationSpeed = 0;
    double tickTimer = 0;
};
