// The surface game's life and its frame.
#include "world/surface/UniversePlanet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/Main.h"
#include "rules/save/SettingsSave.h"
#include "world/sound/Sounds.h"
#include "world/surface/Landing.h"
#include "world/surface/PlanetSky.h"
#include "world/surface/SurfacePhysics.h"

namespace {

void SwapScreenSides() {
    std::swap(screen::width, screen::height);
    std::swap(Main::screenWidth, Main::screenHeight);
}

// Taking the larger value keeps a stronger shake, such as the 2 set by a crash, from being cut to
// 0.5.
void Rumble() {
    PlanetRender::SHAKE = std::max(PlanetRender::SHAKE, 0.5);
}

// Each manager is torn down under its own guard, so a failure in one doesn't keep the next from
// going. The pointer is reset either way, and a manager that was never built is skipped.
template <class Manager>
void TearDownManager(std::unique_ptr<Manager>& manager) {
    if (manager) guarded("leaving a planet", [&] { manager->Destroy(); });
    manager.reset();
}

}  // namespace

void UniversePlanet::Create(const PlanetGenInfo& info, const HudMaker& makeHud) {
    _instance = this;
    planetInfo = info;
    visualSettings = PlanetVisual::Of(info);
    // Flight's pictures leave the card before the surface's come.
    PutAwayFlightPictures();
    LoadLandTextures();
    if (!Game::save_settings->_settings2.landscape) TurnToLandscape();
    SurfacePhysics::SetGravity(info.WorldGravity());
    BuildScene();
    UI = makeHud();
    addChild(UI);

    // The handlers use CAR_MANAGER and UI without checking them, so listening starts only after
    // both exist.
    Listen();
    onFrame([this](double seconds) {
        constexpr double kLongestStep = 0.1;
        if (ScreenHeld()) return;
        // The first frame that isn't held passes 0, which keeps the time spent loading out of the
        // physics. Later frames are capped: one that took 0.5 seconds moves the world by 0.1.
        updateWorld(std::exchange(started, true) ? std::min(seconds, kLongestStep) : 0);
    });
    Sounds().play_effect(EffectsSound::cargoDrop);
    if (const Module* vehicle = VehicleModule()) {
        // The hull takes the vehicle's share of integrity on the rover's own scale. TakeOff
        // carries the wear back.
        CAR_MANAGER->hull = vehicle->integrityPercent() * PlanetCarsManager::hull_max;
    }
    SendAction(ButtonNames::BUTTON_LAND_ON_PLANET_ + info.planetName);
}

// The turn is about the origin and swings the scene off the left edge, so x moves it back by the
// old width, which must be read before the swap. On a screen of 400 by 800, x becomes 400 and the
// game then sees 800 by 400.
void UniversePlanet::TurnToLandscape() {
    x = screen::width;
    setRotation(kPi / 2);
    SwapScreenSides();
    sideways = true;
}

// The renderer comes before the managers, which take a reference to it, and the rover before the
// camera that follows it.
void UniversePlanet::BuildScene() {
    add<PlanetSky>(planetInfo);
    RENDER = add<PlanetRender>();
    SURFACE_MANAGER = std::make_unique<PlanetSurfaceManager>(*RENDER, planetInfo.seed, visualSettings);
    CAR_MANAGER = std::make_unique<PlanetCarsManager>(*RENDER, ShipPaint());
    BACKGROUND_MANAGER = std::make_unique<PlanetBackgroundManager>(*RENDER);
    PARTICLES_MANAGER = std::make_unique<PlanetParticlesManager>(*RENDER);
    BACKGROUND_MANAGER->CreateBackground(visualSettings);
    PARTICLES_MANAGER->CreateWeather(visualSettings);
    RENDER->CAMERA_OBJECT = CAR_MANAGER->carObject;
    // Both readings start at the rover, so the first weather shift and the first speed don't
    // measure the distance from x = 0.
    posX_prev = posX_prevSpeedCounter = CAR_MANAGER->Center().x;
}

// The sides are swapped back only if they were swapped, and once. The managers go while the
// renderer they refer to still exists, and whatever bodies remain go after them.
void UniversePlanet::disposing() {
    if (std::exchange(sideways, false)) SwapScreenSides();
    TearDownManager(CAR_MANAGER);
    TearDownManager(SURFACE_MANAGER);
    TearDownManager(BACKGROUND_MANAGER);
    TearDownManager(PARTICLES_MANAGER);
    if (RENDER) guarded("leaving a planet", [this] { RENDER->Destroy(); });
    SurfacePhysics::DestroyAllBodies();
    UnLoadLandTextures();
    ReturnToFlight();
    _instance = nullptr;
}

