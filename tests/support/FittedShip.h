// Ships for tests of the rules: statistics and slots, with nothing in flight.
#pragma once

#include "rules/ships/Loadout.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"

/// A ship with its default fit and a full tank.
inline Ref<ShipInfo> FuelledShip(const ShipType* model) {
    auto ship = ShipInfo::Create(model);
    ship->SetFuel(ship->FuelMax());
    ship->recalc();
    return ship;
}

/// The ship of a new game, with its weapons down. It is the player's for as long as it lives.
inline Ref<ShipInfo> StarterShip() {
    auto ship = FuelledShip(ShipType::ION);
    ShipInfo::player = ship;
    ApplyShipModulesByLevel(*ship, ShipLevel::Level1);
    ship->modules->AddToRandomSlot(FuelScoop::SecondE);
    ship->modules->TurnOnOffWeapons(false);
    return ship;
}

/// Slots of the starter ship.
namespace IonSlot {
enum : int { LeftLaser = 8, RightLaser, External, SecondExternal, Rack, Scanner, Spare, Shields = 17, Scoop };
}
