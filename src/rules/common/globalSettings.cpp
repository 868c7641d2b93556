/*
 * Reads the starting ship's model and skill level at each call.
 */
#include "rules/common/globalSettings.h"

#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"

const ShipType* globalSettings::startShip() {
    return ShipType::ION;
}

const ShipLevel* globalSettings::startShipLevel() {
    return ShipLevel::Level1;
}
