/*
 * Words a ship's figures by joining a formatted number to a translated unit. `Mass` and `Cargo`
 * share `TonsOutOf`, so both read as a part out of the most possible.
 */
#include "ui/kit/ShipFigures.h"

#include "rules/common/lang.h"
#include "rules/save/CargoData.h"
#include "rules/ships/ShipInfo.h"
#include "ui/kit/Compose.h"

namespace ShipFigures {
namespace {

std::string TonsOutOf(double part, double most) {
    return WithUnit(kit::Whole(part) + "/" + kit::Whole(most), "Unit_mass");
}

}  // namespace

std::string WithUnit(const std::string& figure, std::string_view unitKey) {
    return joined({figure, " ", text(unitKey)});
}

std::string Hull(const ShipInfo& ship) {
    return kit::Whole(ship.HullMax);
}

std::string Shields(const ShipInfo& ship) {
    return WithUnit(kit::Whole(ship.ShieldMax), "Unit_shields");
}

std::string JumpRange(ShipInfo& ship) {
    // Passes the tank's capacity rather than the fuel aboard, so the figure does not shrink as
    // fuel is burnt.
    return WithUnit(kit::Tenths(ship.CalcJump(ship.FuelMax(), -1)), "Unit_distanceYears");
}

std::string Speed(const ShipInfo& ship) {
    return WithUnit(kit::Tenths(ship.SpeedMax), "Unit_speed");
}

std::string Mass(const ShipInfo& ship) {
    // Both sums start from `MassTotal`: with 40 of it, 2 of 4 cargo and 3 of 4 fuel, the result is
    // 45/48.
    return TonsOutOf(ship.MassTotal + ship.cargo->cargoTotal() + ship.Fuel(),
                     ship.MassTotal + ship.fullCargo() + ship.FuelMax());
}

std::string Cargo(const ShipInfo& ship) {
    return TonsOutOf(ship.cargo->cargoTotal(), ship.fullCargo());
}

}  // namespace ShipFigures
