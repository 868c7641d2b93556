// A ship's construction, the order of its frame, and the orders that others give it.
#include "world/ships/Ship.h"

#include <algorithm>

#include "rules/flight/Refusals.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/ModuleRows.h"
#include "rules/save/CargoData.h"
#include "rules/save/ShipData.h"
#include "rules/ships/Loadout.h"
#include "rules/ships/ShipLevel.h"
#include "world/particles/CargoBox.h"
#include "world/particles/ParticalsManager.h"
#include "world/ships/Flight.h"

namespace {

// Radians per second: a model with mnvr 5 turns at up to 0.3 + 0.18 * 5 = 1.2.
constexpr double kTurnRateBase = 0.3;
constexpr double kTurnRatePerManoeuvrability = 0.18;

constexpr double kFastestCollectingSpeed = 5;
constexpr double kNearestDroneTrip = 2;  // System units.
constexpr int kTripsPerDrone = 20;

}  // namespace

Ship::Ship(const ShipType* model, bool frontEngines)
    : BaseShip(model),
      rotationInertMax(kTurnRateBase + kTurnRatePerManoeuvrability * model->mnvr),
      behaivor(NPCType::Player),
      Level(ShipLevel::Level1),
      lastShootTime(ShipsManager::currentTime),
      alienSwarmCrawl(unseededRandom() * kTwoPi) {
    // A texture pack has no front flames that would fit its hulls.
    DrawShip(frontEngines && !Game::save_settings->_mods.isTexturesOn);
}

// Runs the frame in a fixed order: heat death, engine limits, the once-a-second systems, movement,
// and last the pilot. As controls and autopilot come after Fly, what they set is flown from the
// next frame on.
void Ship::Update(double dt) {
    if (!info) return;
    if (Freeze) {
        // Passes a full second instead of dt, which at engineIncreaseSpeed is enough to put the
        // flames out at once.
        FadeRearFlames(1, false, false);
        Grow(dt);
        return;
    }
    if (info->Temperature > kOverheatTemperature && info->Hull() <= 0) {
        info->SetHull(0);
        killMe = true;
    }

    Crawl(dt);
    HoldAfterburner();
    LimitSpeed();
    CutUnpoweredEngines();
    BurnAfterburner(dt);
    EmitSmoke(dt);
    if (type->useLocalWarp || info->localJumpInstalled) CheckLocalWarp(dt);
    if (UpdateFrameSkip.Passes(dt)) TickSystems();
    FadeRearFlames(dt, LeftEngineOn, RightEngineOn);

    // Measured before the ship moves. Without a living target the distance stays 0, so 0 does not
    // mean arrival.
    Approach approach;
    if (::IsAlive(targetObject)) {
        approach.distance = Distance(*this, *targetObject);
        if (auto* box = targetObject.as<CargoBox>(); box && AFKTime <= 0) ReachForCargo(*box, approach.distance);
    }

    Fly(dt);
    if (IsManual()) {
        FollowControls();
    } else {
        RunAutopilot(approach, dt);
    }
}

bool Ship::IsPlayer() const {
    return this == ShipsManager::player_ship.get();
}

bool Ship::IsManual() const {
    return behaivor == NPCType::Player;
}

// The first test is needed: with neither a target nor a player ship, two null pointers would
// compare equal.
bool Ship::TargetsPlayer() const {
    return targetObject && targetObject.get() == ShipsManager::player_ship.get();
}

int Ship::FreeCargoSpace() const {
    return info->fullCargo() - info->cargo->cargoTotal();
}

// Goes by the range of the player's scanner, not of this ship's.
bool Ship::WithinPhaseScan() const {
    const Ship* player = ShipsManager::player_ship;
    return player && player->info && player->info->scannerPhaseDist > Distance(*player, *this);
}

void Ship::Say(const char* key, int showTimeSec, std::string speaker, std::string options) const {
    bus.emit(Events::SHOW_DIALOG,
             std::vector{DialogText{text(key), charType, showTimeSec, std::move(speaker), std::move(options)}});
}

void Ship::Attack(GameObject* target) {
    targetObject = target;
    AttackMode = true;
}

void Ship::StandDown(GameObject* target) {
    targetObject = target;
    AttackMode = false;
}

bool Ship::IsLockedBy(const Ship& attacker) const {
    return std::ranges::any_of(info->MASS_LOCK, [&](const Ship* entry) { return entry == &attacker; });
}

void Ship::LockBy(Ship& attacker) {
    if (!IsLockedBy(attacker)) info->MASS_LOCK.emplace_back(&attacker);
}

// The setting is tested first because Engage changes role and target.
bool Ship::AnswerAttack(GameObject& enemy) {
    return Settings().gameplay_autoAttackAnswer && Engage(enemy);
}

