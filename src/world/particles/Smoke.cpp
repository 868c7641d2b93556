/*
 * Takes puffs, traces and clouds through their short lives. What a constructor sets lasts through
 * reuse unless UpdateParams sets it anew, along with the place and the starting alpha. Step then
 * leaves the ageing to RiseAndFall or Flash, which end the particle.
 */
#include "world/particles/Smoke.h"

#include <fmt/format.h>

#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "world/Chance.h"

using engine::Point;

SmokeSimpleParticle::SmokeSimpleParticle() : ParticleBase("rocketSmoke", kCentre, Touch::Ignores) {
    _img->setScale(RandomBetween(0.5, 0.8));
    const unsigned grey = toUint(RandomBetween(40, 144));
    _img->setColor(engine::argb(0xFF, grey, grey, grey));
}

void SmokeSimpleParticle::UpdateParams(Point position) {
    MoveTo(position);
    setAlpha(0.5);
}

void SmokeSimpleParticle::Step(double dt) {
    MoveBy(speedX * dt * screen::calc_fps, speedY * dt * screen::calc_fps);
    // From 0.5 the alpha reaches 0.7 after 0.04 seconds, holds until 0.3 and is gone at about 1
    // second.
    RiseAndFall(dt, {.seconds = 0.3, .rise = 5, .cap = 0.7, .fall = 1});
}

SmokeParticle::SmokeParticle() : ParticleBase("rocketSmoke", {2.0 / 3, 2.0 / 3}, Touch::Ignores) {}

void SmokeParticle::UpdateParams(Point position, double imageAlpha, double scaleBase, double lifetime) {
    MoveTo(position);
    setAlpha(0);
    _img->setRotation(RandomAngle());
    // This goes to the picture, because RiseAndFall drives the particle's own alpha and would
    // overwrite it there.
    _img->setAlpha(imageAlpha);
    _img->setScale(scaleBase + RandomBetween(0, 0.6));
    maxTime = lifetime;
}

void SmokeParticle::Step(double dt) {
    RiseAndFall(dt, {.seconds = maxTime, .rise = 4, .cap = 1, .fall = 4});
}

SmokeBlueParticle::SmokeBlueParticle() : ParticleBase("smokeTrace") {
    _img->setScale(0.3);
    _img->setAlpha(RandomBetween(0.3, 1));
}

void SmokeBlueParticle::UpdateParams(Point position, double angle, double lifetime, std::uint32_t tint) {
    MoveTo(position);
    setAlpha(0);
    _img->setRotation(angle);
    _img->setColor(tint);
    maxTime = lifetime;
}

void SmokeBlueParticle::Step(double dt) {
    // A trace needs 0.3 seconds to reach its cap and as long to fade, so with a maxTime of 1 it is
    // gone at about 1.3.
    RiseAndFall(dt, {.seconds = maxTime, .rise = 1, .cap = 0.3, .fall = maxTime == 0 ? 3.0 : 1.0});
}

// The picture is drawn here alone, so a reused cloud keeps its shape and takes no new draw.
SmokeColorParticle::SmokeColorParticle()
    : ParticleBase(fmt::format("cloud{}", Rndm::integer(1, 4)), kCentre, Touch::Ignores) {
    _img->setAlpha(RandomBetween(0.3, 1));
}

void SmokeColorParticle::UpdateParams(Point position, double lifetime, std::uint32_t tint, double imageScale,
                                      double peakAlpha) {
    MoveTo(position);
    setAlpha(0);
    _img->setRotation(RandomAngle());
    _img->setColor(tint);
    _img->setScale(imageScale);
    maxTime = lifetime;
    maxAlpha = peakAlpha;
    rotationDir = RandomChance(0.5) ? 0.1 : -0.1;
}

void SmokeColorParticle::Step(double dt) {
    rotate(rotationDir * dt);
    MoveBy(speedX, speedY);
    Flash(dt, maxTime, maxAlpha);
    if (alpha() <= 0) killMe = true;
}
