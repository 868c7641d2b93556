// Every hit on a ship: what it costs in shield, hull and modules, and how the pilot reacts.
#include <algorithm>

#include "rules/career/Karma.h"
#include "rules/common/Rndm.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/modules/ModuleRows.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"
#include "rules/ships/DamageTable.h"
#include "rules/ships/DamageType.h"
#include "rules/ships/PhaseScan.h"
#include "world/particles/DestPoint.h"
#include "world/ships/Flight.h"
#include "world/stations/StationsManager.h"

namespace {

constexpr double kFlinchShare = 1.0 / 8;  // Of hull and shield together.
constexpr double kRetargetReach = 25;     // System units.
constexpr double kHottestForShieldCell = 90;

/// The player's own hits and those of his fighters, but not of his wingmen.
bool IsPlayerSide(const Ship* attacker) {
    return attacker && (attacker->IsPlayer() || (attacker->MasterShip && attacker->MasterShip->IsPlayer()));
}

const char* ProtestOf(const NPCType* role) {
    if (IsOneOf(role, NPCType::Trader, NPCType::TraderNoWeapons)) return "TraderAngry";
    return role == NPCType::LawForces ? "LawForcesMessageToPlayer" : "PirateAngry";
}

}  // namespace

void Ship::AddDamage(double amount, const DamageType* kind, GameObject* source, double heat) {
    Freeze = false;
    double damage = BlowDamage(amount, globalSettings::damageActive);
    // Summed before the attacker and shield factors apply, so Flinch judges the blow and not what
    // got through.
    damageAccepted += damage;
    if (!IsAlive()) return;

    Ship* attacker = From(source);
    const bool playerSide = IsPlayerSide(attacker);
    // Neither WouldFight nor FightBack has a case for miners. The role must change before they are
    // asked, or a miner would not react at all.
    if (behaivor == NPCType::Miner) behaivor = unseededRandom() > 0.4 ? NPCType::TraderNoWeapons : NPCType::Trader;
    if (attacker && attacker != this) NoteAttacker(*attacker);
    if (!IsManual()) {
        Flinch();
        FireShieldCell();
    }
    if (playerSide) AlertCaravan(*attacker);

    damage *= AttackerFactor(kind, attacker && attacker->type == ShipType::AUTOMATON);
    // A broken shield does not protect even if it has points left. The bounty mark is set only by
    // hits that land here on the hull, not by those on a working shield.
    if (info->Shield() > 0 && !info->ShieldIsBroken()) {
        HitShield(damage * info->ShieldsPipDmgKoefDecrease, kind, heat);
    } else {
        bountyForPlayer = bountyForPlayer || playerSide;
        HitHull(damage * info->armorStrenght, kind, heat);
    }

    // Only a hull below 0 is lethal; exactly 0 is not. It is put back to 0 once the kill is
    // recognised.
    if (info->Hull() < 0) {
        info->SetHull(0);
        if (playerSide) RewardKillingBlow(kind);
        killMe = true;
    }
    AFKTime = 0;
    const bool unengaged = !targetObject || !AttackMode;
    // Only an attacker who is targeting this very ship is answered, so a stray shot from a fight
    // with someone else starts nothing.
    if (unengaged && !IsPlayer() && attacker && attacker->targetObject.get() == this) FightBack(*attacker, playerSide);
}

void Ship::SelfDestruct(double damage) {
    // With the ship as its own source, NoteAttacker is skipped and the ship does not lock itself.
    AddDamage(damage, DamageType::Explosion, this);
}

void Ship::NoteAttacker(Ship& attacker) {
    // Further hits from an attacker who still holds a lock end here, so the karma for attacking
    // police is not charged for each shot.
    if (IsLockedBy(attacker)) return;
    // Read before the LockBy calls, which would fill the list.
    const bool firstAttacker = info->MASS_LOCK.empty();
    if (attacker.MasterShip) LockBy(*attacker.MasterShip);
    LockBy(attacker);

    if (firstAttacker && IsManual()) AnswerAttack(attacker);
    if (behaivor == NPCType::LawForces && attacker.IsPlayer()) Karma::Credit(Karma::Deed::PoliceAttacked);
}

