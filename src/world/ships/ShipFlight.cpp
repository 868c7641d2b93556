// The two-engine flight model, its speed limits, and steering by stick.
#include <algorithm>
#include <cmath>

#include "rules/common/MathE.h"
#include "rules/input/StickControl.h"
#include "world/ships/Flight.h"
#include "world/ships/ShipTarget.h"

namespace {

// Brake factors.
constexpr double kBrakeIdle = 1.5;
constexpr double kBrakeTurning = 1;
constexpr double kBrakeTurningByStick = 0.5;
constexpr double kBrakeUnderPull = 0.2;

constexpr double kOverspeedDrag = 0.02;  // Of the velocity, per frame.
constexpr double kCaravanPace = 0.6;     // Of top speed.
constexpr double kAutomatonCruiseSpeed = 6;
constexpr double kSpinHeadroom = 1.5;
constexpr double kAfterburnerThrust = 1.75;
constexpr double kGrowthPerSecond = 10 * Ship::shipBaseScale;
constexpr double kAimPointDistance = 13 * globalSettings::shipAttackDistanceScale * screen::systemScale;

// Degrees off the stick at which the ship begins and ends a turn. A turn ends closer than it begins, or the ship
// could never point nearer the stick than where a turn ends.
constexpr double kStickTurnBegins = 10;
constexpr double kStickTurnEnds = 2;

double TowardsZero(double value, double step) {
    return std::copysign(std::max(std::abs(value) - std::abs(step), 0.0), value);
}

/// Takes `amount` off the velocity, never reversing it.
void LoseSpeed(Ship& ship, double amount) {
    const double direction = std::atan2(ship.speedY, ship.speedX);
    ship.speedX = TowardsZero(ship.speedX, std::cos(direction) * amount);
    ship.speedY = TowardsZero(ship.speedY, std::sin(direction) * amount);
}

bool StickDeflected() {
    return Controls().stickControl && StickControl::R > 0;
}

}  // namespace

void Ship::SetEngines(bool left, bool right) {
    LeftEngineOn = left;
    RightEngineOn = right;
}

void Ship::SetVelocity(double magnitude, double direction) {
    speedX = magnitude * std::cos(direction);
    speedY = magnitude * std::sin(direction);
}

void Ship::SlowShip(double fraction) {
    if (speed >= 1) LoseSpeed(*this, speed * fraction);
}

void Ship::GrowFromWarp() {
    setScale(0);
    WarpOutScale = true;
}

void Ship::Grow(double dt) {
    if (!WarpOutScale) return;
    if (scale() < shipBaseScale) {
        setScale(scale() + kGrowthPerSecond * dt);
        SetEngines(true, true);
    } else {
        setScale(shipBaseScale);
        WarpOutScale = false;
    }
}

/// What the engine pips make of thrust, braking and turning.
double Ship::PipFactor() const {
    return 1 + info->AccelerationBonus;
}

/// By how much one frame of turning or damping changes the spin.
double Ship::TurnStep(double dt) const {
    return info->Rotation * dt * PipFactor();
}

double Ship::TurnLead() const {
    return 1.5 * rotationInert * std::abs(rotationInert) / (info->Rotation * PipFactor());
}

double Ship::HeadingError(double bearing) const {
    double error = MathE::TwoAnglesSign(bearing, Heading()) + TurnLead();
    if (error < -kPi) error += kTwoPi;
    if (error > kPi) error -= kTwoPi;
    return error * 180 / kPi;
}

void Ship::TurnAgainst(double error) {
    const bool turnClockwise = error < 0;
    if (error != 0) SetEngines(turnClockwise, !turnClockwise);
}

/// Top speed binds a ship only in a fight, under scan or at the head of a caravan.
void Ship::LimitSpeed() {
    const Ship* player = ShipsManager::player_ship;
    const double topSpeed = info->SpeedMaxWithPriority;
    const auto throttle = [this] {
        SetEngines(false, false);
        SlowShip(kOverspeedDrag);
    };

    if (player && speed > topSpeed * (1 + (enginesBoost - 1) / 3)) {
        info->MASS_LOCK_enabled = info->MASS_LOCK_len > 0 && info->MASS_LOCK_maxWeight >= type->mass;
        const bool engaged = info->MASS_LOCK_enabled || AttackMode;
        if (player != this) {
            const bool scanned = player->targetObject.get() == this && player->info &&
                                 (player->info->scannerCargoDist > 0 || player->info->scannerPirateDist > 0);
            if ((engaged || scanned) && BothEnginesOn()) throttle();
        } else if (engaged && Settings().gameplay_assist) {
            SetEngines(false, false);
        } else if (engaged) {
            SlowShip(kOverspeedDrag);
        }
    }
    if (AttackMode) return;
    if (isCaravan && speed > topSpeed * kCaravanPace && BothEnginesOn()) throttle();
    if (behaivor == NPCType::Automaton && speed > kAutomatonCruiseSpeed) SetEngines(false, false);
}

