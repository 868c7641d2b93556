// What a ship's systems do once a second: power, shields, heat, repairs, and keeping track of its attackers.
#include <algorithm>
#include <cmath>

#include "rules/common/ButtonNames.h"
#include "rules/common/MathE.h"
#include "rules/common/WorldState.h"
#include "rules/input/StickControl.h"
#include "rules/modules/ModuleRows.h"
#include "rules/ships/ModuleWear.h"
#include "rules/ships/Reliability.h"
#include "rules/ships/ShipHeat.h"
#include "rules/ships/SilentRunning.h"
#include "world/particles/ParticalsManager.h"
#include "world/ships/Flight.h"

namespace {

// Goes into AFKTime, during which the engine buttons and the stick leave the engines alone.
constexpr double kFlameOutSeconds = 0.5;
constexpr double kMassLockReach = globalSettings::toFarDistanceForNPC * screen::systemScale;
constexpr double kMultiTargetReach = 20;  // System units.
constexpr int kSteeringLessonsEnd = 4;    // The first step of the story after them.
constexpr double kStickAhead = 0.32;      // Radians to either side of the nose.

// Four pips give the full rate and two give half of it, while an upgrade of 0.1 adds a tenth.
// Capacity is tested before the step, not after it: a store at 9 of 10 that gains 2 ends at 11 and
// then gets nothing more until it is drawn below 10.
void Refill(double& store, double capacity, double rate, int pips, double upgrade) {
    if (store < capacity) store += rate * pips * 0.25 * (1 + upgrade);
}

void SwitchModule(Modules& modules, Module& module, bool on) {
    // Leaving early when nothing changes keeps the sound and the module check from repeating on
    // every repair step.
    if (module.IsOnManual() == on) return;
    module.SetIsOnManual(on);
    Sounds().play_effect(on ? EffectsSound::moduleOn : EffectsSound::moduleOff);
    modules.CheckModules();
}

// Events go out only when the state changes: a press when the hold begins, an action when it ends.
// The caller keeps `held` between calls.
void HoldButton(bool& held, bool hold, const std::string& action) {
    if (held == hold) return;
    held = hold;
    if (hold) {
        SendPress(action);
    } else {
        SendAction(action);
    }
}

}  // namespace

void Ship::TickSystems() {
    if (delayBeforeAttack > 0) delayBeforeAttack -= 1;
    if (IsPlayer()) RollThrusterFailure();

    // A ship at rest has its own position as its destination, whatever the old end point was.
    const double coast = speed > 0 ? distanceEndPoint : 0;
    XDest = toInt(x + coast * std::cos(angleEndPoint));
    YDest = toInt(y + coast * std::sin(angleEndPoint));

    // Runs before ListTargetsInReach, which dereferences every entry without a check.
    PruneMassLock();
    // The order matters: DistributePower clears notEnoughSystemEnergy, RechargeShield may raise it
    // again, and BalancePips reads it at the end of the same tick.
    if (modules->isPowerDistribOn()) {
        DistributePower();
        RechargeShield();
    }
    ExchangeHeat();
    // Two pips are neutral, four give +0.5 and none gives -0.5.
    info->AccelerationBonus = info->PowerPriorityEngines() * 0.25 - 0.5;
    if (HeatsinkActivated) VentHeatsink();
    if (RepairProcessActivated && !RepairStep()) {
        RepairProcessActivated = false;
        // -1 stands for no module, so a finished or failed repair leaves nothing selected.
        RepairId = RepairModuleId = -1;
    }
    if (AttackMode) ListTargetsInReach();

    if (!IsManual() && behaivor != NPCType::Automaton && (!IsPlayer() || Controls().autoEnergy)) {
        BalancePips();
    } else if (IsPlayer() && WorldState::mainStoryID < kSteeringLessonsEnd && Controls().stickControl) {
        EmulateEngineButtons();
    }
}

