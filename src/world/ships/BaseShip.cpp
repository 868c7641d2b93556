#include "world/ships/BaseShip.h"

#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"

BaseShip::BaseShip(const ShipType* model) : type(model), info(ShipInfo::Create(model)) {
    modules = info->modules;
    calculateSpecs();
}

void BaseShip::calculateSpecs() {
    // Stands until the next recalculation, which never comes for the aliens that keep their default fit.
    constexpr double kProvisionalTopSpeed = 15;

    info->shipName = type->Name();
    info->SetFuel(info->FuelMax());
    info->SpeedMax = kProvisionalTopSpeed;
    info->SetShield(info->ShieldMax);
    info->TemperatureBase = type->temperatureBase;
    info->MassTotal = type->mass;
    info->CalcJump(info->FuelMax(), -1);
}

void BaseShip::Destroy() {
    if (info) {
        info->Destroy();
        modules->Destroy();
    }
    info.reset();
    modules.reset();
    GameObject::Destroy();
}
