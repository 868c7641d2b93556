// Flying to `targetObject`: cruising, attack runs, formation, cargo pickup and arrival.
#include <algorithm>
#include <cmath>

#include "rules/common/ButtonNames.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/Save.h"
#include "world/particles/CargoBox.h"
#include "world/particles/DestPoint.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/PlanetSputAst.h"
#include "world/ships/Flight.h"
#include "world/stations/EventPoint.h"
#include "world/stations/Gates.h"
#include "world/stations/StationOrbital.h"

namespace {

constexpr double kPickupRange = 5;  // System units.
constexpr double kPickupPause = 2;  // Seconds.
constexpr double kFormationSpacing = 80;
constexpr int kLandmarkArrivalDistance = 120;
constexpr int kFormationArrivalDistance = 30;
constexpr double kMarkerHoverDistance = 90;

/// A place where ships come to rest.
bool IsBerth(const GameObject* target) {
    return Is<StationBase>(target) || Is<Gates>(target) || Is<PlanetSputAst>(target);
}

/// Coarse frames would overshoot a fine tolerance for ever.
double FrameRateSlack() {
    if (screen::calc_fps < 35) return 3.5;
    return screen::calc_fps < 50 ? 2.5 : 1;
}

// Fractions are cut from both parts first: offsets of 3.9 and 4.7 count as 3 and 4 and give a
// distance of 5.
double WholePixelDistance(double dx, double dy) {
    return std::hypot(std::trunc(dx), std::trunc(dy));
}

}  // namespace

void Ship::ReachForCargo(CargoBox& box, double distance) {
    // The role changes on the first call, even out of range. It leads a ship under manual control
    // into the Trader branch at the end, which gives the player his own role back and drops the
    // target.
    if (IsManual()) behaivor = NPCType::Trader;
    if (ToSystemUnits(distance) >= kPickupRange) return;

    int amount = box._cargoCount;
    // Only the player is limited by free space, and not for materials. With 10 units in the box
    // and room for 4, he takes 4 and the other 6 stay in the box.
    if (IsPlayer() && !box._isMaterial) {
        amount = std::min(amount, FreeCargoSpace());
        if (amount <= 0) ShowWarning(text("NoFreeSpaceToTakeCargo"), "noFreeSpace");
    }
    // When nothing fits, the code below still runs, so the player lets go of a box that he cannot
    // load.
    if (amount > 0) TakeCargo(box, amount);

    if (behaivor == NPCType::Pirate) {
        SearchFreeCargoBox();
    } else if (behaivor == NPCType::Trader) {
        if (IsPlayer()) behaivor = NPCType::Player;
        targetObject.reset();
    }
}

void Ship::TakeCargo(CargoBox& box, int amount) {
    AFKTime = kPickupPause;
    SetEngines(false, false);
    // Materials go into the save and not into the hold, which is why free space does not matter
    // for them.
    if (box._isMaterial) {
        Game::save->_extra.AddMaterialByName(box._cargoType, amount);
    } else {
        info->cargo->AddCargoByName(box._cargoType, amount);
    }
    box._cargoCount -= amount;
    // SearchFreeCargoBox skips a box marked this way, so an emptied one is not chosen again.
    if (box._cargoCount <= 0) box.killMe = true;
    if (!IsPlayer()) return;

    PlaySoundAt(*this, EffectsSound::cargoSound);
    if (box.textureName == ParticalsManager::_name_asteroidCargoBox) {
        if (const auto* goods = GoodsType::getByName(box._cargoType)) {
            bus.emit(Events::GOT_MINING_CARGO, MiningCargoInfo{goods, amount});
        }
    }
    if (!box._isMaterial) SendAction(ButtonNames::BUTTON_COLLECT_CARGO_ + box._cargoType);
    targetObject.reset();
}

void Ship::SearchFreeCargoBox() {
    // This takes the first match in list order, not the nearest box. Without a match the current
    // target stays.
    const auto found = std::ranges::find_if(CargoBox::Boxes, [this](const CargoBox* box) {
        return !box->killMe && !box->_isMaterial && UnitsBetween(*this, *box) <= globalSettings::shipNPCViewDistance;
    });
    if (found != CargoBox::Boxes.end()) targetObject = *found;
    // A full hold clears the target whether it was found just now or set earlier.
    if (info && FreeCargoSpace() <= 0) targetObject.reset();
}

