// An invisible point for an NPC miner's autopilot to fly to, which also carries the miner's progress. It lives while
// its ship keeps it as the target, and rides on the asteroid that it is linked to.
#pragma once

#include "world/particles/ParticleBase.h"

class Ship;

class DestPoint final : public ParticleBase {
public:
    static constexpr bool kOutlastsSystem = true;

    DestPoint();

    void UpdateParams(Ship& ship);

    Ref<GameObject> _target;  ///< The belt asteroid being mined.
    double timer = 0;         ///< Seconds of mining toward the next unit.
    int counter = 0;          ///< Units taken from this asteroid.
    int SpotX = 0;            ///< Where the point returns when its asteroid is gone.
    int SpotY = 0;

private:
    void Step(double dt) override;
    void Release() override;

    Ref<Ship> _parent;
};
