/*
 * Builds the rover as seven Box2D bodies, a hull, three axles and three wheels, and turns the
 * input flags into motor speeds and one force on the hull. The constructor must make the bodies
 * first, then the joints between them, then set the joints' limits from the motor mode. Each
 * update runs the drive, then either the lift or the recharging of the battery, and both spend
 * from the same fuel. The results live in motorSpeed and upperForce, which go to Box2D before its
 * step. The pod of the engines is placed by hand from the same values.
 */
#include "world/surface/PlanetCarsManager.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Numbers.h"
#include "rules/common/Gradientmaker.h"
#include "world/sound/Sounds.h"
#include "world/surface/PlanetSurfaceManager.h"
#include "world/surface/SurfacePhysics.h"

using namespace engine;
using namespace CollisionTypes;

namespace {

// clang-format off
//                                              accel  speed  fuel  torque  suspension
constexpr PlanetCarsManager::MotorMode kHighMode{5,    15,    2,    80,     30};
// Low mode gives up two thirds of the top speed and half the torque for stiffer springs and half
// the fuel use. A full tank of 1200 lasts 1200 seconds of driving here and 600 in high mode.
constexpr PlanetCarsManager::MotorMode kLowMode {2,    5,     1,    40,     40};

//                                          density  friction  bounce
constexpr SurfacePhysics::Substance kPlating{1,      3,        0,  CarBodyCollisionBits, RockCollisionBits | FloorCollisionBits};
constexpr SurfacePhysics::Substance kStrut  {1,      3,        0,  CarCollisionBits};
// The category of 0 is filled in for each wheel by BuildBodies. Under Box2D's default mixing the
// friction of 50 stays 50 on the ground, but falls to about 3.2 on a rock of 0.2.
constexpr SurfacePhysics::Substance kTyre   {1.2F,   50,       -1, 0,                    RockCollisionBits | FloorCollisionBits};
// clang-format on

// In art units, from the top-left corner of the hull's picture. A physics polygon holds eight corners at most, so the
// hull's ninth is a piece of its own.
constexpr Point kHullSize{326, 104};
constexpr Point kHullOutline[] = {{17, 15}, {154, 0}, {290, 15}, {322, 36}, {326, 71}, {200, 104}, {9, 71}, {0, 45}};
// The triangle shares the edge from (0, 45) to (17, 15) with the main outline, so the two pieces
// meet without a gap.
constexpr Point kHullTail[] = {{0, 45}, {4, 22}, {17, 15}};
constexpr Point kWheelStations[] = {{35, 90}, {120, 90}, {286, 90}};
constexpr Point kHousingHalfSize{12, 30};
constexpr Point kAxleHalfSize{4, 20};
constexpr double kSuspensionTravel = 14;
// The axle's middle sits 24 art units below its station and the wheel's 34, so the hub lies 10
// below the axle's middle, inside its half height of 20.
constexpr Point kAxleFromStation{1, 10 + kSuspensionTravel};
constexpr Point kWheelFromStation{0, 20 + kSuspensionTravel};
constexpr double wheelRadius = 35;

/// A short drop above the flat ground where the terrain begins.
constexpr double kStartGroundY = Terrain::kStartLevel * PlanetSurfaceManager::FloorPartHeight;
// The hull's middle starts 20 + 70 + 208 = 298 art units above the ground. The tyres reach 38 + 34
// + 35 = 107 below that middle, which leaves a fall of 191.
constexpr Point kRoverStart{kHullSize.x / carScale,
                            kStartGroundY - (20 + 2 * wheelRadius + 2 * kHullSize.y) / carScale};

// Negative because upward is negative. It grows with gravity, so that the lift keeps pace if that
// constant is changed.
constexpr double maxAntigravityForce = -30 - 13 * PlanetSurfaceManager::gravity_world;
constexpr double kGreatestSideForce = 20;
constexpr double kLiftCeiling = 3000;
/// Idle engines start only with more than this in the battery.
constexpr double kIgnitionSeconds = 2;

Point FromArt(Point size) {
    return size * (1 / carScale);
}

/// From a point of the hull's picture to display units from the hull's middle.
Point OnHull(Point art) {
    // The first wheel station, (35, 90), becomes (-128, 38) before the division by carScale: left
    // of the middle and below it.
    return FromArt(art - kHullSize * 0.5);
}

// Set builds the convex hull of the points, so their winding does not matter, but a dent in the
// outline would be filled in.
void AddHullPiece(b2Body& hull, std::span<const Point> outline) {
    std::vector<b2Vec2> corners;
    for (const Point corner : outline) corners.push_back(SurfacePhysics::ToPhysics(OnHull(corner)));
    b2PolygonShape piece;
    piece.Set(corners.data(), static_cast<int>(corners.size()));
    SurfacePhysics::AddFixture(hull, piece, kPlating);
}

}  // namespace