/// After a heavy beating a pilot throws chaff and looks for an easier opponent.
void Ship::Flinch() {
    // Damage adds up over several hits. With a hull and shield of 400 each, the pilot reacts once
    // the sum exceeds 100, and then the count starts again.
    if (damageAccepted <= (info->HullMax + info->ShieldMax) * kFlinchShare) return;
    damageAccepted = 0;

    const Module* launcher = modules->At(info->ChaffIndex);
    if (ChaffActivatedTime < 1 && launcher && launcher->totalAmmo > 0) {
        info->ActivateExternal(ModuleSubType::ChaffLauncher);
        ChaffActivatedTime = ShipsManager::currentTime;
    }

    // These two types only cry out; the change of target is left to others.
    if (type == ShipType::ANGLER_MOTHER) {
        PlaySoundAt(*this, SoundLite::GetRandomSound(Sounds().swarmPainArray));
    } else if (type == ShipType::AUTOMATON) {
        PlaySoundAt(*this, SoundLite::GetRandomSound(Sounds().alienAutomatonArray));
    } else if (AttackMode && TargetShip() && !IsPlayer()) {
        TargetWeakestAttacker();
    }
}

void Ship::TargetWeakestAttacker() {
    double weakest = std::numeric_limits<double>::infinity();
    for (Ship* other : info->MASS_LOCK) {
        // Dead ships and allies are passed over. If nobody qualifies, the present target stays.
        if (!other->IsAlive() || other->behaivor == NPCType::Ally) continue;
        const double strength = other->info->Hull() + other->info->Shield();
        // On equal strength the earlier entry wins: of 300, 200 and 200, the second is chosen.
        if (strength >= weakest || UnitsBetween(*this, *other) > kRetargetReach) continue;
        weakest = strength;
        targetObject = other;
    }
}

void Ship::FireShieldCell() {
    if (ShieldCellRunning() || info->cellsCount <= 0) return;
    // A cell is fired only for a low shield that still holds: with a maximum of 300, below 100
    // points. A broken one is left alone.
    if (info->ShieldIsBroken() || info->Shield() >= info->ShieldMax / 3) return;
    if (info->Temperature >= kHottestForShieldCell) return;
    StartShieldCell();
}

void Ship::StartShieldCell() {
    const Module* bank = modules->At(info->ShieldCellsIndex);
    // Without a bank nothing is activated, and a failed activation leaves the old values
    // untouched.
    if (!bank || !info->ActivateExternal(ModuleSubType::ShieldCellBank)) return;
    ShieldRegPerSec = bank->row<ShieldCellBank>().shieldPerSec;
    ShieldCellDurationTime = bank->row<ShieldCellBank>().duration;
    ShieldCellActivatedTime = ShipsManager::currentTime;
}

void Ship::AlertCaravan(Ship& attacker) {
    if (isCaravan) {
        CaravanAttackedBy = &attacker;
        // FightBack uses the same flag, so a ship protests once in all. This runs first in
        // AddDamage, so a caravan's remark takes precedence and the guards are called once.
        if (!std::exchange(wasFirstAttackedMessage, true)) {
            Say("TraderAngry", kRemarkSeconds);
            bus.emit(Events::SPAWN_GUARRD_TO_PLAYER);
        }
    }
    // An escort passes the attacker on to its caravan, which may not have been hit itself.
    if (hasMasterShip && MasterShip && MasterShip->isCaravan) MasterShip->CaravanAttackedBy = &attacker;
}

void Ship::HitShield(double damage, const DamageType* kind, double heat) {
    // The order of the tests matters: the first explosion uses up the check even on a ship without
    // turrets, while other damage leaves it open.
    if (kind == DamageType::Explosion && !IsManual() && !std::exchange(NPC_Missile_Defence_checked, true) &&
        info->turretCount > 0) {
        MissileDefenceActivated = true;
    }
    const Hit hit = ShieldHit(kind, damage, heat, modules->Core(Slot::Hull).row<Hull>());
    info->SetShield(info->Shield() - hit.shield);
    info->SetHull(info->Hull() - hit.hull);
    Suffer(hit);

    // What exceeds the shield is lost and not passed to the hull. A shield of 10 that takes 30
    // ends at 0, and the hull loses only hit.hull. At exactly 0 the shield is not marked broken,
    // yet AddDamage sends the next hit to the hull.
    if (info->Shield() >= 0) return;
    info->SetShield(0);
    info->SetShieldIsBroken(true);
    PlaySoundAt(*this, EffectsSound::PowerOff);
}

