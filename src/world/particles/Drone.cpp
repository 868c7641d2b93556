/*
 * Runs a scan as an inward spiral in which the angle covered is the measure of progress: the
 * orbit's radius, the drone's size, the blocks on the globe and the percentage shown all follow
 * from it. UpdateParams keeps the globe's colour and puts a filter on it, and Complete undoes both
 * before it emits the event.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/display/Filters.h"
#include "rules/common/Events.h"
#include "rules/common/lang.h"
#include "world/particles/Drones.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/PlanetSputAst.h"
#include "world/sound/Sounds.h"

namespace {

constexpr double angleSpeed = kPi / 2;
constexpr int circlesPath = 2;
// Two turns at a quarter turn per second make a scan of 8 seconds.
constexpr double kWholePath = circlesPath * kTwoPi;
constexpr double kStartScale = 0.6;
constexpr double kEndScale = 0.3;
constexpr double kCoarsestBlock = 21;
constexpr engine::Color scanColor = 0x9999FF;

void ShowProgress(int percent) {
    ShowMessage(fmt::format("{}{}%", text("PlanetScanMessage"), percent), 2, TextColor::BlueLight, "scan");
}

}  // namespace

Drone::Drone() : ParticleBase("drone", {kStartScale / 2, kStartScale / 2}) {}

void Drone::UpdateParams(const GameObject& ship, PlanetSputAst& body) {
    _target = &body;
    MoveTo(ship);
    _img->setScale(kStartScale);
    AngleDistanceDone = 0;
    smokeTime = 0;
    orbitSize = Distance(ship, body);
    orbitSizeEnd = body.planet->planetSize / 2.0;
    // Measured after the move to the ship, so the spiral starts there without a jump.
    startAngle = body.AngleTo(*this);

    engine::Image& globe = *body.planet->planetImage;
    baseColor = globe.color();
    globe.setFilter(makeRef<engine::PixelateFilter>());
}

double Drone::percentDone() const {
    return AngleDistanceDone / kWholePath;
}

void Drone::Step(double dt) {
    // The scan pauses while the body is not rendered and goes on from the same angle later.
    if (_target->rendered) Orbit(dt);
    // Has to follow Orbit, which empties _target on completion; the drone then ends in the same
    // step.
    if (!IsAlive(_target)) {
        killMe = true;
    } else if (TrailDue(smokeTime, dt)) {
        Particles().AddBlueSmoke(*this, rotation());
        ShowProgress(toInt(percentDone() * 100));
    }
}

void Drone::Orbit(double dt) {
    AngleDistanceDone += angleSpeed * dt;
    const double angle = startAngle + AngleDistanceDone;
    MoveTo(_target->position() + Polar(angle, std::lerp(orbitSize, orbitSizeEnd, percentDone())));
    setRotation(angle);
    _img->setScale(std::lerp(kStartScale, kEndScale, percentDone()));

    engine::Image& globe = *_target->planet->planetImage;
    if (AngleDistanceDone > kWholePath) {
        Complete(globe);
    } else {
        ShowScanOn(globe);
    }
}

void Drone::ShowScanOn(engine::Image& globe) const {
    // Swings between 0 and 120. At 0 the globe's tint is plain white; at 120 red and green drop to
    // 159, while blue stays at 255 because scanColor has it full.
    const unsigned pulse = toUint(120 - 120 * (0.5 + 0.5 * std::sin(4 * AngleDistanceDone)));
    globe.setColor(~(~scanColor & engine::argb(pulse, pulse, pulse, pulse)));
    if (auto* blocks = dynamic_cast<engine::PixelateFilter*>(globe.filter())) {
        // Blocks shrink from 21 to 1, so the picture sharpens as the scan proceeds.
        blocks->sizeX = blocks->sizeY = std::lerp(kCoarsestBlock, 1.0, percentDone());
    }
}

void Drone::Complete(engine::Image& globe) {
    globe.setColor(baseColor);
    globe.setFilter(nullptr);
    Sounds().stop_effect(EffectsSound::scanProcess);
    ShowProgress(100);
    // The exchange happens before emit runs, so listeners receive the body when the drone has
    // already let go of it.
    bus.emit(Events::PLANET_SCAN_COMPLETED, std::exchange(_target, nullptr));
}
