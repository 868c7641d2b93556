// Sparks of fuel scooping, afterburners and chaff. All are pooled and only for show.
#pragma once

#include <cstdint>

#include "world/particles/ParticleBase.h"

/// Flies from a star to where the scooping ship was, and is brightest on the way.
class SparkParticle final : public ParticleBase {
public:
    SparkParticle() : ParticleBase("fuelScoopPart", kCentre, Touch::Ignores) {}

    void UpdateParams(engine::Point start, GameObject& ship, std::uint32_t tint);

private:
    void Step(double dt) override;

    WeakRef<GameObject> target;
    double heading = 0;
    double distMax = 0;  ///< Squared.
};

/// A spark that tumbles and flickers while it drifts by `speedX` and `speedY` a frame.
class TumblingSpark : public ParticleBase {
protected:
    TumblingSpark(std::string_view textureKey, Pivot pivot, const AlphaCurve& curve);

    /// Adds up to half of `scatter` either way to each axis of `drift`.
    void Throw(engine::Point position, engine::Point drift, double scatter);

private:
    void Step(double dt) override;

    AlphaCurve curve;
};

/// From an afterburner.
class SparkParticleStatic final : public TumblingSpark {
public:
    SparkParticleStatic();

    void UpdateParams(engine::Point position, std::uint32_t tint);
};

/// Chaff.
class SparkStarParticle final : public TumblingSpark {
public:
    SparkStarParticle();

    void UpdateParams(engine::Point position, engine::Point drift);
};
