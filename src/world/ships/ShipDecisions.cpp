// What a pilot with a target decides once a second, and how fighters and escorts serve their master.
#include <algorithm>

#include "rules/common/Rndm.h"
#include "rules/ships/DamageTable.h"
#include "world/ships/Flight.h"

namespace {

constexpr double kLeashLength = 50;  // System units from the master.

}  // namespace

// The role's own behaviour runs first because it can change or drop the target that the service to
// a master then works from. DieIfOrphaned has to precede FollowMaster, which uses MasterShip
// without testing it for null.
void Ship::Decide(const Approach& approach) {
    if (!AttackMode || approach.Slack() > kDogfightRange || !TargetShip()) lastShootTime = ShipsManager::currentTime;
    if (!IsPlayer()) CommandFighters();

    if (behaivor == NPCType::Pirate) {
        // False means that the pirate has just backed off from a player close to a station, so the
        // rest of this pass is skipped.
        if (!ActAsPirate(approach.distance)) return;
    } else if (behaivor == NPCType::LawForces) {
        ActAsPolice(approach.distance);
    } else if (IsOneOf(behaivor, NPCType::Trader, NPCType::Enemy)) {
        if (TargetsPlayer() && OutOfChaseRange(approach.distance)) targetObject.reset();
    }

    if (!DieIfOrphaned() && MasterShip) FollowMaster(approach);
}

void Ship::CommandFighters() {
    const Module* hangar = modules->At(info->FighterHangarIndex);
    if (!hangar) return;
    if (AttackMode && TargetShip() && hangar->totalAmmo > 0) SendFighters();
    // Recall waits until the hangar has run empty; while it still has ammo, fighters that are out
    // stay out.
    if (!AttackMode && hangar->totalAmmo <= 0) ReturnFightersToMasterShip();
}

bool Ship::DieIfOrphaned() {
    // With MasterShip null, hasMasterShip tells a ship that has lost its master from one that
    // never had any.
    const bool orphaned = MasterShip ? MasterShip->killMe : hasMasterShip;
    if (orphaned) SelfDestruct(Blows::Orphaned().damage);
    return orphaned;
}

void Ship::FollowMaster(const Approach& approach) {
    Ship* master = MasterShip;
    const auto targetsMaster = [&] { return targetObject.get() == master; };
    // Read before PickTargetForMaster or StandDown can change the target, since docking below
    // needs the earlier answer.
    const bool steeredToMaster = targetsMaster();
    if (master->isCaravan && master->CaravanAttackedBy && steeredToMaster) {
        slaveShipMode = ShipSlaveAction::Attack;
        Attack(master->CaravanAttackedBy);
        return;
    }

    hasMasterShip = true;
    if (slaveShipMode == ShipSlaveAction::Attack) PickTargetForMaster();
    if (!::IsAlive(targetObject)) targetObject.reset();

    const bool strayed = !master->isCaravan && UnitsBetween(*this, *master) > kLeashLength;
    if (strayed || !TargetShip()) {
        StandDown(master);
    } else if (slaveShipMode == ShipSlaveAction::Attack && !targetsMaster() && !master->isCaravan) {
        AttackMode = master->AttackMode;
    }

    if (slaveShipMode != ShipSlaveAction::Return) return;
    // The approach was measured to the target of the frame's steering, which may have been an enemy.
    const bool docked = steeredToMaster && approach.aim < distanceToFly + 1;
    StandDown(master);
    if (docked) {
        PlaySoundAt(*this, EffectsSound::cargoSound);
        killMe = true;
    }
}

/// Fighters take on the enemy's fighters first, and otherwise whatever their master is after.
void Ship::PickTargetForMaster() {
    Ship* master = MasterShip;
    const Ship* target = TargetShip();
    // The draw is not repeated each second: on the next pass the chosen fighter is itself the
    // target, and if it has no fighters of its own, the branch below keeps it because it has a
    // master.
    if (AttackMode && target && target != master && !target->SlaveShips.empty()) {
        targetObject = Rndm::pick(target->SlaveShips);
    } else if (target && target->MasterShip) {
        return;
    } else if (master->isCaravan) {
        if (!::IsAlive(targetObject)) targetObject = master->CaravanAttackedBy;
    } else if (const Ship* quarry = master->TargetShip(); quarry && quarry->MasterShip == master) {
        StandDown(master);
    } else {
        targetObject = master->targetObject;
    }
}
