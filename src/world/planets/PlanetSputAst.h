// A star or planet in flight, with its moons. `PlanetManager` makes one for each body of the current system.
// A tap on it sends `PLANET_SELECTED`.
#pragma once

#include <string>
#include <vector>

#include "world/GameObject.h"
#include "world/planets/PlanetNew.h"

class Asteroid;

class PlanetSputAst : public GameObject {
public:
    /// Set `PlanetNew::seed` first. Draws its tilt from `Rndm` as it finds it, and its moons after its body.
    PlanetSputAst(const PlanetType* type, int temperature, double atX, double atY, int moonCount, int rings,
                  const std::string& bodyName = "");

    void Update(double dt) override;
    void Destroy() override;
    /// Turns the lit side of the body and of its moons.
    void UpdateRotation(double angle);

    /// Centred on this object. Its properties stay readable after `Destroy`.
    Ref<PlanetNew> planet;
    int group = -1;
    int systemId = -1;  ///< Index in `PlanetManager::systemObjects`.
    std::string fullName;

private:
    void AddMoons(int count);
    void OrderMoons();

    std::vector<Ref<Asteroid>> moons;
};
