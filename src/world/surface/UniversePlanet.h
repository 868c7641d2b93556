// The surface game: the rover drives and hops over a planet's endless ground and drills for craft materials, while the
// world in flight stands paused. The root of the display tree holds it from the landing until the world, running again
// after the take-off, has it destroyed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Container.h"
#include "engine/input/Keyboard.h"
#include "rules/surface/Drill.h"
#include "rules/surface/PlanetGenInfo.h"
#include "rules/surface/PlanetVisual.h"
#include "world/surface/PlanetBackgroundManager.h"
#include "world/surface/PlanetCarsManager.h"
#include "world/surface/PlanetParticlesManager.h"
#include "world/surface/PlanetRender.h"
#include "world/surface/PlanetSurfaceManager.h"
#include "world/surface/SurfaceHud.h"

class UniversePlanet : public engine::Container {
public:
    /// Called once the screen's sizes are those of the surface game.
    using HudMaker = std::function<Ref<SurfaceHud>()>;

    /// Null in flight.
    static UniversePlanet* getInstance() { return _instance; }

    /// The surface is always played in landscape: in portrait play it lies on its side, and the screen's width and
    /// height are swapped until `Destroy`.
    void Create(const PlanetGenInfo& info, const HudMaker& makeHud);
    void Destroy() { dispose(); }

    std::unique_ptr<PlanetCarsManager> CAR_MANAGER;
    std::unique_ptr<PlanetSurfaceManager> SURFACE_MANAGER;

protected:
    void disposing() override;

private:
    // UniversePlanet.cpp
    void TurnToLandscape();
    void BuildScene();
    void updateWorld(double dt);
    void UpdateScanner(double dt, engine::Point rover);
    void UpdateSpeed(double dt, double roverX);
    void UpdateSounds();

    // UniversePlanetControls.cpp
    void Listen();
    void Hold(engine::Key key, bool held);
    void HoldButton(const std::string& action, bool held);
    void OnButtonPressed(const std::string& action);
    void OnButtonReleased(const std::string& action);
    void OnCarSmash(double impulse);
    void UpdateDeparture(double dt);
    void TakeOff();
    void UpdateDrill(double dt, engine::Point rover);
    void BreakOffDrilling(const char* reasonKey);
    void Mining();

    inline static UniversePlanet* _instance = nullptr;

    PlanetGenInfo planetInfo;
    PlanetVisual visualSettings;
    Ref<PlanetRender> RENDER;
    Ref<SurfaceHud> UI;
    std::unique_ptr<PlanetBackgroundManager> BACKGROUND_MANAGER;
    std::unique_ptr<PlanetParticlesManager> PARTICLES_MANAGER;
    Drill drill;

    bool sideways = false;
    bool started = false;
    std::optional<double> departTime;  ///< For how long the take-off button has been held.
    double posX_prev = 0;              ///< The rover's x in the last frame, and at the last reading of its speed.
    double posX_prevSpeedCounter = 0;
    double scannerUpdateCounter = 0;  ///< Seconds.
    double speedUpdateCounter = 0;
    int soundLoopUpdateCounter = 0;  ///< Frames.
};
