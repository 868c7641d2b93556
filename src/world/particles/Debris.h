// Broken material: chips knocked off by hits, rock fragments, the chunks of a destroyed ship and wreck fields.
// All are pooled and only for show. A reused piece keeps the picture it was made with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/particles/ParticleBase.h"

struct WreckField;

/// A piece that flies straight for its lifetime and then fades.
class DebrisPiece : public ParticleBase {
public:
    /// Starts `shift` away from `origin`, in a random direction.
    void UpdateParams(engine::Point origin, double lifetime, double shift);

    double _direction = 0;  ///< The requester may turn a piece by writing this.
    double _speed = 0;

protected:
    using ParticleBase::ParticleBase;

    /// Covers between `minReach` and `minReach` + 1 times 60 units in its lifetime.
    void Throw(engine::Point origin, double lifetime, double shift, double minReach);
    void Step(double dt) override;

private:
    double maxTime = 2;
};

class ShipPartParticle : public DebrisPiece {
public:
    explicit ShipPartParticle(std::string_view textureKey);
};

class ShipPartParticleBio final : public ShipPartParticle {
public:
    using ShipPartParticle::ShipPartParticle;
};

class AsteroidPartPartical final : public DebrisPiece {
public:
    AsteroidPartPartical();

private:
    inline static int textureIndex = 0;
};

class ShipPartBigParticle : public DebrisPiece {
public:
    static constexpr bool kOutlastsSystem = true;

    explicit ShipPartBigParticle(std::string_view textureKey);

    void UpdateParams(engine::Point origin, double shift);

private:
    void Step(double dt) override;

    double rotationDir = 0;
};

class AnglerPartBigParticle final : public ShipPartBigParticle {
public:
    using ShipPartBigParticle::ShipPartBigParticle;
};

/// A ship part or an astronaut of a wreck field. Its pool is keyed by picture.
class ShipwreckPart final : public ParticleBase {
public:
    explicit ShipwreckPart(std::string_view textureKey);

    /// Big, medium and small parts, then the astronauts. With a `fadeTime` of 0 they never fade.
    static std::vector<Ref<ShipwreckPart>> GetWreckParts(const WreckField& field, double fadeTime);
    void UpdateParams(engine::Point position, double imageScale, double fadeTime);

    const std::string textureName;

private:
    void Step(double dt) override;

    double rotationDirection = 0;
    double maxAliveTime = 0;
    double unVisibleTime = 0;
};
