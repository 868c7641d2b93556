// Puffs, traces and clouds. All are pooled and only for show.
#pragma once

#include <cstdint>

#include "world/particles/ParticleBase.h"

/// The grey smoke of damage and mining. It drifts by `speedX` and `speedY` a frame, which a reused puff keeps.
class SmokeSimpleParticle final : public ParticleBase {
public:
    SmokeSimpleParticle();

    void UpdateParams(engine::Point position);

private:
    void Step(double dt) override;
};

/// A puff behind a missile or around an explosion.
class SmokeParticle final : public ParticleBase {
public:
    SmokeParticle();

    void UpdateParams(engine::Point position, double imageAlpha, double scaleBase, double lifetime);

private:
    void Step(double dt) override;

    double maxTime = 0;
};

/// A piece of the trace behind an engine, a torpedo or a drone. With a lifetime of 0 it fades fast.
class SmokeBlueParticle final : public ParticleBase {
public:
    SmokeBlueParticle();

    void UpdateParams(engine::Point position, double angle, double lifetime, std::uint32_t tint);

private:
    void Step(double dt) override;

    double maxTime = 0;
};

/// A coloured cloud. It drifts by `speedX` and `speedY` an update, which a reused cloud keeps.
class SmokeColorParticle final : public ParticleBase {
public:
    /// Takes one seeded draw.
    SmokeColorParticle();

    void UpdateParams(engine::Point position, double lifetime, std::uint32_t tint, double imageScale, double peakAlpha);

private:
    void Step(double dt) override;

    double maxTime = 0;
    double maxAlpha = 1;
    double rotationDir = 0;
};
