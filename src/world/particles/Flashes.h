// Brief lights: impacts, rail trails, shields and lightning. All are pooled and only for show.
#pragma once

#include "world/particles/ParticleBase.h"

class Ship;

class ImpactParticle final : public ParticleBase {
public:
    ImpactParticle();

    void UpdateParams(engine::Point position, double imageAlpha, double scaleBase, double lifetime);

private:
    void Step(double dt) override { Flash(dt, maxTime); }

    double maxTime = 0;
};

/// One segment of the trail of a railgun slug or a seismic charge.
class RailgunTailParticial final : public ParticleBase {
public:
    RailgunTailParticial();

    void UpdateParams(engine::Point position, double angle, double width);

    /// The distance from one segment to the next; known once the first has been made.
    inline static double img_height = 1;

private:
    void Step(double dt) override;
};

/// The halo of a shield cell at work.
class ShieldCellPartical final : public ParticleBase {
public:
    ShieldCellPartical() : ParticleBase("particalShieldCellBank") {}

    void UpdateParams(GameObject& ship, double fullScale);

private:
    void Step(double dt) override;
    void Release() override { _parent.reset(); }

    Ref<GameObject> _parent;
    double maxScale = 1;
    bool fading = false;
};

/// Lights up a ship's rim where a blow meets its shield.
class ShipShieldDamage final : public ParticleBase {
public:
    ShipShieldDamage();

    /// `angle` points from the ship's centre to the blow.
    void UpdateParams(Ship& ship, double angle);

private:
    void Step(double dt) override;
    void Release() override { _parent.reset(); }

    Ref<GameObject> _parent;
};

class LightingParticle final : public ParticleBase {
public:
    LightingParticle() : ParticleBase("lighting_bolt", kBottom, Touch::Ignores) {}

    void UpdateParams(engine::Point position, double angle, double imageScale);

private:
    void Step(double dt) override;
};
