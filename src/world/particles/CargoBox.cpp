/*
 * Sets up a pooled box for a new load, then spins it and lets it drift until its time is up. A box
 * is listed in Boxes from UpdateParams until Release.
 */
#include "world/particles/CargoBox.h"

#include <cmath>

#include "rules/common/Rndm.h"
#include "world/Chance.h"

namespace {

constexpr double kImageScale = 0.38;
constexpr double kRestingSpeed = 3;  ///< On each axis: a box brakes down to this and then drifts.
constexpr double kBrakingSeconds = 5;
constexpr double kMaxSpin = kPi / 5;

}  // namespace

CargoBox::CargoBox() : ParticleBase(kGoodsTexture) {}

void CargoBox::UpdateParams(std::string_view texture, const GameObject* source, engine::Point position,
                            const std::string& key, int count, std::uint32_t tint) {
    if (textureName != texture) {
        textureName = texture;
        Reskin(texture, kCentre);
    }
    _img->setScale(kImageScale);
    _img->setColor(tint);
    MoveTo(position);
    // The source's speed is multiplied by 60 to match the per-second speeds used here.
    speedX = (source ? source->speedX * 60 : 0) + RandomSpread(2 * kRestingSpeed);
    speedY = (source ? source->speedY * 60 : 0) + RandomSpread(2 * kRestingSpeed);
    rotaionSpeed = RandomBetween(0, kMaxSpin) * Rndm::sign();
    _cargoType = key;
    _cargoCount = count;
    _isMaterial = texture == kMaterialTexture;
    _droneSended = false;
    Boxes.emplace_back(this);
}

void CargoBox::Step(double dt) {
    LiveTime += dt;
    if (LiveTime > aliveTimeMax) killMe = true;
    _img->rotate(rotaionSpeed * dt);
    // Both axes brake while either is above 3, so the slower one may end below it. A fifth of the
    // speed goes per second: at 60, a step of 0.1 s takes off 60 / 5 * 0.1 = 1.2.
    if (std::abs(speedX) > kRestingSpeed || std::abs(speedY) > kRestingSpeed) {
        speedX -= speedX / kBrakingSeconds * dt;
        speedY -= speedY / kBrakingSeconds * dt;
    }
    MoveBy(speedX * dt, speedY * dt);
}

void CargoBox::Release() {
    std::erase_if(Boxes, [this](const auto& box) { return box.get() == this; });
}