void Ship::CutUnpoweredEngines() {
    if (!AnyEngineOn() || (modules->isThrustersOn() && modules->isPowerDistribOn())) return;
    SetEngines(false, false);
    if (!IsPlayer()) return;
    const auto* culprit = modules->isThrustersOn() ? ModuleSubType::PowerDistributor : ModuleSubType::Thrusters;
    ShowWarning(text("NoPower") + culprit->Name(), "nopower");
}

void Ship::Fly(double dt) {
    MoveBy(speedX * dt * kSpeedToPixelsPerSecond, speedY * dt * kSpeedToPixelsPerSecond);

    brakeFactor = RunEngines(dt);
    ShowBraking(dt);
    // A slow attacker keeps what speed it has through its turn.
    if (!IsManual() && AttackMode && rotateBeforeAttack && speed < info->SpeedMax / 5) brakeFactor = 0;
    if (brakeFactor > 0) LoseSpeed(*this, BrakingRate(frontEnginesBreak) * dt * brakeFactor);

    if (std::abs(rotationInert) < 0.000001) rotationInert = 0;
    if (rotationInert != 0) rotate(rotationInert * dt);

    prev_speed = speed;
    speed = std::sqrt(speedX * speedX + speedY * speedY);
    SpeedAngle = MathE::CalcAngle(0, speedX, 0, speedY);
    if (AFKTime > 0) AFKTime -= dt;
    Grow(dt);
}

/// Turns and pushes the ship as its engines say, and returns how hard it brakes meanwhile.
double Ship::RunEngines(double dt) {
    const double turnStep = TurnStep(dt);
    const double spinLimit = rotationInertMax * PipFactor() * kSpinHeadroom;
    const auto dampSpin = [&] {
        if (rotationInert != 0) rotationInert -= std::copysign(turnStep, rotationInert);
    };
    // Unassisted, a ship at speed drifts on when its engines are cut and turns on one engine without braking.
    const bool unassisted = IsManual() && !Settings().gameplay_assist && !ShipsManager::MANUAL_BRAKE;
    const bool drifts = unassisted && speed >= 1;
    const bool turnsFreely = unassisted && speed > 1;

    double brake = 0;
    if (BothEnginesOn()) {
        const double push = Thrust() * dt;
        speedX += std::cos(Heading()) * push;
        speedY += std::sin(Heading()) * push;
        dampSpin();
    } else if (AnyEngineOn()) {
        if (LeftEngineOn && rotationInert < spinLimit) rotationInert += turnStep;
        if (RightEngineOn && rotationInert > -spinLimit) rotationInert -= turnStep;
        if (!turnsFreely) brake = IsManual() && Controls().stickControl ? kBrakeTurningByStick : kBrakeTurning;
    } else if (!drifts) {
        dampSpin();
        brake = kBrakeIdle;
    }
    return forcePush ? kBrakeUnderPull : brake;
}

double Ship::Thrust() const {
    const double thrust = info->Acceleration * enginesBoostAmpl;
    if (enginesBoost > 1) return thrust * kAfterburnerThrust;
    return thrust * PipFactor() * (IsPlayer() && StickDeflected() ? StickControl::R : 1);
}

double Ship::BrakingRate(bool withFrontFlames) const {
    return (withFrontFlames ? info->DeAcceleration : info->Acceleration) * PipFactor();
}

double Ship::StoppingDistance(double rate) const {
    return speed * kSpeedToPixelsPerSecond * 0.5 * speed / rate;
}

void Ship::PredictEndPoint() {
    distanceEndPoint = StoppingDistance(BrakingRate(brakeFactor > 0));
    angleEndPoint = Heading() + TurnLead();
}

void Ship::FollowControls() {
    PredictEndPoint();
    if (ShipTarget* aimPoint = ShipsManager::hiddenTarget) {
        aimPoint->MoveTo(*this);
        aimPoint->MoveAlong(Heading(), kAimPointDistance);
    }
    if (StickDeflected()) SteerByStick();
}

void Ship::SteerByStick() {
    const double error = HeadingError(StickControl::Angle);
    if (rotateBeforeAttack) {
        TurnAgainst(error);
        if (std::abs(error) < kStickTurnEnds) rotateBeforeAttack = false;
    }
    if (!rotateBeforeAttack) {
        rotateBeforeAttack = std::abs(error) > kStickTurnBegins;
        SetEngines(true, true);
    }
    CutUnpoweredEngines();
}