void Ship::HitHull(double damage, const DamageType* kind, double heat) {
    const Hit hit = HullHit(kind, damage, heat, modules->Core(Slot::Hull).row<Hull>());
    info->SetHull(info->Hull() - hit.hull);
    Suffer(hit);
}

/// What a hit does beside the points: heat, the hook's drag, and the wear on a module that it strikes.
void Ship::Suffer(const Hit& hit) {
    info->Temperature += hit.heat;
    if (hit.drag > 0) SlowShip(hit.drag);
    if (hit.wearOn == Hit::Wear::Core) WearModule(Rndm::integer(Slot::PowerPlant, Slot::Sensors), hit.wear);
    if (hit.wearOn == Hit::Wear::Any) WearModule(Rndm::integer(0, modules->SlotCount()), hit.wear);
}

void Ship::WearModule(int slot, double share) {
    // The hull is a module too, and one below 0 must stay there: that is what marks a lethal hit.
    Module* module = modules->At(slot);
    // Wear that falls on an empty slot is simply lost.
    if (!module || module->integrity < 0 || share <= 0) return;
    // The share is of the maximum, not of what is left: 0.1 of 200 takes 20 points. A module with
    // 15 left stops at 0, so wear alone never gives the hull the lethal mark.
    module->integrity = std::max(module->integrity - module->integrityMax * share, 0.0);
    modules->CheckModules();
}

void Ship::RewardKillingBlow(const DamageType* kind) {
    // Material is added only if this kind of ship yields some and the kill lies within scan range.
    if (const CraftMaterial* data = PhaseScan::Yield(type, behaivor); data && WithinPhaseScan())
        Game::save->_extra.AddMaterial(data, PhaseScan::UnitsPerKill());
    if (behaivor == NPCType::LawForces) Game::CloudAchives->Unlock(Achievement::Lawbreaker);
    bus.emit(Events::DAILY_TASK_EVENT, DailyEvent{DailyTaskType::RareCannonUser, 1, kind->_typeName});
}

bool Ship::WouldFight(const Ship& attacker) const {
    if (behaivor == NPCType::Pirate) return !StationsManager::StationClose;
    // A caravan trader holds back until its hull is below half: with 240 of 500 it fights, with
    // 260 it does not.
    if (behaivor == NPCType::Trader) return !isCaravan || info->Hull() / info->HullMax < 0.5;
    // Even an unarmed trader stands up to a much commoner, and so weaker, ship.
    if (behaivor == NPCType::TraderNoWeapons) return attacker.type->rare - 1 > type->rare;
    return IsOneOf(behaivor, NPCType::LawForces, NPCType::Enemy, NPCType::Fighter);
}

void Ship::FightBack(Ship& attacker, bool playerSide) {
    if (WouldFight(attacker)) {
        Attack(&attacker);
        // The flag is touched only if the player's side attacked, so a fight with others does not
        // use up the remark.
        if (playerSide && !std::exchange(wasFirstAttackedMessage, true)) Say(ProtestOf(behaivor), kRemarkSeconds);
    } else if (behaivor == NPCType::TraderNoWeapons) {
        if (Is<DestPoint>(targetObject)) targetObject.reset();
        // A trader with an empty hold has nothing to give up and stays silent.
        if (info->cargo->cargoTotal() <= 0) return;
        DropAllCargo();
        if (playerSide) Say("NoWeaponsTraderDropCargo", kUntilClosed);
    } else if (IsOneOf(behaivor, NPCType::Angler, NPCType::Automaton)) {
        Attack(&attacker);
        PlaySoundAt(*this, behaivor == NPCType::Angler ? EffectsSound::automaton : EffectsSound::swarm);
        if (attacker.info) attacker.LockBy(*this);
    }
}
