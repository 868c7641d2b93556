// The still sky over a planet: the star field, the glow of the atmosphere and the system's own stars.
// It covers the screen, and so also keeps touches from whatever lies under the surface game.
#pragma once

#include "engine/display/Container.h"

struct PlanetGenInfo;

class PlanetSky : public engine::Container {
public:
    /// Reseeds `Rndm`.
    explicit PlanetSky(const PlanetGenInfo& info);

private:
    void AddStars(const PlanetGenInfo& info);
};
