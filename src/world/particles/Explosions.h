// Explosions: only for show, pooled, and fixed where their source was when they were asked for.
#pragma once

#include <array>

#include "world/particles/ParticleBase.h"

/// Waits out its delay unseen, then bangs, swells to full size and fades.
class Explosion : public ParticleBase {
public:
    void UpdateParams(const GameObject& source, double delay);

protected:
    /// `growthRate` is the share of the missing size that it gains per second.
    Explosion(std::string_view textureKey, Pivot pivot, double growthRate, bool smokes);

    void Step(double dt) override;
    virtual void Bang();

private:
    void AddSmoke() const;

    double growthRate;
    bool smokes;
    double _delay = 0;
    bool soundPlayed = false;
};

class ExplosionPartical final : public Explosion {
public:
    ExplosionPartical();

    void UpdateParams(const GameObject& source, double delay);

private:
    struct Ray {
        Ref<engine::Image> image;
        double length = 0;
    };

    void Step(double dt) override;

    std::array<Ray, 3> rays;
};

class ExplosionTorpedoPartical final : public Explosion {
public:
    ExplosionTorpedoPartical();
};

/// The plume of a seismic charge.
class ExplosionAsteroidPartical final : public Explosion {
public:
    ExplosionAsteroidPartical();

private:
    void Bang() override;
};

/// A silent ring that keeps growing while it fades.
class ExplosionWavePartical final : public ParticleBase {
public:
    ExplosionWavePartical() : ParticleBase("explosionWave") {}

    void UpdateParams(const GameObject& source);

private:
    void Step(double dt) override;
};
