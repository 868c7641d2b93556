// The one door through which projectiles, boxes, drones, markers and effects enter the flight scene. The world owns
// it. Each call takes a particle from its class's pool, plays its sound and applies the effect-quality setting.
//
// Particles are reused. A returned pointer is good for the current frame; to keep one, keep a `WeakRef`, which
// empties when the particle goes back to its pool, and test `killMe` before each use.
// Positions are display units, times seconds, angles radians and colours ARGB.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "world/EffectQuality.h"
#include "world/VisualManager.h"
#include "world/particles/Shots.h"

class CargoBox;
class DestPoint;
class PlanetNew;
class PlanetSputAst;
class RocketParticle;
class Ship;
class ShipPartParticle;

/// A field of ship parts and astronauts.
struct WreckField {
    double x = 0;
    double y = 0;
    double spread = 1;
    double scale = 1;
    bool big = true;  ///< Which sizes of part it holds.
    bool medium = true;
    bool small = true;
    double speed = 0;   ///< Outward, per second.
    double speedX = 0;  ///< Drift of the whole field, per second.
    double speedY = 0;
    std::uint32_t color = 0xFFFFFFFF;
};

/// One turning disk of a black hole's halo.
struct DiskLook {
    double rotationSpeed = 0;
    double rotation = 0;
    double x = 0;
    double y = 0;
    double scale = 1;
    bool additive = true;
    std::uint32_t color = 0;  ///< 0 leaves the picture untinted.
};

class ParticalsManager : public VisualManager {
public:
    /// The `textureName` of a box of mined goods.
    static constexpr std::string_view _name_asteroidCargoBox = "AsteroidCargoPack";

    explicit ParticalsManager(Render& render);
    ~ParticalsManager() override;

    void AddObject(Ref<GameObject> object) override;
    void Destroy() override;
    /// Drops the idle particles of the pools that do not outlast a star system.
    static void clearParticials();

    // Boxes, drones and markers. A box takes on the drift of its source, which may be null.
    CargoBox* AddCargoBox(const GameObject* source, double x, double y, const std::string& goodsKey, int count);
    CargoBox* AddMaterialCargo(const GameObject* source, double x, double y, const std::string& materialKey, int count);
    CargoBox* AddAsteroidCargo(const GameObject* source, double x, double y, const std::string& goodsKey, int count,
                               std::uint32_t color);
    void AddCargoDrone(Ship& ship, CargoBox& box, double speed, bool wornOut);
    void AddPlanetScanDrone(GameObject& ship, PlanetSputAst& planet);
    /// The marker lives only while it is the ship's `targetObject`: make it so in the same frame.
    DestPoint* AddDestPoint(Ship& ship);

    // Weapons. A shot can hit only its target, and only if that is a ship.
    void AddBullet(Ship& shooter, GameObject& target, const BoltShot& shot);
    /// A silent pellet of the fragment cannon.
    void AddShiftBullet(Ship& shooter, GameObject& target, const BoltShot& shot);
    void AddRailgunBullet(Ship& shooter, GameObject& target, const BoltShot& shot);
    void AddLaserBullet(Ship& shooter, GameObject& target, const BoltShot& shot);
    void AddZenBullet(Ship& shooter, GameObject& target, const BoltShot& shot);
    void AddPlasmaBullet(Ship& shooter, GameObject& target, const BoltShot& shot);
    /// A beam may deal its damage inside the call.
    void AddBeamLaser(Ship& shooter, GameObject& target, const BeamShot& shot);
    void AddGauss(Ship& shooter, GameObject& target, const BeamShot& shot);
    void AddTitanLance(Ship& shooter, GameObject& target, const BeamShot& shot);
    void AddHook(Ship& shooter, GameObject& target, const BeamShot& shot);
    /// Only shows the beam: the caller does the mining.
    void AddMiningLaser(Ship& ship, double targetX, double targetY, double shiftX);
    void AddRocket(Ship& shooter, GameObject& target, const RocketShot& shot);
    void AddDefenceParticle(Ship& defender, RocketParticle& rocket);
    /// `speed` is per 1/60 s.
    void AddMine(Ship& layer, double damage, double speed, double direction);
    void AddSesmicChargeParticle(Ship& shooter, GameObject& target, double speed, double shiftX, double shiftY = 0);

