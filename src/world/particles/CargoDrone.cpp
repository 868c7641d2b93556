/*
 * Flies a drone to a box and back, with _cargoCount telling the legs apart: zero until Fetch has
 * loaded the box, at least one afterwards. Step steers for the box while it is alive and for the
 * ship after that. Delivery, failure, timeout and Release all end in Kill.
 */
#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/goods/DroneReturn.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "world/particles/CargoBox.h"
#include "world/particles/Drones.h"
#include "world/particles/ParticalsManager.h"
#include "world/ships/Ship.h"
#include "world/sound/Sounds.h"

namespace {

constexpr double kMaxSeconds = 60;
constexpr double kContactDistance = 25;
constexpr int kSlowDownWithin = 5;  ///< System units.

Module* Controller(const Ship& ship) {
    return ship.modules->First(ModuleSubType::CargoDroneController);
}

}  // namespace

CargoDrone::CargoDrone() : ParticleBase("antiRocketPart") {}

void CargoDrone::UpdateParams(double topSpeed, Ship& ship, CargoBox& box, bool wornOut) {
    MoveTo(ship);
    _parent = &ship;
    _target = &box;
    _speed = topSpeed;
    _speedCurr = 0;
    smokeTime = 0;
    _cargoCount = 0;
    _needBrakeAtEnd = wornOut;
}

void CargoDrone::Step(double dt) {
    if (IsAlive(_target)) {
        Fetch(*_target, dt);
    } else if (!_parent->IsAlive() || _cargoCount == 0) {
        // The ship is gone, or the box vanished before the drone reached it, so there is nobody to
        // deliver to or nothing to deliver.
        Kill();
    } else if (FlyTo(*_parent, dt)) {
        Unload(*_parent);
        Kill();
    }

    if (TrailDue(smokeTime, dt) && EffectQuality() >= Quality::High)
        Particles().AddWhiteSmokeTrace(*this, _img->rotation(), 0);
    if (LiveTime > kMaxSeconds) Kill();
    LiveTime += dt;
}

bool CargoDrone::FlyTo(const GameObject& goal, double dt) {
    const double heading = AngleTo(goal);
    _img->setRotation(heading + kPi / 2);

    const int unitsAway = toInt(Distance(*this, goal) / screen::systemScale);
    if (unitsAway <= kSlowDownWithin) {
        // Near the goal the speed follows the units left: 5 gives the full top speed, 2 gives 0.7
        // of it and 0 gives half. This also applies at the start, so a box close to the ship is
        // approached without the ramp-up below.
        _speedCurr = _speed * (0.5 + unitsAway / 10.0);
    } else if (_speedCurr < _speed) {
        // Gains the whole top speed in about one second, whatever that speed is.
        _speedCurr += _speed * dt;
    }
    MoveAlong(heading, _speedCurr * dt * screen::calc_fps);
    return SquaredDistanceTo(goal) < kContactDistance * kContactDistance;
}

void CargoDrone::Fetch(CargoBox& box, double dt) {
    const bool arrived = FlyTo(box, dt);
    box._droneSended = !arrived;
    if (!arrived) return;
    _isMaterial = box._isMaterial;
    _cargoType = box._cargoType;
    // At least one, because a count of zero would read as the way out and Step would end the
    // flight.
    _cargoCount = std::max(box._cargoCount, 1);
    box.killMe = true;
    _target.reset();
}

void CargoDrone::Unload(Ship& ship) {
    if (!_cargoType.empty()) {
        // Materials go into the save and not into the hold, so they need no free space and count
        // as delivered in any case.
        if (_isMaterial && ship.IsPlayer()) Game::save->_extra.AddMaterialByName(_cargoType, 1);
        const bool delivered = _isMaterial || UnloadGoods(ship);
        if (delivered && ship.IsPlayer()) SendAction(ButtonNames::BUTTON_COLLECT_CARGO_ + _cargoType);
    }
    // Comes after the goods, so the drone's own place is judged by the space they have left. A
    // ship without a controller gets no drone back.
    if (Controller(ship)) ReturnToHold(ship);
    PlaySoundAt(*this, EffectsSound::cargoSound);
}

bool CargoDrone::UnloadGoods(Ship& ship) {
    const int taken = DroneReturn::GoodsTaken(ship.FreeCargoSpace(), _needBrakeAtEnd, _cargoCount);
    if (taken > 0) ship.info->cargo->AddCargoByName(_cargoType, taken);
    // What is not taken floats off in a new box at the drone's position: 5 carried and 3 taken
    // leave a box of 2.
    if (taken < _cargoCount) Particles().AddCargoBox(this, x, y, _cargoType, _cargoCount - taken);
    return taken > 0;
}

void CargoDrone::ReturnToHold(Ship& ship) const {
    if (const auto refusal = DroneReturn::StowRefusal(ship.FreeCargoSpace(), _needBrakeAtEnd)) {
        ShowMessage(text(*refusal), 2, TextColor::Red, "droneError");
    } else {
        ship.info->cargo->AddCargo(GoodsType::Drone, 1);
    }
}

void CargoDrone::Kill() {
    // Must run before _parent is cleared. Clearing it below keeps a second call, such as the one
    // from Release, from returning the slot twice.
    if (Module* controller = _parent && _parent->IsAlive() ? Controller(*_parent) : nullptr) ++controller->ammo;
    // A box that was not reached becomes free for another drone.
    if (IsAlive(_target)) _target->_droneSended = false;
    _target.reset();
    _parent.reset();
    killMe = true;
}
