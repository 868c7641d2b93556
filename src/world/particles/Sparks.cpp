/*
 * Moves sparks while they brighten and fade. SparkParticle flies a straight line fixed at its
 * start, while the tumbling kinds share one Throw and one Step. UpdateParams has to run before
 * each flight, since it sets the heading or drift that Step uses.
 */
#include "world/particles/Sparks.h"

#include <cmath>

#include "rules/common/Main.h"
#include "world/Chance.h"

using engine::Point;

void SparkParticle::UpdateParams(Point start, GameObject& ship, std::uint32_t tint) {
    MoveTo(start);
    setAlpha(0);
    _img->setColor(tint);
    target = &ship;
    heading = AngleTo(ship);
    distMax = SquaredDistanceTo(ship);
}

void SparkParticle::Step(double dt) {
    constexpr double kSpeed = 15 * screen::systemScale;
    LiveTime += dt;
    // The length of the flight is fixed at the start, even if the ship moves on. The target has to
    // be tested before it is read below.
    if (!target || LiveTime * kSpeed > std::sqrt(distMax)) {
        killMe = true;
        return;
    }
    MoveAlong(heading, kSpeed * dt);
    // Squared distances bring the peak early: half of distMax is left after about 29% of the way
    // to a ship at rest.
    setAlpha(std::sin(SquaredDistanceTo(*target) * kPi / distMax));
}

TumblingSpark::TumblingSpark(std::string_view textureKey, Pivot pivot, const AlphaCurve& curve)
    : ParticleBase(textureKey, pivot, Touch::Ignores), curve(curve) {}

void TumblingSpark::Throw(Point position, Point drift, double scatter) {
    MoveTo(position);
    setAlpha(0);
    setScale(0.1);
    setRotation(RandomAngle());
    _img->setRotation(RandomAngle());
    speedX = drift.x + RandomSpread(scatter);
    speedY = drift.y + RandomSpread(scatter);
}

void TumblingSpark::Step(double dt) {
    MoveBy(speedX * dt * screen::calc_fps, speedY * dt * screen::calc_fps);
    if (scaleX < 0.6) setScale(scaleX + 3 * dt);
    // From a width of 0.6 this gives 0.2 to 0.8, and the next step grows from the result.
    scaleX = RandomBetween(0, scaleX) + 0.2;
    rotate(3 * dt);
    RiseAndFall(dt, curve);
}

SparkParticleStatic::SparkParticleStatic()
    : TumblingSpark("fuelScoopPart", kCentre, {.seconds = 1.5, .rise = 2.5, .cap = 1, .fall = 1}) {}

void SparkParticleStatic::UpdateParams(Point position, std::uint32_t tint) {
    Throw(position, {}, 1);
    _img->setColor(tint);
}

SparkStarParticle::SparkStarParticle()
    : TumblingSpark("ChaffLauncherPart2", {2.0 / 3, 2.0 / 3}, {.seconds = 2, .rise = 6, .cap = 1, .fall = 1}) {
    _img->setScale(RandomBetween(0.4, 0.6));
}

void SparkStarParticle::UpdateParams(Point position, Point drift) {
    Throw(position, drift, 2);
}