PlanetCarsManager::PlanetCarsManager(PlanetRender& render, Color color) : VisualPlanetManager(render) {
    constexpr Color kGrime = 0xFF222222;
    BuildBodies();
    BuildJoints();
    // The joint definitions leave the greatest torque and force at 0, so without this call neither
    // the wheels nor the springs would push.
    ApplyMotorMode();
    carObject = Make<CarBase>(car, Gradientmaker::MakeMiddleColor(color, kGrime, 0, 0.3));
    for (b2Body* wheel : wheels) Make<CarWheel>(wheel);
    carEnginesObject = Make<CarEngines>();
}

void PlanetCarsManager::BuildBodies() {
    car = SurfacePhysics::AddDynamicBody(kRoverStart);
    AddHullPiece(*car, kHullOutline);
    AddHullPiece(*car, kHullTail);
    for (size_t k = 0; k < kWheels; ++k) {
        // The housings are fixtures of the hull's own body, so they add to its mass and help to
        // decide the centre of mass that Center returns.
        SurfacePhysics::AddBox(*car, FromArt(kHousingHalfSize), kStrut, OnHull(kWheelStations[k]));
        axles[k] = SurfacePhysics::AddDynamicBody(kRoverStart + OnHull(kWheelStations[k] + kAxleFromStation));
        SurfacePhysics::AddBox(*axles[k], FromArt(kAxleHalfSize), kStrut);
    }
    b2CircleShape rim;
    rim.m_radius = SurfacePhysics::ToPhysics(wheelRadius / carScale);
    for (size_t k = 0; k < kWheels; ++k) {
        SurfacePhysics::Substance tyre = kTyre;
        tyre.category = kWheelBits[k];
        wheels[k] = SurfacePhysics::AddDynamicBody(kRoverStart + OnHull(kWheelStations[k] + kWheelFromStation));
        SurfacePhysics::AddFixture(*wheels[k], rim, tyre);
    }
}

void PlanetCarsManager::BuildJoints() {
    b2World& world = SurfacePhysics::World();
    for (size_t k = 0; k < kWheels; ++k) {
        b2RevoluteJointDef hub;
        // The wheel is the joint's first body and the axle its second, and Box2D measures the
        // motor's speed as the second against the first. A positive speed therefore turns the
        // wheel backwards and drives to the left; swapping the two would reverse the controls.
        hub.Initialize(wheels[k], axles[k], wheels[k]->GetWorldCenter());
        hub.enableMotor = true;
        RevoluteJoints[k] = static_cast<b2RevoluteJoint*>(world.CreateJoint(&hub));
    }
    // The springs are motors of limited force that never stop pushing the axles down.
    for (size_t k = 0; k < kWheels; ++k) {
        b2PrismaticJointDef spring;
        // The axis points down and turns with the hull. A positive translation moves the axle away
        // from the hull, so the limits allow about 4.7 art units up and 7 down.
        spring.Initialize(car, axles[k], axles[k]->GetWorldCenter(), {0, 1});
        spring.enableLimit = true;
        spring.lowerTranslation = SurfacePhysics::ToPhysics(-kSuspensionTravel / 3 / carScale);
        spring.upperTranslation = SurfacePhysics::ToPhysics(kSuspensionTravel / 2 / carScale);
        spring.enableMotor = true;
        spring.motorSpeed = 1;
        AxlePrismaticJoints[k] = static_cast<b2PrismaticJoint*>(world.CreateJoint(&spring));
    }
}

const PlanetCarsManager::MotorMode& PlanetCarsManager::motorMode() const {
    return lowMode ? kLowMode : kHighMode;
}

Point PlanetCarsManager::Center() const {
    return SurfacePhysics::CenterOfMass(*car);
}

// The joints take their new limits at once, while the speed waits for the next Drive: a rover at
// 15 that goes into low mode is cut to 5 there.
bool PlanetCarsManager::SwitchMotorMode() {
    lowMode = !lowMode;
    ApplyMotorMode();
    return lowMode;
}

void PlanetCarsManager::ApplyMotorMode() {
    for (b2RevoluteJoint* hub : RevoluteJoints) hub->SetMaxMotorTorque(motorMode().wheelTorque);
    for (b2PrismaticJoint* spring : AxlePrismaticJoints) spring->SetMaxMotorForce(motorMode().suspensionForce);
}

