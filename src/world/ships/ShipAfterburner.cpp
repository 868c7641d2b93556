// The two ways to sprint: the afterburner, and the local jump that a shadow module makes of it.
#include <cmath>

#include "rules/flight/Refusals.h"
#include "rules/input/StickControl.h"
#include "world/particles/ParticalsManager.h"
#include "world/render/Render.h"
#include "world/ships/Flight.h"

namespace {

constexpr double kBoostShake = 4;
// A boost falls in a straight line from enginesBoostMax to 1. With a maximum of 3, that takes (3 -
// 1) / 0.5 = 4 seconds.
constexpr double kBoostDecayPerSecond = 0.5;
constexpr double kBoostThrust = 1.5;
constexpr double kBoostThrustUnderPull = 1.05;
constexpr double kPuffSpacing = 150;  // Milliseconds between puffs at speed 1.

constexpr double kLocalWarpSeconds = 2;
constexpr double kAmbushReach = 700;     // A target within this is jumped behind...
constexpr double kAmbushDistance = 400;  // ...by this much.
constexpr double kLeapDistance = 800;    // Otherwise the ship leaps straight ahead.

}  // namespace

bool Ship::TooFastToBoost() const {
    return ::TooFastToBoost(speed, info->SpeedMaxWithPriority, enginesBoostMax);
}

void Ship::EnginesBoost() {
    // Any refusal ends the attempt before power is spent. Only the player hears and reads the
    // reason; other pilots fail silently.
    if (const auto refusal = BoostRefusal(modules->powerEng, info->AfterburnerPowerRequements, TooFastToBoost())) {
        if (!IsPlayer()) return;
        Sounds().play_effect(EffectsSound::enginesError);
        ShowWarning(text(*refusal), "nopower");
        return;
    }

    if (modules->First(ModuleSubType::ZenShadowModule)) {
        // Returning here skips the power deduction at the end, so asking again during a charging
        // jump costs nothing. The check for a running boost below works the same way.
        if (shipLocalWarpTimer > 0) return;
        LocalWarp();
        if (IsPlayer()) PlaySoundAt(*this, EffectsSound::IceCrack);
    } else {
        if (enginesBoost > 1) return;
        Sounds().playOrContinue_effect_with_distance(x, y, EffectsSound::EnginesBoost);
        if (IsPlayer()) Render::SHAKE = kBoostShake;
        enginesBoost = enginesBoostMax;
        enginesBoostAmpl = kBoostThrust;
    }
    modules->powerEng -= info->AfterburnerPowerRequements;
}

/// A boost keeps pushing when the controls are let go.
void Ship::HoldAfterburner() {
    if (enginesBoost <= 1) return;
    const bool stickReleased = Controls().stickControl && StickControl::R == 0;
    if (!stickReleased && AnyEngineOn()) return;
    if (IsPlayer() || !AttackMode) SetEngines(true, true);
    // Setting 1 ends the boost at once; the next BurnAfterburner then takes the thrust factor back
    // to 1 as well.
    if (TooFastToBoost()) enginesBoost = 1;
}

void Ship::BurnAfterburner(double dt) {
    // 1 is the resting value. The last decay step may land slightly under it, and the following
    // call puts it back to exactly 1.
    if (enginesBoost <= 1) {
        enginesBoost = 1;
        enginesBoostAmpl = 1;
        return;
    }
    enginesBoost -= kBoostDecayPerSecond * dt;
    // Chosen anew in each call, so a pull that begins or ends during a boost changes the thrust at
    // once.
    enginesBoostAmpl = forcePush ? kBoostThrustUnderPull : kBoostThrust;
    if (!visible) return;

    smokeTime += dt * 1000;
    // At speed 3 a puff is due after 50 milliseconds. A ship at rest always returns here, which
    // keeps the division below from meeting a speed of zero.
    if (smokeTime * speed <= kPuffSpacing) return;
    // The remainder carries over so that the rhythm does not drift: at speed 3, 62 milliseconds
    // leave 12. The lower bound of 1 prevents a zero divisor at speeds above 150.
    smokeTime = std::fmod(smokeTime, std::max(std::floor(kPuffSpacing / speed), 1.0));
    if (speed > 1.5 && speed < 8) Particles().AddShipEngineSmoke(*this, rareEnginesShift, shipHalfHeight);
}

void Ship::LocalWarp() {
    // CheckLocalWarp dereferences both effects for as long as this timer runs, so the three are
    // set together.
    shipLocalWarpTimer = kLocalWarpSeconds;
    shipLocalWarpEffectIn = Particles().AddShipLocalWarp(*this, kLocalWarpSeconds);
    shipLocalWarpEffectOut = Particles().AddShipLocalWarp(*this, 2 * kLocalWarpSeconds);
}

void Ship::CheckLocalWarp(double dt) {
    if (shipLocalWarpTimer <= 0) return;
    shipLocalWarpTimer -= dt;

    // Decided anew in each call while the jump charges. A target that leaves the reach turns the
    // ambush into a leap, and one that moves drags the destination along.
    const bool ambush = targetObject && SquaredDistanceTo(*targetObject) <= kAmbushReach * kAmbushReach;
    const GameObject& reference = ambush ? *targetObject : *this;
    GameObject& destination = *shipLocalWarpEffectOut;
    destination.MoveTo(reference);
    // The negative distance goes backwards along the target's own heading, which puts the ship at
    // its tail.
    destination.MoveAlong(reference.rotation() + rotationBase, ambush ? -kAmbushDistance : kLeapDistance);
    shipLocalWarpEffectIn->MoveTo(*this);
    // The ship fades out as the timer runs: with 0.5 of the 2 seconds left, its alpha is 0.25.
    setAlpha(shipLocalWarpTimer / kLocalWarpSeconds);
    if (shipLocalWarpTimer > 0) return;

    if (IsPlayer()) Render::SHAKE = kBoostShake;
    PlayAnySoundAt(*this, std::array{EffectsSound::warpNPC1, EffectsSound::warpNPC2});
    setAlpha(1);
    // The rotation must change before SetVelocity, which reads Heading(). The ship keeps its speed
    // but flies the new way, after an ambush the same way as its target.
    setRotation(reference.rotation());
    MoveTo(destination);
    SetVelocity(speed, Heading());
    GrowFromWarp();
    shipLocalWarpEffectIn.reset();
    shipLocalWarpEffectOut.reset();
}
