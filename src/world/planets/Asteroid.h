// A moon, which circles its planet on a flat ellipse, in front of it and behind. Its `PlanetSputAst` owns it.
#pragma once

#include "engine/display/Image.h"
#include "world/GameObject.h"

class Asteroid : public GameObject {
public:
    /// The phase advances by `phaseSpeed` each frame. Draws its tint from `Rndm`.
    Asteroid(int size, int orbitRadius, double phaseSpeed, double phase);

    /// Also sets `depth`: -1 on the far half of the orbit, +1 on the near half.
    void Update(double dt) override;

    const Ref<engine::Image> img;

private:
    const int radius;
    double angle;
};
