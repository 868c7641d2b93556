// What the player does on the surface: steering, crashing, drilling and taking off.
#include <algorithm>

#include "rules/common/Events.h"
#include "rules/common/lang.h"
#include "rules/save/Save.h"
#include "rules/ships/ModuleWear.h"
#include "world/Universe.h"
#include "world/sound/Sounds.h"
#include "world/surface/Landing.h"
#include "world/surface/UniversePlanet.h"

using namespace ButtonNames;
using engine::Key;

namespace {

constexpr double kTakeOffHoldSeconds = 3;
constexpr double kNoticeSeconds = 4;

}  // namespace

void UniversePlanet::Listen() {
    keep(engine::keyboard().pressed.on([this](engine::KeyEvent& event) { Hold(event.key, true); }));
    keep(engine::keyboard().released.on([this](engine::KeyEvent& event) { Hold(event.key, false); }));
    keep(bus.on(Events::BUTTON_START_TOUCH, [this](const std::string& action) { OnButtonPressed(action); }));
    keep(bus.on(Events::BUTTON_END_TOUCH, [this](const std::string& action) { OnButtonReleased(action); }));
    keep(bus.on(Events::CAR_SMASH, [this](double impulse) { OnCarSmash(impulse); }));
}

// Only records what is held; the rover acts on the flags in its next update. Other keys are
// ignored.
void UniversePlanet::Hold(Key key, bool held) {
    if (key == Key::Left) CAR_MANAGER->left = held;
    if (key == Key::Right) CAR_MANAGER->right = held;
    if (key == Key::Up) CAR_MANAGER->up = held;
}

// Screen buttons are translated to keys, so touch and keyboard steer through the same flags.
void UniversePlanet::HoldButton(const std::string& action, bool held) {
    if (action == BUTTON_PLANET_LEFT) Hold(Key::Left, held);
    if (action == BUTTON_PLANET_RIGHT) Hold(Key::Right, held);
    if (action == BUTTON_PLANET_ENGINES) Hold(Key::Up, held);
}

void UniversePlanet::OnButtonPressed(const std::string& action) {
    HoldButton(action, true);
    if (action != BUTTON_PLANET_TAKEOFF) return;
    UI->AddMessage(text("PlanetDepart"), kNoticeSeconds, TextColor::Blue, "depart");
    // Starts the hold at zero. UpdateDeparture adds to it each frame until the release clears it.
    departTime = 0;
}

void UniversePlanet::OnButtonReleased(const std::string& action) {
    HoldButton(action, false);
    if (action == BUTTON_PLANET_TAKEOFF) {
        // An empty optional compares below any number, so a release without a press before it
        // doesn't take off. The exchange also ends the count when the hold was too short.
        if (std::exchange(departTime, std::nullopt) > kTakeOffHoldSeconds) TakeOff();
    } else if (action == BUTTON_PLANET_MINING) {
        // Drilling begins on release, and UpdateDrill carries it on from the next frame.
        drill.Start();
    } else if (action == BUTTON_PLANET_MOTOR_MODE) {
        const bool low = CAR_MANAGER->SwitchMotorMode();
        UI->AddMessage(text(low ? "MotorLowMode" : "MotorHighMode"), kNoticeSeconds, TextColor::Blue, "motorMode");
    }
}

// Called from inside the physics step, so it must not create or destroy bodies. With severity
// capped at 0.3, one knock costs at most 3 percent of hull_max, and the hull stops at 0.
void UniversePlanet::OnCarSmash(double impulse) {
    const double severity = std::min(impulse / 30, 0.3);
    CAR_MANAGER->hull = std::max(CAR_MANAGER->hull - PlanetCarsManager::hull_max * 0.1 * severity, 0.0);
    PlanetRender::SHAKE = 2;
    Sounds().PlayRandomSound(Sounds().carHitArray);
}

