// What stars and jump gates give off. Only for show; all but the disk are pooled.
#pragma once

#include <string>

#include "world/particles/ParticleBase.h"

struct DiskLook;
class PlanetNew;

/// A streak that flows through a working gate.
class GateParticle final : public ParticleBase {
public:
    GateParticle();

    void UpdateParams(engine::Point position, double gateRotation);

private:
    void Step(double dt) override;
};

/// A piece of a neutron star's jet. The planet surface takes these from `ParticlePool` and updates them itself.
class NeutronPart final : public ParticleBase {
public:
    NeutronPart();

    void UpdateParams(double jetSpeed, double angle, engine::Point position, bool bright);

private:
    void Step(double dt) override;

    double maxAlpha = 0;
    engine::Point launchVelocity;  ///< Per second.
};

/// A flare on a star's rim.
class StarTailPart final : public ParticleBase {
public:
    StarTailPart(const std::string& texture, double baseScale);

    void UpdateParams(const std::string& texture, double angle, engine::Point position, bool bright, double baseScale);

private:
    void Step(double dt) override;

    std::string textureName;
    double maxAlpha = 0;
    double scale_base = 1;
};

class BlackHoleDisk final : public ParticleBase {
public:
    BlackHoleDisk(PlanetNew& blackHole, const DiskLook& look);

private:
    void Step(double dt) override;
    void Release() override;

    double rot_speed;
    Ref<PlanetNew> planet;
};