// The rover and the ground are updated before the physics step, because forces last for one step
// and the ground must be in place for it. What depends on where the rover ended up, such as the
// drill, scanner and speed, reads its center after the step.
void UniversePlanet::updateWorld(double dt) {
    PlanetCarsManager& rover = *CAR_MANAGER;
    UpdateDeparture(dt);
    if (rover.up) Rumble();

    rover.Update(dt);
    SURFACE_MANAGER->Update(dt);
    BACKGROUND_MANAGER->Update(dt);
    PARTICLES_MANAGER->Update(dt);
    RENDER->Update(dt);
    SurfacePhysics::Step(dt);

    const engine::Point center = rover.Center();
    UpdateDrill(dt, center);
    PARTICLES_MANAGER->UpdateWeather(dt, center.x - std::exchange(posX_prev, center.x));
    UpdateScanner(dt, center);
    UpdateSpeed(dt, center.x);
    PARTICLES_MANAGER->CreateDirt(rover, visualSettings.surfaceLineColor);
    UpdateSounds();
    PARTICLES_MANAGER->CreateSmoke(rover, center);
    UI->Update(dt, rover.fuel / PlanetCarsManager::fuel_max, rover.hull / PlanetCarsManager::hull_max);
}

// The remainder is carried over, so scans keep their pace: a counter of 0.31 starts again at about
// 0.01.
void UniversePlanet::UpdateScanner(double dt, engine::Point rover) {
    constexpr double kScanSeconds = 0.3, kUnitsPerMetre = 10, kRideHeight = 10, kLeastAltitude = 2;
    scannerUpdateCounter += dt;
    if (scannerUpdateCounter <= kScanSeconds) return;
    scannerUpdateCounter = std::fmod(scannerUpdateCounter, kScanSeconds);

    // Height is measured from the y where the segment begins. With currHeight 500 and the rover at
    // 440, 50 units are left after the ride height, which is 5 metres. A result below 2 is shown
    // as 0.
    const double altitude = std::abs(std::floor(SURFACE_MANAGER->currHeight - rover.y - kRideHeight)) / kUnitsPerMetre;
    CAR_MANAGER->flyHeight = altitude < kLeastAltitude ? 0 : altitude;
    UI->ShowScan(SURFACE_MANAGER->ResourcesCurrent, CAR_MANAGER->flyHeight, planetInfo.gravity);
}

void UniversePlanet::UpdateSpeed(double dt, double roverX) {
    constexpr int kSmoothRideSpeed = 40;
    speedUpdateCounter += dt;
    if (speedUpdateCounter <= 1) return;

    const double distance = std::abs(roverX - std::exchange(posX_prevSpeedCounter, roverX));
    // Divides by the time really elapsed, so the counter can restart at 0 without a remainder. 120
    // units in 1.2 seconds give a speed of 50, which is enough to rumble.
    const int speed = toInt(distance / std::exchange(speedUpdateCounter, 0) / 2);
    if (speed > kSmoothRideSpeed) Rumble();
    UI->ShowSpeed(speed);
}

/// The ship's engine loop stands in for the lift engines.
void UniversePlanet::UpdateSounds() {
    const PlanetCarsManager& rover = *CAR_MANAGER;
    Sounds().engineGroup->setVolume(rover.enginesPowerPercent);
    // Limits the driving loop to about four updates a second: at 60 frames a second it passes on
    // every 16th frame.
    if (++soundLoopUpdateCounter <= screen::calc_fps / 4.0) return;
    soundLoopUpdateCounter = 0;

    const bool rolling =
        rover.IsDriving() && std::ranges::max(SurfacePhysics::wheelContact) > SurfacePhysics::kFaintestGrip;
    // Runs from 0.4 with the motor still to 2 at the top speed of the current mode; half that
    // speed gives 1.2.
    const double volume = 2 * (0.2 + 0.8 * std::abs(rover.motorSpeed) / rover.motorMode().maxSpeed);
    Sounds().PlayLoopWithVolume(EffectsSound::PlanetGroundDriving2, rolling ? volume : 0);
}