// Announces readiness only in the frame that crosses the limit: going from 2.95 to 3.05 shows the
// message, and the next frame, starting at 3.05, doesn't. The strict comparison matches the one
// made on release, so the message means that letting go will take off.
void UniversePlanet::UpdateDeparture(double dt) {
    if (!departTime) return;
    const double before = std::exchange(*departTime, *departTime + dt);
    if (before <= kTakeOffHoldSeconds && *departTime > kTakeOffHoldSeconds) {
        UI->AddMessage(text("PlanetReadyDepart"), kNoticeSeconds, TextColor::Green, "departOk");
    }
}

void UniversePlanet::TakeOff() {
    HoldTheScreenForTakeOff();
    Sounds().play_effect(EffectsSound::cargoSound);
    if (Module* vehicle = VehicleModule()) {
        // Writes the hull that is left back to the vehicle module, from which Create sets the
        // rover's hull.
        vehicle->integrity =
            ModuleWear::VehicleAfterDrive(vehicle->integrityMax, CAR_MANAGER->hull, PlanetCarsManager::hull_max);
    }
    // The surface isn't destroyed here, since this runs inside one of its own button handlers. The
    // flag leaves that to the world, which has to be running again to act on it.
    Universe::getInstance()->setPause(false);
    Universe::getInstance()->destroyPlanet = true;
    SendAction(BUTTON_LEAVE_PLANET);
}

void UniversePlanet::UpdateDrill(double dt, engine::Point rover) {
    // The drill is given the segment, height and tilt each frame so that it can tell when the
    // rover has moved or leans too far. Display y grows downwards, so the height is positive above
    // the segment's start.
    const Drill::Step step = drill.Update(dt, {.floorPoint = SURFACE_MANAGER->currFloorPoint,
                                               .height = SURFACE_MANAGER->currHeight - rover.y,
                                               .tilt = CAR_MANAGER->carObject->rotation()});
    // Set every frame, so the drawn drill follows the depth whatever the outcome of this step.
    CAR_MANAGER->carObject->LowerDrill(drill.Depth());
    if (step.began) Sounds().play_effect_volume(EffectsSound::PlanetMining);
    if (drill.InGround()) PARTICLES_MANAGER->CreateDrillDust(rover);
    switch (step.outcome) {
        case Drill::Outcome::Moved: return BreakOffDrilling("PlanetMovingError");
        case Drill::Outcome::Tilted: return BreakOffDrilling("BigAngleSurfaceError");
        case Drill::Outcome::Completed: return Mining();
        case Drill::Outcome::None: return;
    }
}

// Both reasons share one message kind, so a new one replaces the last. The mining sound was
// started when drilling began and has to be cut short here.
void UniversePlanet::BreakOffDrilling(const char* reasonKey) {
    UI->AddMessage(text(reasonKey), kNoticeSeconds, TextColor::Red, "miningError");
    Sounds().stop_effect(EffectsSound::PlanetMining);
}

// The deposit is used up before the material is collected, so it is gone even when there turns out
// to be no room for the find. Without a deposit nothing is collected, and the empty find leads to
// the fault message.
void UniversePlanet::Mining() {
    const auto [material, stored] =
        SURFACE_MANAGER->RemoveResource() ? Drill::Collect(planetInfo.materials, Game::save->_extra) : Drill::Find{};
    // The material is tested first because both later branches read its name.
    if (!material) {
        UI->AddMessage(text("PlanetMiningFault"), 3, TextColor::Red, "miningFault");
    } else if (!stored) {
        UI->AddMessage(text("PlanetMaterialMax") + material->Name(), kNoticeSeconds, TextColor::Red, "miningFault");
        Sounds().play_effect(EffectsSound::error);
    } else {
        UI->AddMessage(text("PlanetMiningRes") + material->Name(), kNoticeSeconds, TextColor::Green, "miningOk");
        SendAction(BUTTON_PLANET_MINING_DONE_ + material->_typeName);
        SendAction(BUTTON_PLANET_MINING_END);
        Sounds().play_effect(EffectsSound::cargoSound);
    }
}
