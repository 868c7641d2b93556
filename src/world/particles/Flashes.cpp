/*
 * Plays short-lived lights that run the same course: UpdateParams places a particle and resets its
 * look, then Step brightens or fades it on each update until it is marked for removal. Brightness
 * has two layers, the particle's own alpha, which Step animates, and the alpha, scale and rotation
 * of the inner picture. The shield effects also hold a reference to their ship and follow it until
 * Release drops it.
 */
#include "world/particles/Flashes.h"

#include <algorithm>

#include "world/Chance.h"
#include "world/ships/Ship.h"

using engine::Point;

namespace {

constexpr double kTrailScale = 0.6;
constexpr double kTrailSeconds = 0.3;
constexpr double kShieldFlashScale = 0.6;
constexpr double kLightningSeconds = 0.5;

}  // namespace

ImpactParticle::ImpactParticle() : ParticleBase("impactBase", kCentre, Touch::Ignores) {
    _img->blend = engine::Blend::Add;
}

void ImpactParticle::UpdateParams(Point position, double imageAlpha, double scaleBase, double lifetime) {
    MoveTo(position);
    setAlpha(0);
    _img->setRotation(RandomAngle());
    _img->setAlpha(imageAlpha);
    _img->setScale(scaleBase + RandomBetween(0, 0.3));
    maxTime = lifetime;
}

RailgunTailParticial::RailgunTailParticial() : ParticleBase("weaponRailgun", kBottom, Touch::Ignores) {
    _img->setAlpha(0.6);
    _img->setScale(kTrailScale);
    // Five per cent less than the picture's height makes neighbouring segments overlap, and the
    // floor of 1 keeps the spacing above zero.
    img_height = std::max(0.95 * _img->height(), 1.0);
}

void RailgunTailParticial::UpdateParams(Point position, double angle, double width) {
    MoveTo(position);
    setAlpha(0);
    _img->setRotation(angle);
    // Only the width changes, so the spacing in `img_height` still fits; width 2 gives a scaleX of
    // 1.2.
    _img->scaleX = width * kTrailScale;
}

void RailgunTailParticial::Step(double dt) {
    Flash(dt, kTrailSeconds);
}

void ShieldCellPartical::UpdateParams(GameObject& ship, double fullScale) {
    MoveTo(ship);
    setAlpha(0);
    _parent = &ship;
    maxScale = fullScale;
    fading = false;
}

void ShieldCellPartical::Step(double dt) {
    if (fading) {
        FadeOut(3 * dt);
        _img->setScale(Eased(_img->scale(), 0.85 * maxScale, 60.0 / 9, dt));
    } else {
        setAlpha(Eased(alpha(), 1, 30, dt));
        _img->setScale(Eased(_img->scale(), maxScale, 15, dt));
        // At 60 updates a second alpha runs 0.5, 0.75, 0.875, 0.94, 0.97, so the fade starts after
        // the fifth step.
        fading = alpha() > 0.95;
    }
    MoveTo(*_parent);
    setRotation(_parent->rotation());
}

ShipShieldDamage::ShipShieldDamage()
    : ParticleBase("particleShieldDamage", {kShieldFlashScale / 2, kShieldFlashScale / 2}) {
    _img->setScale(kShieldFlashScale);
}

void ShipShieldDamage::UpdateParams(Ship& ship, double angle) {
    MoveTo(ship);
    _parent = &ship;
    // Puts the pivot one radius from the picture, so turning the particle swings the light around
    // the ship's rim.
    pivotX = -ship.shipRadius;
    setRotation(angle);
}

void ShipShieldDamage::Step(double dt) {
    MoveTo(*_parent);
    FadeOut(6 * dt);
}

void LightingParticle::UpdateParams(Point position, double angle, double imageScale) {
    MoveTo(position);
    _img->setRotation(angle);
    _img->setScale(imageScale);
}

void LightingParticle::Step(double dt) {
    FadeOut(dt / kLightningSeconds);
}
