// A ship in flight, the player's or an NPC's. ShipsManager creates and owns every one of them.
//
// Positions are pixels of the system layer, velocities are pixels per 1/60 s, angles are radians, and moments are
// seconds of ShipsManager::currentTime. The implementation has one source file per concern, named in the sections of
// the private part below.
#pragma once

#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "world/ships/BaseShip.h"
#include "world/ships/Interval.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

class CargoBox;
struct CharacterType;
struct DamageType;
struct Hit;
class Module;
struct NPCType;
class ShipData;
struct ShipLevel;
enum class ShipSlaveAction;

class Ship final : public BaseShip {
public:
    /// Display scale of every ship, and so the factor from sprite pixels to world size.
    static constexpr double shipBaseScale = 0.23;
    /// The sprite's nose points up at rotation 0.
    static constexpr double rotationBase = -std::numbers::pi / 2;
    static constexpr double enginesBoostMax = 3.5;
    /// Above this the hull burns away.
    static constexpr double kOverheatTemperature = 100;

    /// `frontEngines` asks for the braking flames, which only the player's ship shows.
    explicit Ship(const ShipType* model, bool frontEngines = false);

    void Update(double dt) override;
    /// With no hull left this is the ship's death: it explodes, spills its loot and pays its bounty.
    void Destroy() override;
    void ComingIntoView() override;

    /// `object` as a ship, or null when it is none or something else.
    static Ship* From(GameObject* object) { return dynamic_cast<Ship*>(object); }
    Ship* TargetShip() const { return From(targetObject.get()); }
    bool IsPlayer() const;
    /// The role is Player: no autopilot is flying.
    bool IsManual() const;
    bool TargetsPlayer() const;
    /// Close enough to the camera to take notice of the player.
    bool NearCamera() const { return distanceFromCam > -5; }
    /// The direction of the nose.
    double Heading() const { return rotation() + rotationBase; }

    // Paint. A model without a paint layer ignores every change.
    void SetColor(std::uint32_t color);
    void SetColor(std::uint32_t color, double opacity);
    void CopyPaint(const Ship& other);
    /// The paint at half its saturation, for debris.
    std::uint32_t _colorReduced() const;
    /// The paint as a save stores it: RGB below a byte of opacity.
    std::uint32_t ColorWord() const;
    void SetColorWord(std::uint32_t word);
    /// Opacity of the brighter rear flame.
    double FlameLevel() const;

    // Flight.
    void SetEngines(bool left, bool right);
    bool BothEnginesOn() const { return LeftEngineOn && RightEngineOn; }
    bool AnyEngineOn() const { return LeftEngineOn || RightEngineOn; }
    void SetVelocity(double magnitude, double direction);
    /// Shrinks the ship to nothing, to grow back as it does out of a warp.
    void GrowFromWarp();
    /// Takes `fraction` off the velocity.
    void SlowShip(double fraction);
    /// How much further the ship turns before its spin is cancelled.
    double TurnLead() const;
    /// Fires the afterburner or, with a shadow module, starts a local jump.
    void EnginesBoost();
    /// Starts a local jump, free of charge.
    void LocalWarp();

    // Targets and orders.
    void Attack(GameObject* target);
    /// Leaves attack mode and makes for `target`, which may be null.
    void StandDown(GameObject* target);
    /// Enters `attacker` in this ship's mass-lock list unless it is there already.
    void LockBy(Ship& attacker);
    bool IsLockedBy(const Ship& attacker) const;
    /// Arms a weapon group of the player's ship and sends the autopilot at `enemy`. False when it has no weapons.
    bool Engage(GameObject& enemy);
    /// The same, if the player has chosen to answer attacks automatically.
    bool AnswerAttack(GameObject& enemy);
    /// Takes the `index`th place of the formation around the player: right, left, further right, and so on.
    void TakeFormationSlot(int index);
    /// A fighter or an escort does not outlive its master. Returns whether this ship has just blown itself up.
    bool DieIfOrphaned();
    void SearchFreeCargoBox();
    void SendFighters();
    void ReturnFightersToMasterShip();
    /// Sends a drone for `box`, or else points the HUD arrow at it. An `automatic` request is silent.
    void SendToCollectCargo(CargoBox* box, bool automatic = false);

    // Damage and cargo.
    void AddDamage(double amount, const DamageType* kind, GameObject* source, double heat = 0);
    bool ShieldCellRunning() const { return ShieldCellActivatedTime > 0; }
    /// Spends a charge of the ship's shield cell bank and has the shield regain, each second of the bank's duration,
    /// what it gives. Whoever starts it, pilot or ship, has checked that it may; without a charge nothing happens.
    void StartShieldCell();
    void SelfDestruct(double damage);
    /// Free units in the hold; negative when it is overfull.
    int FreeCargoSpace() const;
    void DropAllCargo();
    void DropCargo(const std::string& goodsKey, int count);

