// Shots drawn as a picture stretched from the muzzle. A beam does not travel, deals its damage at most once, and ends
// when its shooter or target leaves the scene. All are pooled; a reused one is laid out, and may strike, at once.
#pragma once

#include <optional>

#include "world/particles/ParticleBase.h"
#include "world/particles/Shots.h"
#include "world/ships/Interval.h"

class Ship;
struct DamageType;

class Beam : public ParticleBase {
protected:
    /// `glowKey` names the picture at the far end, if there is one.
    explicit Beam(std::string_view textureKey, std::string_view glowKey = {});

    void Fire(Ship& shooter, double shiftX, double imageWidth);
    void Step(double dt) override;
    void Release() override;
    /// One frame while the beam's ends exist.
    virtual void Shine(double dt) = 0;

    /// Ages a beam of the usual half second, which still shows in its last frame.
    void Age(double dt);
    void MoveToMuzzle();
    /// Turns toward the point, with a tremble, and returns the true direction.
    double AimAt(engine::Point point);
    void SetLength(double length);

    Ref<Ship> _parent;
    Ref<engine::Image> impactImage;

private:
    double baseImgHeight;
    double _shiftX = 0;
};

/// A beam that is fired at a world object.
class WeaponBeam : public Beam {
protected:
    using Beam::Beam;

    void Fire(Ship& shooter, GameObject& target, const BeamShot& beamShot, double imageWidth);
    void Step(double dt) override;

    Ship* TargetShip() const;
    /// Spends the beam's one blow. Returns the ship that took it, if it was still to be dealt and `hits`.
    Ship* Strike(const DamageType* kind, bool hits = true);

    WeakRef<GameObject> _target;
    BeamShot shot;
    bool damaged = false;
};

/// A beam that misses when its aim is poor or its target is out of range.
class AimedBeam : public WeaponBeam {
protected:
    struct Ray {
        double angle;
        double length;
    };

    using WeaponBeam::WeaponBeam;

    void Fire(Ship& shooter, GameObject& target, const BeamShot& beamShot, double imageWidth);
    /// Lays the beam from the muzzle to `shortBy` before its aim point. Ends it, giving nothing, if it is too short.
    std::optional<Ray> Lay(double shortBy);
    /// The target, if it is a live ship with a working shield: the beam then stops at its rim.
    const Ship* ShieldedTarget() const;

    bool missed = false;

private:
    engine::Point missOffset;
};

class LaserParticle final : public AimedBeam {
public:
    LaserParticle() : AimedBeam("weaponLaserBeam", "weaponLaserBeamPart") {}

    void UpdateParams(Ship& shooter, GameObject& target, const BeamShot& beamShot);

private:
    void Shine(double dt) override;
};

/// Stays where it was first drawn, and fades.
class GaussParticle final : public AimedBeam {
public:
    GaussParticle() : AimedBeam("weaponGauss") {}

    void UpdateParams(Ship& shooter, GameObject& target, const BeamShot& beamShot);

private:
    void Shine(double dt) override;
    void Discharge();
};

/// Lies along the shooter's nose, and strikes when the target first comes into line.
class TitanLanceParticle final : public WeaponBeam {
public:
    TitanLanceParticle() : WeaponBeam("weaponLaserBeamOrange", "weaponLaserBeamPartOrange") {}

    void UpdateParams(Ship& shooter, GameObject& target, const BeamShot& beamShot);

private:
    void Shine(double dt) override;
    void Release() override;
    /// The length at which the lance meets its target, if that is in line.
    std::optional<double> LengthToTarget() const;
    void Burn(double length, double dt);

    inline static int PartId_global = 0;

    int PartId = 0;  ///< Names its share of the sound loop.
    Interval impactTimer{0.2};
};

/// Shoots out and pulls back. It always hits.
class HookParticle final : public WeaponBeam {
public:
    HookParticle() : WeaponBeam("weaponHook") {}

    void UpdateParams(Ship& shooter, GameObject& target, const BeamShot& beamShot);

private:
    void Shine(double dt) override;
};

/// Only for show.
class MiningLaserParticle final : public Beam {
public:
    MiningLaserParticle() : Beam("weaponMiningLaserBeam", "weaponMiningLaserBeamPart") {}

    void UpdateParams(Ship& shooter, engine::Point point, double shiftX);

private:
    void Shine(double dt) override;

    engine::Point spot;
};
