// The player's two drones. Both are pooled.
#pragma once

#include <string>

#include "world/particles/ParticleBase.h"

class CargoBox;
class PlanetSputAst;
class Ship;

/// Flies to a box, brings its contents back and returns to the hold. However it ends, the drone controller gets its
/// launch slot back.
class CargoDrone final : public ParticleBase {
public:
    static constexpr bool kOutlastsSystem = true;

    CargoDrone();

    /// `topSpeed` is per frame. A worn-out drone delivers but is not taken back.
    void UpdateParams(double topSpeed, Ship& ship, CargoBox& box, bool wornOut);

private:
    void Step(double dt) override;
    void Release() override { Kill(); }

    /// Returns whether it has arrived.
    bool FlyTo(const GameObject& goal, double dt);
    void Fetch(CargoBox& box, double dt);
    void Unload(Ship& ship);
    bool UnloadGoods(Ship& ship);
    void ReturnToHold(Ship& ship) const;
    void Kill();

    Ref<Ship> _parent;
    WeakRef<CargoBox> _target;
    double _speed = 1;
    double _speedCurr = 0;
    double smokeTime = 0;
    std::string _cargoType;
    int _cargoCount = 0;  ///< 0 on the way out.
    bool _isMaterial = false;
    bool _needBrakeAtEnd = false;
};

/// Shows and times a planet scan: it spirals down onto the body, reports its progress and ends with
/// `PLANET_SCAN_COMPLETED`.
class Drone final : public ParticleBase {
public:
    static constexpr bool kOutlastsSystem = true;

    Drone();

    void UpdateParams(const GameObject& ship, PlanetSputAst& body);

private:
    void Step(double dt) override;
    void Release() override { _target.reset(); }

    void Orbit(double dt);
    void ShowScanOn(engine::Image& globe) const;
    void Complete(engine::Image& globe);
    double percentDone() const;

    Ref<PlanetSputAst> _target;
    double orbitSize = 0;
    double orbitSizeEnd = 0;
    double startAngle = 0;
    double AngleDistanceDone = 0;
    double smokeTime = 0;
    engine::Color baseColor = engine::kWhite;
};
