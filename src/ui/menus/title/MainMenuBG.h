// The scene behind the title menu, new at every start: a nebula, a star rising behind a planet, dust and a starburst.
// While it runs it measures the frame rate in the world's place. The game's root disposes it with the title menu.
#pragma once

#include "engine/display/Container.h"

namespace engine {
class SpotlightFilter;
}

class HyperSpaceEffect;
class PlanetNew;
class SpaceParticalsSystem;

class MainMenuBG : public engine::Container {
public:
    /// Reseeds `Rndm`.
    MainMenuBG();
    ~MainMenuBG() override;

protected:
    void disposing() override;

private:
    void MakeBodies();
    void AddGlow();
    void AddBodies();
    void onEnterFrame(double seconds);
    void SampleFrameRate(double step);

    Ref<engine::SpotlightFilter> bgFilterSpot;
    Ref<SpaceParticalsSystem> particlesSystem;
    Ref<PlanetNew> star;
    Ref<PlanetNew> planet;
    Ref<HyperSpaceEffect> hyperSpace;
    int perfomanceCounter = 0;
    double perfomanceTimer = 0;
};