    // Explosions stay where their source was.
    void AddExplosion(const GameObject& source, double delay = 0);
    void AddAsteroidExplosion(const GameObject& source, double direction, double delay);
    void AddTorpedoExplosionEffect(const GameObject& source, double size);
    void AddExplosionWaveEffect(const GameObject& source, double size);
    /// Null when the quality setting drops the call. The caller sets `speedX` and `speedY`, per frame.
    GameObject* AddSimpleSmokeToPos(double x, double y);

    // Debris.
    /// Both return the last piece, or null when the quality setting drops the call.
    ShipPartParticle* AddTempShipPart(const GameObject& source, int count = 1, double lifetime = 2);
    GameObject* AddShipPartBio(const GameObject& source, int count = 1, double lifetime = 2);
    /// Hull chips or flesh, whichever the ship is made of.
    void AddHullDebris(const Ship& ship, int count);
    void AddTempShipBigPart(const GameObject& source, int count = 1);
    void AddTempAnglerBigPart(const GameObject& source, int count = 1);
    GameObject* AddAsteroidPart(double x, double y, double lifetime, double spread = 20, std::uint32_t color = 0);
    /// Fades away after ten seconds.
    void AddBigShipWreck(const WreckField& field);
    /// Stays until it has been out of sight for a minute.
    void AddShipwreck(double x, double y);

    // Smoke, sparks, flashes and trails.
    void AddImpact(double x, double y, std::uint32_t color, double alpha = 1, double scale = 0.3, double lifetime = 1);
    void AddShipShieldDamagePart(Ship& ship, double angle);
    void AddChaff(const GameObject& source);
    void AddChaffToCoords(double x, double y, double spread = 50);
    void AddShieldRestore(GameObject& source);
    /// Afterburner trails from two engines, `dx` to either side and `dy` astern.
    void AddShipEngineSmoke(const Ship& ship, double dx, double dy);
    /// A fuel-scoop spark that flies from the star to the ship.
    void AddSpark(std::uint32_t color, GameObject& ship, const GameObject& star);
    void AddSmoke(const GameObject& source);
    void AddSmokeToPosWithParams(double x, double y, double alpha = 1, double scale = 0.3, double lifetime = 0.3);
    /// The caller may set the cloud's `speedX` and `speedY`, per update.
    GameObject* AddColorSmoke(double x, double y, double lifetime, std::uint32_t color, double scale,
                              double maxAlpha = 1);
    void AddBlueSmoke(const GameObject& source, double angle, double lifetime = 0.3);
    void AddWhiteSmokeTrace(const GameObject& source, double angle, double lifetime = 0.3);
    void AddRailgunTail(double x, double y, double angle, double width);
    void AddLightingParticle(double x, double y, double angle, double scale);

    // Warps, gates and stars.
    void AddWarpEffect(const GameObject& source);
    /// A smoke emitter for the caller to move. It is not pooled, so a `Ref` may keep it.
    GameObject* AddShipLocalWarp(const GameObject& source, double duration = 2);
    void AddSpaceStationWarpPrepare(const GameObject* station);
    void AddGateParticle(const GameObject& gate, double x, double y);
    void AddNeutronPart(double speed, double angle, double x, double y, bool bright);
    void AddStarTailPart(double angle, double x, double y, bool bright, double baseScale, std::uint32_t color);
    /// The disk counts itself off the black hole's `blackHoleDiskParts` when it is destroyed.
    void AddBlackHoleDisk(PlanetNew& blackHole, const DiskLook& look);

private:
    /// Lets every other call through while the effect quality is low.
    struct HalfGate {
        bool dropped;

        bool Passes(Quality fullRateFrom);
    };

    template <class Particle>
    Particle* Show(const Ref<Particle>& particle) {
        AddObject(particle);
        return particle;
    }
    void SystemChanged();
    void AddTrace(engine::Point position, double angle, double lifetime, std::uint32_t color, double alpha);
    void AddChaffSpark(engine::Point centre, double spread, engine::Point drift);
    void AddWreck(const WreckField& field, double fadeTime);

    HalfGate chafHalfUsed{true};
    HalfGate sparkHalfUsed{true};
    HalfGate smokeHalfUsed{false};
    HalfGate smokeSimpleHalfUsed{false};
    int TempShipBigPart = 0;
    int TempAnglerBigPart = 0;
    int prevFlare = 0;
    Subscriptions subscriptions;
};

/// The running world's effects manager.
ParticalsManager& Particles();
