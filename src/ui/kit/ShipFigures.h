// A ship's main figures with their units, as every sheet of the ship words them.
#pragma once

#include <string>
#include <string_view>

class ShipInfo;

namespace ShipFigures {

std::string WithUnit(const std::string& figure, std::string_view unitKey);

std::string Hull(const ShipInfo& ship);
std::string Shields(const ShipInfo& ship);
/// With a full tank.
std::string JumpRange(ShipInfo& ship);
std::string Speed(const ShipInfo& ship);
/// As it is now, and fully laden: "45/48 t".
std::string Mass(const ShipInfo& ship);
/// Aboard, and the room for it: "0/2 t".
std::string Cargo(const ShipInfo& ship);

}  // namespace ShipFigures
