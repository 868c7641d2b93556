// What shows when ships and stations jump. Only the flash is pooled.
#pragma once

#include <cstdint>

#include "world/particles/ParticleBase.h"
#include "world/ships/Interval.h"

/// The flash of an arrival or a departure: it fades in and then shrinks away.
class WarpPartical final : public ParticleBase {
public:
    WarpPartical() : ParticleBase("WarpEffect", kCentre, Touch::Ignores) {}

    void UpdateParams(const GameObject& source);

private:
    void Step(double dt) override;
};

/// Unseen itself, it gives off black and violet clouds over the area that its source covered.
class WarpSmoke : public ParticleBase {
protected:
    struct Look {
        Interval smokeBlackTimer;  ///< Runs at double speed.
        Interval smokeVioletTimer;
        double minCloudSeconds;
        double maxCloudSeconds;
    };

    WarpSmoke(const GameObject& source, double duration, const Look& look);

    void Step(double dt) override;
    engine::Point RandomSpot() const;

private:
    void AddCloud(std::uint32_t tint) const;

    double radius;
    double aliveMax;
    Look look;
};

/// A ship's short jump within a system.
class ShipLocalWarp final : public WarpSmoke {
public:
    ShipLocalWarp(const GameObject& ship, double duration);
};

/// The thunderstorm around the player's station before it jumps away.
class SpaceStationWarp final : public WarpSmoke {
public:
    explicit SpaceStationWarp(const GameObject& station);

private:
    void Step(double dt) override;

    Interval lightingTimer{3};
};