void Ship::RunAutopilot(Approach& approach, double dt) {
    // A lost target ends the flight. The player gets manual control back with the engines off, and
    // nothing below may run, because it dereferences the target.
    if (!::IsAlive(targetObject)) {
        targetObject.reset();
        if (IsPlayer()) {
            behaivor = NPCType::Player;
            SetEngines(false, false);
        }
        PredictEndPoint();
        return;
    }
    Steer(*targetObject, approach, dt);
    // Steer can drop the target on arrival, so it is tested again. Steering runs on each call, but
    // decisions only when the frame skip lets them pass.
    if (targetObject && NPCUpdateFrameSkip.Passes(dt)) Decide(approach);
}

void Ship::Steer(GameObject& target, Approach& approach, double dt) {
    const Ship* targetShip = From(&target);
    const bool inFormation = behaivor->FollowPlayer && TargetsPlayer();
    double asideX = 0;
    double asideY = 0;
    if (inFormation) {
        // The offset lies at right angles to the leader's heading, and the sign of AllyIDside
        // picks the flank. At heading 0, a value of 1 gives (0, -80) and -1 gives (0, 80).
        const double shiftX_ally = kFormationSpacing * AllyIDside;
        asideX = shiftX_ally * std::sin(targetShip->Heading());
        asideY = -shiftX_ally * std::cos(targetShip->Heading());
    }
    const double error = HeadingError(AngleTo(target.x + asideX, target.y + asideY));

    approach.stopping = StoppingDistance(info->DeAcceleration * (1.5 + info->AccelerationBonus));
    approach.aim = approach.distance;
    if (targetShip) {
        // For a ship, the distance runs to its XDest and YDest instead of its current position. In
        // formation it runs to the place at the flank; otherwise the target's radius is taken off.
        approach.aim = WholePixelDistance(x - targetShip->XDest - asideX, y - targetShip->YDest - asideY);
        if (!inFormation) approach.aim -= targetShip->shipRadius;
    }
    distanceEndPoint = approach.stopping;
    angleEndPoint = Heading() + TurnLead();
    // This must come before the branches, since they compare with distanceToFly and Cruise reads
    // the accuracy that it sets.
    ChooseArrivalTerms(target, inFormation);

    const bool underAttackOrder = MasterShip && slaveShipMode == ShipSlaveAction::Attack;
    // The order of the branches matters. A cargo box is run at like an enemy and so never reaches
    // Arrive; TakeCargo cuts the engines instead.
    if ((AttackMode && targetShip) || underAttackOrder || Is<CargoBox>(&target)) {
        SteerToAttack(approach, error, dt);
    } else if (approach.Slack() > distanceToFly) {
        Cruise(error, dt);
    } else if (approach.aim <= kMarkerHoverDistance && Is<DestPoint>(&target)) {
        SetEngines(false, false);
        if (std::abs(error) > 10) TurnAgainst(error);
    } else if (behaivor == NPCType::Pirate && Is<StationBase>(&target)) {
        targetObject.reset();
        AFKTime = 0;
    } else {
        Arrive(target);
    }
}

void Ship::Cruise(double error, double dt) {
    // The ship turns first and thrusts later: until the error is within the accuracy, this method
    // does not switch the engines on.
    if (std::abs(error) > autoPilotAccuracySelected) {
        TurnAgainst(error);
        return;
    }
    SetEngines(true, true);
    // At a steady frame rate, damping swings the last of a spin about zero for ever. The nose would creep off course,
    // and the turns that correct it, which also brake, can hold the ship at a standstill.
    if (std::abs(rotationInert) < TurnStep(dt)) rotationInert = 0;
}

/// Any other kind of target keeps the terms of the last one.
void Ship::ChooseArrivalTerms(GameObject& target, bool inFormation) {
    // Formation is tested first because the leader is a ship too and would otherwise get the terms
    // for ships.
    if (inFormation) {
        distanceToFly = kFormationArrivalDistance;
        autoPilotAccuracySelected = 5;
    } else if (const Ship* targetShip = From(&target)) {
        const bool docking = MasterShip && slaveShipMode == ShipSlaveAction::Return;
        // A returning fighter flies on to distance 0 to reach its master, while others stop at the
        // hull's radius.
        distanceToFly = docking ? 0 : targetShip->shipRadius;
        autoPilotAccuracySelected = 2;
    } else if (IsBerth(&target) || Is<EventPoint>(&target)) {
        distanceToFly = kLandmarkArrivalDistance;
        // A base accuracy of 2 becomes 7 at 30 frames per second, 5 at 40 and stays 2 from 50
        // upwards.
        autoPilotAccuracySelected = autoPilotAccuracy * FrameRateSlack();
    } else if (Is<CargoBox>(&target)) {
        distanceToFly = 0;
    }
}

