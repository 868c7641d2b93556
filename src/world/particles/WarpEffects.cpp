/*
 * Shows jumps as a flash or through a hidden source of clouds. A WarpSmoke takes its place and
 * radius from the jumping object once, in its constructor; its Step then runs the cloud timers and
 * its age. The station's storm adds lightning and sound on top.
 */
#include "world/particles/WarpEffects.h"

#include <algorithm>

#include "world/Chance.h"
#include "world/particles/ParticalsManager.h"
#include "world/ships/Ship.h"
#include "world/sound/Sounds.h"

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kViolet = 0xFF573A9B;
constexpr double kStormSeconds = 15;

}  // namespace

void WarpPartical::UpdateParams(const GameObject& source) {
    MoveTo(source);
    setAlpha(0);
    const auto* ship = dynamic_cast<const Ship*>(&source);
    setScale(ship ? _img->pivotX / std::max(ship->shipRadius, 1) / 1.5 : 2);
}

void WarpPartical::Step(double dt) {
    FadeIn(5 * dt);
    if (alpha() < 1) return;
    setScale(Eased(scale(), 0, 15, dt));
    // In short steps the scale closes on 0 without reaching it, so a threshold ends the flash:
    // from 2 that takes about 0.35 seconds.
    if (scale() <= 0.01) killMe = true;
}

WarpSmoke::WarpSmoke(const GameObject& source, double duration, const Look& look)
    : ParticleBase("antiRocketPart"),
      radius(0.7 * std::max(source.width(), source.height()) / 2),
      aliveMax(duration),
      look(look) {
    MoveTo(source);
    _img->setAlpha(0);
}

void WarpSmoke::Step(double dt) {
    // With equal timers, as in ShipLocalWarp, this gives about two black clouds for each violet
    // one.
    if (look.smokeBlackTimer.Passes(2 * dt)) AddCloud(kBlack);
    if (look.smokeVioletTimer.Passes(dt)) AddCloud(kViolet);
    LiveTime += dt;
    if (LiveTime > aliveMax) killMe = true;
}

engine::Point WarpSmoke::RandomSpot() const {
    // For a source of 200 by 100 the radius is 70, so each axis gets up to 70 either way.
    return {x + RandomSpread(2 * radius), y + RandomSpread(2 * radius)};
}

void WarpSmoke::AddCloud(std::uint32_t tint) const {
    const engine::Point spot = RandomSpot();
    Particles().AddColorSmoke(spot.x, spot.y, RandomBetween(look.minCloudSeconds, look.maxCloudSeconds), tint, 2);
}

ShipLocalWarp::ShipLocalWarp(const GameObject& ship, double duration)
    : WarpSmoke(ship, duration,
                {.smokeBlackTimer = Interval(0.5, 0.5),
                 .smokeVioletTimer = Interval(0.5, 0.5),
                 .minCloudSeconds = 2,
                 .maxCloudSeconds = 2}) {}

SpaceStationWarp::SpaceStationWarp(const GameObject& station)
    : WarpSmoke(station, kStormSeconds,
                {.smokeBlackTimer = Interval(0.7, 2),
                 .smokeVioletTimer = Interval(0.7),
                 .minCloudSeconds = 6,
                 .maxCloudSeconds = 8}) {}

void SpaceStationWarp::Step(double dt) {
    // This has to run even when no lightning is due, or the storm would neither smoke nor age.
    WarpSmoke::Step(dt);
    if (!lightingTimer.Passes(dt)) return;
    const engine::Point spot = RandomSpot();
    Particles().AddLightingParticle(spot.x, spot.y, RandomAngle(), RandomBetween(0.2, 0.3));
    PlaySoundAt(*this, SoundLite::GetRandomSound(Sounds().stormArray));
}