    /// Fits the ship for its pilot's `Level`, and fills tank, shield and hull.
    void FitForLevel();
    /// A record that shares this ship's modules.
    Ref<ShipData> Save() const;

    Ref<engine::Image> _img;
    Ref<engine::Image> _img_color;  ///< The paint layer; empty on a model that has none.
    double shipHalfWidth = 0;
    double shipHalfHeight = 0;
    int shipRadius = 1;
    double rareEnginesShift = 0;  ///< Distance of the afterburner trails from the ship's axis.

    bool LeftEngineOn = false;  ///< One engine alone turns the ship, both thrust, none brakes.
    bool RightEngineOn = false;
    double rotationInert = 0;  ///< Radians per second.
    double rotationInertMax;
    double SpeedAngle = 0;
    double prev_speed = 0;
    bool forcePush = false;  ///< A compact star is pulling at the ship.
    bool Freeze = false;     ///< Held still: no flight, no systems, no decisions.
    bool WarpOutScale = false;
    double enginesBoost = 1;  ///< 1 while the afterburner is off; decays from enginesBoostMax.
    double AFKTime = 0;       ///< Seconds left to idle. The player's controls are ignored meanwhile.

    WeakRef<GameObject> targetObject;  ///< Weak, so that a pooled box or marker is let go when it is reused.
    int XDest = 0;                     ///< Where the ship would come to rest, refreshed once a second.
    int YDest = 0;
    double distanceEndPoint = 0;
    double angleEndPoint = 0;
    double autoPilotAccuracy = 0.6;  ///< Degrees.
    int AllyID = 0;
    int AllyIDside = 0;

    /// The role. On the player's ship, Player means manual control and Trader means autopilot.
    const NPCType* behaivor;
    const ShipLevel* Level;
    const CharacterType* charType = nullptr;
    bool AttackMode = false;
    double lastShootTime;
    double delayBeforeAttack = 0;
    std::vector<Ref<Ship>> potentionalTargets;  ///< The attackers close enough to fire at.
    bool validShipTarget = false;
    bool silentMode = false;
    bool bountyForPlayer = false;  ///< The player's side has hit the hull, so its death pays the player.

    Ref<Ship> MasterShip;        ///< The carrier of a fighter or the leader of an escort.
    bool hasMasterShip = false;  ///< Stays set when the master, or this ship, is gone.
    std::vector<Ref<Ship>> SlaveShips;
    std::optional<ShipSlaveAction> slaveShipMode;
    bool isCaravan = false;
    WeakRef<GameObject> CaravanAttackedBy;

    bool wantTargetCargo = false;
    bool donePlayerCargoScan = false;
    double scannerPlayerTime = 0;
    bool scanCargoAnyWay = false;  ///< A pirate scans the player whatever their ships cost.
    bool wasFirstAttackedMessage = false;
    std::string cargoScanned;  ///< What the player's cargo scan found; empty until it is done.
    bool pirateScanned = false;

    bool MissileDefenceActivated = false;
    double ChaffActivatedTime = -1;  ///< Above 0 while chaff is out.
    double ChaffLastEffectTime = -1;
    bool HeatsinkActivated = false;
    int HeatsinkTimeDone = 0;
    double ShieldCellActivatedTime = -1;  ///< Above 0 while a cell recharges the shield.
    double ShieldCellLastEffectTime = -1;
    double ShieldRegPerSec = 0;
    double ShieldCellDurationTime = 0;
    bool RepairProcessActivated = false;
    int RepairId = -1;        ///< Slot of the module under repair.
    int RepairModuleId = -1;  ///< Slot of the repair module.

private:
    /// What one frame's steering measured towards the target, in pixels.
    struct Approach {
        double distance = 0;
        double aim = 0;       ///< To the point that the ship steers for.
        double stopping = 0;  ///< What it takes to brake to rest.
        double Slack() const { return aim - stopping; }
    };

    // ShipDrawing.cpp
    void DrawShip(bool frontEngines);
    void DrawFrontFlames(const Ref<engine::Texture>& texture, double pictureScale);
    void FadeRearFlames(double dt, bool leftLit, bool rightLit);
    void ShowBraking(double dt);
    void Crawl(double dt);
    void EmitSmoke(double dt);

    // ShipFlight.cpp
    double PipFactor() const;
    double TurnStep(double dt) const;
    void Grow(double dt);
    void LimitSpeed();
    void CutUnpoweredEngines();
    void Fly(double dt);
    double RunEngines(double dt);
    double Thrust() const;
    double BrakingRate(bool withFrontFlames) const;
    double StoppingDistance(double rate) const;
    void PredictEndPoint();
    void FollowControls();
    void SteerByStick();
    /// Degrees by which the nose will overshoot `bearing`, clockwise, once the spin is cancelled.
    double HeadingError(double bearing) const;
    void TurnAgainst(double error);

