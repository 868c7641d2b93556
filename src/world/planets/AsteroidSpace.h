// A rock of an asteroid belt, which the mining laser can work. The ambient space field owns a fixed set and recycles
// them; their positions are offsets from the player's ship.
#pragma once

#include "world/render/SpacePartical.h"

class AsteroidSpace : public SpacePartical {
public:
    /// How many rocks are held by a touch.
    inline static int touchedCount = 0;

    /// A background rock is blurred, smaller and slower, and cannot be touched or mined. One seeded draw.
    explicit AsteroidSpace(bool isBackground);

    void Update(double dt) override;
    void Destroy() override;

    const bool isBGSteroid;
    double realWidth = 0;
    double realHeight = 0;
    double realRadius = 0;  ///< For collisions and seismic charges.

    bool touched = false;
    double miningPower = 0;      ///< 0 to 1: the laser raises it and it falls by 1 a second.
    double miningTime = 0;       ///< Seconds at full power since the last yield.
    int availableMaterials = 0;  ///< Units left for the laser.
    int deepMaterials = 0;       ///< Units that only a seismic charge releases.

private:
    void SetTouched(bool held);
    void CoolDown(double dt);
    void Mine(double dt, const GameObject& ship);
    void Smoke(const GameObject& ship);
    void Yield(const GameObject& ship);

    double rotationSpeed;
    double miningPowerAtZeroTime = 0;
    double particleTimer = 0;
    double smokeAngle = 0;  ///< Of the last puff; mined cargo follows it.
};