/// An attack alternates between turning towards the target and running at it.
void Ship::SteerToAttack(const Approach& approach, double error, double dt) {
    // TurnToAttack may clear the flag, and then the run begins in this same call. Hence the second
    // test of the flag.
    if (rotateBeforeAttack) TurnToAttack(approach, error, dt);
    if (rotateBeforeAttack) return;

    // The run ends at a wider error than the one that started it, so that an agile ship does not
    // flicker between the two phases. With mnvr 5 and an aim of 300, it starts below 2.6 and ends
    // above 4.
    rotateBeforeAttack = std::abs(error) > 0.8 * type->mnvr;
    if (speed < 2 || approach.Slack() > 70) SetEngines(true, true);
    const bool joiningPlayer = MasterShip && MasterShip->IsPlayer() && TargetsPlayer();
    // This overrides the thrust just set: a fighter closing on the player coasts once it is near
    // and fast enough.
    if (joiningPlayer && speed > 1.5 && approach.Slack() < 300) SetEngines(false, false);
}

void Ship::TurnToAttack(const Approach& approach, double error, double dt) {
    boostTimeBeforeUse += dt;
    // The clock advances only while the ship is turning. With mnvr 5 the sprint comes after more
    // than 12 seconds.
    if (boostTimeBeforeUse > 17 - type->mnvr && !IsPlayer() && !MasterShip &&
        !IsOneOf(type, ShipType::ANGLER_MOTHER, ShipType::ANGLER_B, ShipType::AUTOMATON)) {
        if (type->useLocalWarp) {
            LocalWarp();
        } else {
            EnginesBoost();
        }
        // The clock restarts even if EnginesBoost refused. The random head start varies the wait
        // from one sprint to the next.
        boostTimeBeforeUse = 2 * unseededRandom();
    }

    // A pilot who has circled close by for long without a shot breaks away and tries again.
    if (approach.aim > kDogfightRange || IsPlayer()) lastShootTime = ShipsManager::currentTime;
    // Agile ships give up sooner: mnvr 5 waits 15, mnvr 2 waits 18.
    const bool outOfPatience = ShipsManager::currentTime - lastShootTime > 20 - type->mnvr;
    const bool breaksAway = outOfPatience && approach.Slack() > 100 && approach.Slack() < 400;
    // The negated error turns the nose away from the target. Once the slack leaves the band
    // between 100 and 400, the ship turns back towards it.
    TurnAgainst(breaksAway ? -error : error);

    const bool linedUp = std::abs(error) < 1 + 0.2 * type->mnvr + std::min(0.002 * approach.aim, 1.0);
    const bool besideMaster = MasterShip && targetObject.get() == MasterShip.get() && approach.Slack() < 55;
    if (linedUp || besideMaster) rotateBeforeAttack = false;
}

void Ship::Arrive(GameObject& target) {
    SetEngines(false, false);
    const auto announceStop = [&] { SendAction(ButtonNames::BUTTON_SHIP_STOP_ + Name + "_at_" + target.Name); };

    if (!IsBerth(&target)) {
        // Arrive runs again and again while a ship rests beside another. Comparing with the
        // previous speed announces the stop only on the step where the speed falls to 0.1 or
        // below.
        if (!AttackMode && prev_speed > 0.1 && speed <= 0.1 && From(&target)) announceStop();
        return;
    }
    // At a berth the target is kept until the ship is slower than 1, so later calls come back here
    // and finish the arrival.
    if (speed >= 1) return;

    if (!Is<Gates>(&target)) announceStop();
    if (Is<StationBase>(&target)) bus.emit(Events::NPC_LEAVE_STATION, NPCLeaveStationInfo{this, target.Name});
    if (IsPlayer()) {
        AFKTime = 0;
        behaivor = NPCType::Player;
    } else {
        // Police leave after 1 second; others stay at least 10, plus a random share.
        AFKTime = behaivor == NPCType::LawForces ? 1 : 10 + 5 * unseededRandom();
    }
    // Dropping the target also keeps the stop from being announced twice.
    targetObject.reset();
}