// Rolls only while an engine is running. A failure cuts both engines and also takes the ship out
// of any automatic flight by making its role Player.
void Ship::RollThrusterFailure() {
    const double integrity = modules->Core(Slot::Thrusters).integrityPercent();
    if (!Reliability::ThrustersMayFail(integrity) || !AnyEngineOn()) return;
    if (!Reliability::Fails(integrity, unseededRandom())) return;
    SetEngines(false, false);
    AFKTime = kFlameOutSeconds;
    behaivor = NPCType::Player;
    ShowWarning(text("ModuleError") + ModuleSubType::Thrusters->Name(), "trustEr");
}

void Ship::PruneMassLock() {
    std::erase_if(info->MASS_LOCK, [this](const Ship* other) {
        // An attacker stays listed only while it lives and still targets this ship, so clearing
        // its targetObject is enough to end the lock.
        return !other || !other->IsAlive() || other->targetObject.get() != this;
    });
    info->MASS_LOCK_len = static_cast<int>(info->MASS_LOCK.size());
    info->MASS_LOCK_maxWeight = 0;
    for (const Ship* other : info->MASS_LOCK) {
        // distanceFromCamRAW is compared with the squared reach, which spares a square root. The
        // heaviest ship in reach counts, not the sum: masses of 100, 400 and 250 give 400.
        if (other->distanceFromCamRAW >= kMassLockReach * kMassLockReach) continue;
        info->MASS_LOCK_maxWeight = std::max(info->MASS_LOCK_maxWeight, other->type->mass);
    }
}

void Ship::DistributePower() {
    Modules& m = *modules;
    const Module& distributor = m.Core(Slot::PowerDistributor);
    const auto& row = distributor.row<PowerDistributor>();
    Refill(m.powerSys, row.powerCapacitySys, row.powerDistSys, m.powerSysPrior, distributor.upgrade.powerDistribSys);
    Refill(m.powerWep, row.powerCapacityWep, row.powerDistWep, m.powerWepPrior, distributor.upgrade.powerDistribWep);
    Refill(m.powerEng, row.powerCapacityEng, row.powerDistEng, m.powerEngPrior, distributor.upgrade.powerDistribEng);
    m.notEnoughSystemEnergy = false;
}

void Ship::RechargeShield() {
    const Module* generator = modules->At(info->ShieldsId());
    if (!generator || !modules->isOnModule(info->ShieldsId()) || silentMode) return;

    // A damaged generator may waste the energy.
    const auto charge = [&](double points) {
        // The energy is taken before the roll, so a failed charge costs as much as a good one.
        modules->powerSys -= points;
        const bool works = Reliability::ShieldChargeWorks(generator->integrityPercent(), unseededRandom());
        if (works) info->SetShield(info->Shield() + points);
        return works;
    };
    const bool broken = info->ShieldIsBroken();
    // The store must hold more than the charge costs, so paying for it cannot take the store below
    // zero.
    if (!broken && modules->powerSys > info->ShieldReg && info->Shield() < info->ShieldMax) {
        charge(info->ShieldReg);
    } else if (broken && modules->powerSys > info->ShieldRegBroken) {
        if (charge(info->ShieldRegBroken) && IsPlayer()) Sounds().play_effect(EffectsSound::shieldsCharge);
        // A broken shield gathers points over several ticks and counts as broken until it passes
        // this threshold. Until then it charges at ShieldRegBroken.
        if (Reliability::ShieldStandsAgain(info->Shield(), info->ShieldMax)) info->SetShieldIsBroken(false);
    } else if (modules->powerSys < info->ShieldRegBroken) {
        // An intact shield gets here too, even a full one, when the store is below the cost of a
        // broken shield's charge.
        modules->notEnoughSystemEnergy = true;
    }
}

void Ship::ExchangeHeat() {
    double& temperature = info->Temperature;
    // In silent mode heat only builds up, because the return skips the cooling.
    if (silentMode) {
        temperature += SilentRunning::HeatPerTick();
        ShowWarning(text("SilentModeActive"), "silent");
        return;
    }
    temperature = ShipHeat::AfterCooling(temperature, info->TemperatureBase, type->TemperatureDecrease,
                                         info->OverheatCoolingBoost, info->TemperatureIncrease);
}

