// The weather's flakes, which drift over the screen, and the pooled puffs of dirt and smoke that the rover raises.
#pragma once

#include <array>
#include <vector>

#include "world/surface/PlanetManagerBase.h"

class PlanetCarsManager;
struct PlanetVisual;

class PlanetParticlesManager : public VisualPlanetManager {
public:
    using VisualPlanetManager::VisualPlanetManager;

    /// Continues the sequence of `Rndm`, as does the wind.
    void CreateWeather(const PlanetVisual& look);
    /// `dx` is how far the rover has moved since the last frame.
    void UpdateWeather(double dt, double dx);

    // Each is called once a frame and keeps its own rate.
    void CreateDirt(const PlanetCarsManager& rover, engine::Color color);
    void CreateSmoke(const PlanetCarsManager& rover, engine::Point center);
    void CreateDrillDust(engine::Point center);

    void Destroy() override;
    /// The pool of puffs outlives every landing; empty it before the engine goes.
    static void ReleasePool();

private:
    struct weatherPart {
        Ref<engine::Image> img;
        engine::Point speed;  ///< For each frame.
        double timeNoChange = 0;
    };

    /// `speed` is for a second; a puff lives for `lifeShare` of one.
    void AddDirt(engine::Point position, engine::Point speed, engine::Color color, double lifeShare = 1);

    int weatherLevel = 0;
    std::vector<weatherPart> weatherParts;

    // Frames since the last puff of each kind.
    std::array<int, 3> updateCounterDirt{};
    int updateCounterCarSmoke = 0;
    int updateCounterEngineSmoke = 0;
    int updateCounterDrillSmoke = 0;
};
