/*
 * Runs a laid mine from its launch to its blast or its expiry. UpdateParams places it and records
 * the layer, then SetSpeed throws it, and each step brakes it and, once it is armed, searches for
 * hostile ships from time to time. The search strikes all that qualify in one pass and ends the
 * mine if it struck at least one.
 */
#include "world/particles/weapons/MineParticle.h"

#include <cmath>

#include "rules/common/Main.h"
#include "rules/ships/DamageType.h"
#include "rules/ships/MineHostility.h"
#include "world/Chance.h"
#include "world/Universe.h"
#include "world/particles/ParticalsManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

constexpr double kMineScale = 0.4;
constexpr double kArmingSeconds = 2;
constexpr double kMineSeconds = 900;
constexpr double kReach = 3 * screen::systemScale;
constexpr double kMaxDistanceFromLayer = 500 * screen::systemScale;
constexpr double kBrakingRate = 3;
constexpr double kMineSpin = 1.2;

}  // namespace

MineParticle::MineParticle() : ParticleBase("part_mine_base"), blinkImage(AddImage("part_mine_red")) {
    _img->setScale(kMineScale);
    blinkImage->setScale(kMineScale);
}

void MineParticle::UpdateParams(Ship& layer, double damage) {
    MoveTo(layer);
    _parent = &layer;
    _damage = damage;
    tickTimer = 0;
    blinkImage->visible = false;
}

// Reads the layer's speed through `_parent`, so UpdateParams has to run first. A launchSpeed of 2
// becomes 120 to 132 per second.
void MineParticle::SetSpeed(double launchSpeed, double direction) {
    // The layer's velocity is added in its own unit, so the mine takes on only a sixtieth of the ship's motion.
    const engine::Point velocity = Polar(direction, launchSpeed * RandomBetween(1, 1.1) * 60);
    speedX = velocity.x + _parent->speedX;
    speedY = velocity.y + _parent->speedY;
    rotationSpeed = RandomBetween(-kMineSpin, kMineSpin);
}

void MineParticle::Step(double dt) {
    if (LiveTime > kMineSeconds) {
        killMe = true;
        return;
    }
    tickTimer += dt;
    // The timer also runs while the mine is arming, so the first search comes as soon as arming is
    // over, not a second later.
    if (LiveTime > kArmingSeconds && tickTimer > 1) {
        tickTimer = 0;
        Check();
    }
    LiveTime += dt;

    for (double* component : {&speedX, &speedY}) {
        // Each axis brakes on its own. Below 0.01 the rest is left as drift, which adds at most 9
        // units per axis in 900 s.
        if (std::abs(*component) > 0.01) *component = Eased(*component, 0, kBrakingRate, dt);
    }
    MoveBy(speedX * dt, speedY * dt);
    rotate(rotationSpeed * dt);
}

void MineParticle::Check() {
    bool struck = false;
    // A copy, since a blow can bring new ships into the list.
    for (const auto& ship : std::vector(Universe::getInstance()->shipsManager->shipsNPC)) {
        if (ship == _parent || !ship->IsAlive() || SquaredDistanceTo(*ship) >= kReach * kReach || !IsHostile(*ship))
            continue;
        ship->AddDamage(_damage, DamageType::Explosion, _parent);
        Particles().AddHullDebris(*ship, 3);
        struck = true;
    }
    if (struck) Particles().AddExplosion(*this);
    // A mine too far from its layer ends quietly here, without an explosion. This is tested only
    // on a search, so it can overshoot the limit a little.
    killMe = killMe || struck || Distance(*this, *_parent) > kMaxDistanceFromLayer;
    blinkImage->visible = !blinkImage->visible;
}

bool MineParticle::IsHostile(const Ship& ship) const {
    const Ship* layer = _parent;
    const Ship* master = ship.MasterShip;
    // Any one of three makes the ship engaged: it targets the layer and is not the layer's own
    // follower, the layer is attacking it, or its master targets the layer.
    const bool engaged = (ship.TargetShip() == layer && master != layer) ||
                         (layer->TargetShip() == &ship && layer->AttackMode) ||
                         (master && master->TargetShip() == layer);
    return MineStrikes(layer->behaivor, ship.behaivor, engaged);
}