bool Ship::Engage(GameObject& enemy) {
    // Arming a group tells the HUD, which expects to find the ship in attack mode.
    AttackMode = true;
    // Keeps a group that is already armed, and otherwise tries to switch to one. On failure role
    // and target are left as they were.
    AttackMode = modules->AttackModeWeaponGroup != 0 || modules->SwitchWeaponsGroup();
    if (!AttackMode) return false;
    // Ends IsManual, so that Update hands the ship to RunAutopilot.
    behaivor = NPCType::Trader;
    targetObject = &enemy;
    PointArrowAt(enemy);
    return true;
}

void Ship::TakeFormationSlot(int index) {
    AllyID = index;
    // The size is the row and the sign the side: indexes 0, 1, 2, 3 give 1, -1, 2, -2.
    AllyIDside = (index / 2 + 1) * (index % 2 == 0 ? 1 : -1);
}

// Fighters already out are ordered to attack. New ones are launched just when none are out and the
// hangar holds at least one.
void Ship::SendFighters() {
    const Module* hangar = modules->First(ModuleSubType::FighterHangar);
    if (!hangar) return;
    for (Ship* fighter : SlaveShips) fighter->slaveShipMode = ShipSlaveAction::Attack;
    if (!SlaveShips.empty() || hangar->totalAmmo < 1) return;

    const bool isSwarm = type == ShipType::ANGLER_MOTHER;
    PlaySoundAt(*this, isSwarm ? SoundLite::GetRandomSound(Sounds().swarmAttackArray) : EffectsSound::cargoDrop);
    bus.emit(Events::MAKE_FIGHTERS, Ref(this));
    info->RecalcAmmo();
}

void Ship::ReturnFightersToMasterShip() {
    for (Ship* fighter : SlaveShips) fighter->slaveShipMode = ShipSlaveAction::Return;
}

// Above the speed limit nothing happens, not even the arrow. A manual request for a box within
// kNearestDroneTrip gets the arrow and no drone, while an automatic one may send a drone at any
// distance.
void Ship::SendToCollectCargo(CargoBox* box, bool automatic) {
    if (speed > kFastestCollectingSpeed || !::IsAlive(box)) return;
    if (IsAlive() && (automatic || UnitsBetween(*this, *box) > kNearestDroneTrip)) {
        if (const auto refusal = CollectRefusal(FreeCargoSpace(), box->_isMaterial)) {
            if (!automatic) ShowWarning(text(*refusal), "noFreeSpace");
            return;
        }
        Module* controller = modules->First(ModuleSubType::CargoDroneController);
        if (controller && SendDrone(*box, *controller, automatic)) return;
    }
    if (!automatic) PointArrowAt(*box);
}

/// Returns whether the drones see to the box, now or once one is back.
bool Ship::SendDrone(CargoBox& box, Module& controller, bool automatic) {
    // One drone per box: a repeated request counts as handled.
    if (box._droneSended) return true;
    const int dronesAboard = info->cargo->GetCargoTypeCount(GoodsType::Drone);
    if (const auto refusal = DroneRefusal(dronesAboard, controller.ammo)) {
        // False, which leads to the arrow on a manual request, needs no drone aboard and none out.
        // With fullAmmo 3 and an empty hold, ammo 2 means that one is out and gives true; ammo 3
        // gives false.
        if (!automatic) ShowWarning(text(*refusal), "noFreeSpace");
        // Without a drone aboard, one still out sees to the box once it is back.
        return dronesAboard > 0 || controller.ammo < controller.Type()->fullAmmo;
    }
    // Takes up one of the controller's places as well as the drone from the hold; DroneRefusal has
    // checked both.
    --controller.ammo;
    info->cargo->AddCargo(GoodsType::Drone, -1);
    // The counter is raised before the test, so the 21st launch is the worn-out one, and the count
    // then starts again from 0.
    const bool wornOut = ++droneSendCount > kTripsPerDrone;
    if (wornOut) droneSendCount = 0;
    Particles().AddCargoDrone(*this, box, controller.Type()->bulletSpeed, wornOut);
    return true;
}

Ref<ShipData> Ship::Save() const {
    auto record = makeRef<ShipData>();
    record->Type = type->_typeName;
    record->Station.clear();
    record->Modules = modules->ModulesBlocks;
    record->color = ColorWord();
    return record;
}

void Ship::FitForLevel() {
    // Must come first, so that the maxima read below are those of the new fitting.
    ApplyShipModulesByLevel(*info, Level);
    info->SetFuel(info->FuelMax());
    info->SetShield(info->ShieldMax);
    info->SetHull(info->HullMax);
}
