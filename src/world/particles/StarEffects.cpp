/*
 * Animates gate streaks, neutron jets, star flares and black hole disks. The first three get their
 * place and direction from UpdateParams and end through Flash or RiseAndFall, which also advance
 * the LiveTime that some Steps read. A disk just turns, and leaves its planet's count when it is
 * destroyed.
 */
#include "world/particles/StarEffects.h"

#include "world/Chance.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/PlanetNew.h"

using engine::Point;

namespace {

constexpr double kGateSeconds = 1.5;
constexpr double kGateSpeed = 150;  ///< At image scale 1.
constexpr double kJetSeconds = 1.2;
// A jet piece slows evenly and would stand still at 4.8 seconds. A bright one falls from 0.9 at
// 0.4 a second once 1.2 seconds have passed, so it is gone at about 3.45, before the velocity
// could turn back.
constexpr double kJetStopsAfter = 4 * kJetSeconds;
constexpr double kFlareSeconds = 10;

engine::Blend BlendOf(bool bright) {
    return bright ? engine::Blend::Add : engine::Blend::Normal;
}

}  // namespace

GateParticle::GateParticle() : ParticleBase("GatesParticle") {}

void GateParticle::UpdateParams(Point position, double gateRotation) {
    MoveTo(position);
    setAlpha(0);
    _img->setRotation(gateRotation);
    _img->setScale(RandomBetween(0.5, 1));
}

void GateParticle::Step(double dt) {
    // Larger streaks are faster: scale 0.5 gives 75 a second, or about 112 over the lifetime, and
    // scale 1 twice that.
    MoveAlong(_img->rotation() + kPi / 2, _img->scale() * kGateSpeed * dt);
    Flash(dt, kGateSeconds, 0.7);
}

NeutronPart::NeutronPart() : ParticleBase("neutronStarPart", kCentre, Touch::Ignores) {}

void NeutronPart::UpdateParams(double jetSpeed, double angle, Point position, bool bright) {
    MoveTo(position);
    setAlpha(0);
    setRotation(angle + kPi / 2);
    _img->blend = BlendOf(bright);
    maxAlpha = bright ? 0.9 : 0.7;
    launchVelocity = Polar(angle, jetSpeed);
}

void NeutronPart::Step(double dt) {
    MoveTo(position() + launchVelocity * ((1 - LiveTime / kJetStopsAfter) * dt));
    RiseAndFall(dt, {.seconds = kJetSeconds, .rise = 3, .cap = maxAlpha, .fall = 0.4});
    scaleX = 1 + LiveTime / kJetSeconds;
}

StarTailPart::StarTailPart(const std::string& texture, double baseScale)
    : ParticleBase(texture, kBottom, Touch::Ignores), textureName(texture) {
    _img->setScale(baseScale);
}

void StarTailPart::UpdateParams(const std::string& texture, double angle, Point position, bool bright,
                                double baseScale) {
    if (textureName != texture) {
        // The name has to change with the picture, or the next reuse would compare against the
        // wrong one.
        textureName = texture;
        Reskin(texture, kBottom);
    }
    MoveTo(position);
    setAlpha(0);
    setRotation(angle + kPi / 2);
    _img->blend = BlendOf(bright);
    maxAlpha = bright ? 0.5 : 0.7;
    scale_base = baseScale;
}

void StarTailPart::Step(double dt) {
    Flash(dt, kFlareSeconds, maxAlpha);
    setScale(scale_base + 0.5 * LiveTime / kFlareSeconds);
}

BlackHoleDisk::BlackHoleDisk(PlanetNew& blackHole, const DiskLook& look)
    : ParticleBase("blackHole", kCentre, Touch::Ignores), rot_speed(look.rotationSpeed), planet(&blackHole) {
    setPosition(look.x, look.y);
    _img->blend = BlendOf(look.additive);
    _img->setRotation(look.rotation);
    _img->setScale(look.scale);
    // A colour of 0 keeps the picture's own.
    if (look.color != 0) _img->setColor(look.color);
}

void BlackHoleDisk::Step(double dt) {
    rotate(rot_speed * dt);
}

void BlackHoleDisk::Release() {
    // The count goes first, since planet is null after the reset.
    --planet->blackHoleDiskParts;
    planet.reset();
}
