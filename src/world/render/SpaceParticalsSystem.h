// The ambient field: dust, clouds, lightning, hyperspace lines and belt asteroids that drift past the camera and are
// recycled at the far side. The renderer owns one and the title screen another.
// Field coordinates are offsets from the player's ship.
#pragma once

#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/display/Container.h"

class AsteroidSpace;
class SpacePartical;

class SpaceParticalsSystem : public engine::Container {
public:
    static constexpr int warpLinesCount = 20;
    static constexpr int asteroidsBackgroidCount = 20;
    static constexpr int asteroidsCount = 7;
    static constexpr std::uint32_t deepMiningAsterColor = 0xFFAD00;

    SpaceParticalsSystem(int starsCount, double speedCoefMin, int smokeCount, double speedCoefMax,
                         std::uint32_t starTint, double scaleMin, double scaleMax);
    ~SpaceParticalsSystem() override;

    /// Moves the field by (vx, vy), in display units per 1/60 s: minus the camera's velocity.
    void Update(double dt, double vx, double vy);
    void ChangeSmokeColor(std::uint32_t color);
    void Destroy();

    /// The nearest visible mineable asteroid other than the one the last lookup gave, or null.
    static AsteroidSpace* GetNearestAsteroid(double x, double y);
    /// The nearest one within a mining weapon's reach and no more than `maxAngleDiff` off `angle`, or null.
    static AsteroidSpace* GetNearestAsteroidWithAngle(double x, double y, double angle,
                                                      double maxAngleDiff = 2 * std::numbers::pi,
                                                      bool touchedOnly = false);
    /// The nearest one, if the point is inside it.
    static AsteroidSpace* CheckAsteroidCollision(double x, double y);

    /// The mineable asteroids, visible or not.
    const std::vector<Ref<AsteroidSpace>>& asteroids() const { return mineable; }

    inline static SpaceParticalsSystem* _instance = nullptr;  ///< The field made last.
    inline static std::uint32_t asteroidsColor = 0xFFFFFFFF;
    inline static double updateLighting = 0;  ///< The system's storm period in seconds; 0 means no storm.
    inline static bool lightingActive = false;

    std::vector<Ref<SpacePartical>> allParts;
    int borderMaxSize = 0;
    double bg_brightness = 0;      ///< Starlight at the camera, 0 to 1.
    bool UpdateAsteroids = false;  ///< The player is inside a belt.

private:
    void AddClouds(int smokeCount, double speedCoefMax);
    void AddWarpLines(double speedCoefMax);
    /// Puts a finished particle anywhere in the field.
    void Scatter(const Ref<SpacePartical>& part, double speedCoef);
    void Scatter(const Ref<SpacePartical>& part, double speedCoef, engine::Container& into);
    /// Returns whether the particle left the field and was recycled.
    bool Move(SpacePartical& part, double dt) const;
    void UpdateStormClouds(double dt);
    void UpdateLightning(double dt);
    void Flash();

    // SpaceParticalsSystemBelt.cpp
    void AddAsteroids();
    void UpdateBelt(double dt);
    void Restock(AsteroidSpace& rock) const;
    static void ShowCore(AsteroidSpace& rock);

    inline static WeakRef<AsteroidSpace> prevAsteroidNPCMining;  ///< What the last lookup gave.

    std::vector<Ref<SpacePartical>> stars, smokeClouds, stormClouds, warpLines;
    std::vector<Ref<AsteroidSpace>> distant, mineable;
    Ref<SpacePartical> lightingPart;
    engine::Point flow;  ///< How far this update moves a particle of parallax 1.
    double lightingTimeWait = 0;
    double lightingTimeToFlash = 0;
    int asteroidColorSkip = 0;
};
