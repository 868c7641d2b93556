// The rover: a hull on three sprung, driven wheels, with lift engines that run for a few seconds on a battery.
// The surface game sets its inputs before each update and takes the damage off its hull.
#pragma once

#include <array>
#include <cmath>

#include "world/surface/CarPictures.h"
#include "world/surface/PlanetManagerBase.h"

class b2PrismaticJoint;
class b2RevoluteJoint;

class PlanetCarsManager : public VisualPlanetManager {
public:
    static constexpr double fuel_max = 1200;
    static constexpr double hull_max = 100;
    static constexpr size_t kWheels = 3;

    struct MotorMode {
        double motorAccel;
        double maxSpeed;
        double fuelKoef;  ///< Fuel for a second of driving.
        float wheelTorque;
        float suspensionForce;
    };

    /// `color` is the paint of the player's ship.
    PlanetCarsManager(PlanetRender& render, engine::Color color);

    /// Before the physics step.
    void Update(double dt) override;
    void Destroy() override;
    /// Returns whether the new mode is the low one.
    bool SwitchMotorMode();

    const MotorMode& motorMode() const;
    bool CanRun() const { return fuel > 0 && hull > 0; }
    bool IsDriving() const { return std::abs(motorSpeed) > 1; }
    /// Where the hull is now; its picture follows in the next update.
    engine::Point Center() const;

    bool left = false;
    bool right = false;
    bool up = false;
    double flyHeight = 0;  ///< Metres above the ground.

    double fuel = fuel_max;
    double hull = hull_max;
    double motorSpeed = 0;  ///< What the wheel motors aim for. Above 0 drives to the left.
    bool enginesActive = false;
    double enginesPowerPercent = 0;  ///< The share of the full lift, 0 to 1.

    Ref<CarBase> carObject;
    std::array<b2Body*, kWheels> wheels{};  ///< From left to right.

private:
    static constexpr double kBatterySeconds = 5;

    void BuildBodies();
    void BuildJoints();
    void ApplyMotorMode();
    void Drive(double dt);
    bool WantsLift() const;
    void Lift(double dt);
    void RestEngines(double dt);
    void PlacePod();

    b2Body* car = nullptr;
    std::array<b2Body*, kWheels> axles{};
    std::array<b2RevoluteJoint*, kWheels> RevoluteJoints{};
    std::array<b2PrismaticJoint*, kWheels> AxlePrismaticJoints{};
    Ref<CarEngines> carEnginesObject;

    bool lowMode = false;
    double enginesEnergy = kBatterySeconds;
    engine::Point upperForce;  ///< The lift, in the world's frame: upward is negative.
};