    // ShipAfterburner.cpp
    bool TooFastToBoost() const;
    void HoldAfterburner();
    void BurnAfterburner(double dt);
    void CheckLocalWarp(double dt);

    // ShipAutopilot.cpp
    void ReachForCargo(CargoBox& box, double distance);
    void TakeCargo(CargoBox& box, int amount);
    void RunAutopilot(Approach& approach, double dt);
    void Steer(GameObject& target, Approach& approach, double dt);
    void Cruise(double error, double dt);
    void ChooseArrivalTerms(GameObject& target, bool inFormation);
    void SteerToAttack(const Approach& approach, double error, double dt);
    void TurnToAttack(const Approach& approach, double error, double dt);
    void Arrive(GameObject& target);

    // ShipSystems.cpp
    void TickSystems();
    void RollThrusterFailure();
    void PruneMassLock();
    void DistributePower();
    void RechargeShield();
    void ExchangeHeat();
    void VentHeatsink();
    bool RepairStep();
    void ListTargetsInReach();
    void BalancePips();
    void EmulateEngineButtons();

    // ShipDecisions.cpp
    void Decide(const Approach& approach);
    void CommandFighters();
    void FollowMaster(const Approach& approach);
    void PickTargetForMaster();

    // ShipPirate.cpp
    /// False when the pirate has backed off and decides nothing further this second.
    bool ActAsPirate(double distance);
    bool ScanPlayerCargo(Ship& player);
    void PressDemand(Ship& prey, double distance);

    // ShipPolice.cpp
    void ActAsPolice(double distance);
    void Patrol(Ship& player);
    bool ScanForContraband(const Ship& player);
    void ChargePlayer(Ship& player, bool contrabandFound);
    void Inspect(Ship& player);

    // ShipDamage.cpp
    void NoteAttacker(Ship& attacker);
    void Flinch();
    void TargetWeakestAttacker();
    void FireShieldCell();
    void AlertCaravan(Ship& attacker);
    void HitShield(double damage, const DamageType* kind, double heat);
    void HitHull(double damage, const DamageType* kind, double heat);
    void Suffer(const Hit& hit);
    void WearModule(int slot, double share);
    void RewardKillingBlow(const DamageType* kind);
    void FightBack(Ship& attacker, bool playerSide);
    bool WouldFight(const Ship& attacker) const;

    // ShipDestruction.cpp
    void Explode();
    void RewardKill() const;
    void LeaveMaster();
    void DropLoot();

    // Ship.cpp
    bool SendDrone(CargoBox& box, Module& controller, bool automatic);
    void Say(const char* key, int showTimeSec, std::string speaker = {}, std::string options = {}) const;
    bool WithinPhaseScan() const;

    // How long a line that the pilot says stays on the board.
    static constexpr int kRemarkSeconds = 2;
    static constexpr int kUntilClosed = -1;

    static constexpr double engineIncreaseSpeed = 2;  ///< Flame opacity per second.
    static constexpr double kDogfightRange = 500;     ///< Pixels. Patience runs out only this close to the target.

    Ref<engine::Image> ship_img_engineLeft;
    Ref<engine::Image> ship_img_engineRight;
    Ref<engine::Image> ship_img_engineFrontLeft;  ///< Both front flames are there, or neither.
    Ref<engine::Image> ship_img_engineFrontRight;
    double alienSwarmCrawl;

    double brakeFactor = 0;          ///< This frame's.
    bool frontEnginesBreak = false;  ///< The last braking was done with the front flames.
    double enginesBoostAmpl = 1;
    double smokeTime = 0;  ///< Milliseconds since the last afterburner puff.
    double shipLocalWarpTimer = 0;
    Ref<GameObject> shipLocalWarpEffectIn;
    Ref<GameObject> shipLocalWarpEffectOut;

    int distanceToFly = 120;               ///< Arrival distance for the current target.
    double autoPilotAccuracySelected = 1;  ///< Heading tolerance for it, in degrees.
    bool rotateBeforeAttack = false;       ///< In the turning phase of attack or stick steering.
    double boostTimeBeforeUse = 0;
    bool leftRotateEmu = false;
    bool rightRotateEmu = false;

    double damageAccepted = 0;  ///< Since the last defensive reflex.
    bool NPC_Missile_Defence_checked = false;
    int droneSendCount = 0;

    Interval UpdateFrameSkip{1};
    Interval NPCUpdateFrameSkip{1};
    Interval EffectsUpdateFrameSkip{0.2};
    Interval EffectsUpdateFrameDoubleSkip{0.4};
};