void PlanetCarsManager::Update(double dt) {
    Drive(dt);
    // WantsLift reads the old value of enginesActive before this assignment replaces it, which is
    // how it tells running engines from idle ones.
    enginesActive = WantsLift();
    if (enginesActive) {
        Lift(dt);
    } else {
        RestEngines(dt);
    }
    // Drive and Lift may each overshoot the last drop of fuel within one frame, so the clamp comes
    // after both.
    fuel = std::max(fuel, 0.0);

    // This is set while coasting too. At a speed of 0 the motors hold the wheels still, like a
    // brake as strong as their torque.
    for (b2RevoluteJoint* hub : RevoluteJoints) hub->SetMotorSpeed(static_cast<float>(motorSpeed));
    // Box2D clears forces after a step by default, so the force is given anew in each update, also
    // while the lift fades. It acts at the centre of mass and so does not spin the hull.
    car->ApplyForceToCenter({static_cast<float>(upperForce.x), static_cast<float>(upperForce.y)}, true);
    PlacePod();
    VisualPlanetManager::Update(dt);
}

void PlanetCarsManager::Drive(double dt) {
    constexpr double kCoastingPerFrame = 0.99;
    const MotorMode& mode = motorMode();
    // If both keys are held, left wins. From rest, full speed takes 15 / 5 = 3 seconds in high
    // mode and 2.5 in low.
    if (CanRun() && (left || right)) {
        motorSpeed += (left ? dt : -dt) * mode.motorAccel;
        fuel -= dt * mode.fuelKoef;
    } else {
        // The factor applies to each update, whatever dt is: after 60 updates without input about
        // 55% of the speed is left.
        motorSpeed *= kCoastingPerFrame;
    }
    motorSpeed = std::clamp(motorSpeed, -mode.maxSpeed, mode.maxSpeed);
}

bool PlanetCarsManager::WantsLift() const {
    // The two thresholds stop the engines from flickering on an almost empty battery. With the key
    // held, a full battery gives 5 seconds of lift, then 2 of rest, then about 2 of lift again.
    return up && CanRun() && flyHeight < kLiftCeiling && enginesEnergy > (enginesActive ? 0 : kIgnitionSeconds);
}

void PlanetCarsManager::Lift(double dt) {
    // The force closes in on its limit ever more slowly, and gets about 63% of the way in the
    // first second.
    if (upperForce.y > maxAntigravityForce) upperForce.y += (maxAntigravityForce - upperForce.y) * dt;
    // The sideways force grows by 1 for each update, so it reaches its limit of 20 after 20 of
    // them, and drops to a fifth at each update without a key.
    const double sideways = left ? upperForce.x - 1 : right ? upperForce.x + 1 : upperForce.x / 5;
    upperForce.x = std::clamp(sideways, -kGreatestSideForce, kGreatestSideForce);
    enginesEnergy = std::max(enginesEnergy - dt, 0.0);
    fuel -= dt;
}

void PlanetCarsManager::RestEngines(double dt) {
    constexpr double kSpoolDownSeconds = 3;
    // Both values are negative, so this raises the force towards 0, from full lift in 3 seconds.
    if (upperForce.y < 0) upperForce.y -= maxAntigravityForce / kSpoolDownSeconds * dt;
    upperForce.x /= 5;
    enginesEnergy = std::min(enginesEnergy + dt, kBatterySeconds);
}

/// A running pod swings upright and leans a degree for each unit of sideways force; an idle one turns with the hull.
void PlanetCarsManager::PlacePod() {
    const Point center = Center();
    // The last rotation already holds the last lean, and a fifth of it is carried over. A steady
    // force of 20 therefore settles at 20 / 0.8 = 25 degrees.
    const double angle = enginesActive ? carEnginesObject->rotation() / 5 : car->GetAngle();
    // The last step of the spool-down can carry the force slightly past 0, and the clamp keeps
    // that from giving a negative share.
    enginesPowerPercent = std::clamp(upperForce.y / maxAntigravityForce, 0.0, 1.0);
    carEnginesObject->setPosition(center.x, center.y);
    carEnginesObject->setRotation(angle + upperForce.x * kPi / 180);
    carEnginesObject->SetPower(enginesPowerPercent);
}

/// Every joint goes with its axle. The hull and the wheels go with their pictures.
void PlanetCarsManager::Destroy() {
    // The joint arrays point to freed joints after this, so neither Update nor SwitchMotorMode may
    // be called again.
    for (b2Body*& axle : axles) SurfacePhysics::DestroyBody(axle);
    Sounds().stop_effect(EffectsSound::PlanetGroundDriving2);
    Sounds().stop_effect(EffectsSound::PlanetEngineWithContact);
    VisualPlanetManager::Destroy();
}