void Ship::VentHeatsink() {
    double& temperature = info->Temperature;
    temperature = ShipHeat::AfterVenting(temperature);
    ++HeatsinkTimeDone;
    if (temperature >= 10 && temperature < 15) PlaySoundAt(*this, EffectsSound::IceCrack);
    // Venting goes on until the temperature falls below zero or the time runs out, whichever comes
    // first. The temperature is then raised back to zero if it went under.
    if (temperature >= 0 && HeatsinkTimeDone <= ShipHeat::VentingSeconds()) return;

    temperature = std::max(temperature, 0.0);
    HeatsinkTimeDone = 0;
    HeatsinkActivated = false;
    PlaySoundAt(*this, EffectsSound::cargoSound);
    Particles().AddChaff(*this);
}

/// One second of repair. Returns whether there is more to do.
bool Ship::RepairStep() {
    Module* repairer = modules->At(RepairModuleId);
    Module* damaged = modules->At(RepairId);
    if (!repairer || !repairer->as<RepairModule>() || !modules->isOnModule(RepairModuleId)) return false;
    if (!damaged || damaged->integrityPercent() >= 1 || repairer->totalAmmo <= 0) return false;

    // The module is off while it is being repaired, except for the power plant, which keeps
    // running.
    if (!damaged->Is(ModuleSubType::PowerPlant)) SwitchModule(*modules, *damaged, false);
    const int material = ModuleWear::RepairMaterialSpent(repairer->totalAmmo);
    repairer->totalAmmo -= material;
    damaged->integrity = ModuleWear::AfterRepair(damaged->integrity, damaged->integrityMax, material,
                                                 repairer->row<RepairModule>().repairPerOneMaterial);
    const bool whole = damaged->integrity >= damaged->integrityMax;

    bus.emit(Events::MODULE_REPAIRED, int{RepairId});
    Sounds().playOrContinue_effect(EffectsSound::repairModule);
    // The step that completes the repair switches the module on and returns false, so the caller
    // clears the repair in the same tick.
    if (whole) SwitchModule(*modules, *damaged, true);
    return !whole;
}

void Ship::ListTargetsInReach() {
    potentionalTargets.clear();
    for (const Ref<Ship>& other : info->MASS_LOCK) {
        // The radius is taken off before the conversion, so reach is measured to the edge of the
        // other ship and a large one counts from farther away.
        if (ToSystemUnits(Distance(*this, *other) - other->shipRadius) < kMultiTargetReach) {
            potentionalTargets.push_back(other);
        }
    }
}

/// Moves pips to where energy ran short, and to the engines when none did.
void Ship::BalancePips() {
    // Reading a flag also clears it, so one shortage moves pips once. Weapons get two steps and
    // systems one, with systems served last when both ran short.
    const bool weaponsShort = std::exchange(modules->notEnoughWeaponsEnergy, false);
    const bool systemsShort = std::exchange(modules->notEnoughSystemEnergy, false);
    if (weaponsShort) {
        info->addPowerPriorityWeapons();
        info->addPowerPriorityWeapons();
    }
    if (systemsShort) info->addPowerPrioritySystem();
    if (!weaponsShort && !systemsShort) info->addPowerPriorityEngines();
}

/// The first lessons wait for the engine buttons, so the stick reports the buttons that would steer as it does.
void Ship::EmulateEngineButtons() {
    const auto holdLeft = [this](bool hold) { HoldButton(leftRotateEmu, hold, ButtonNames::BUTTON_ENGINE_LEFT); };
    const auto holdRight = [this](bool hold) { HoldButton(rightRotateEmu, hold, ButtonNames::BUTTON_ENGINE_RIGHT); };

    const bool deflected = StickControl::R > 0;
    const double error = MathE::TwoAnglesSign(StickControl::Angle, Heading());
    // A centred stick lets go of both buttons. An error of 0.2 radians lies within 0.32 of the
    // nose and holds both, which means straight ahead.
    if (!deflected || std::abs(error) < kStickAhead) {
        holdLeft(deflected);
        holdRight(deflected);
    } else if (error > 0) {
        // At most one button changes per tick. When the stick swings over from the right, the
        // first tick presses left and the next one releases right, so both are held in between.
        leftRotateEmu ? holdRight(false) : holdLeft(true);
    } else {
        rightRotateEmu ? holdLeft(false) : holdRight(true);
    }
}
