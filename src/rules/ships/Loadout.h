// How a ship is fitted for its pilot's skill. Every chance is a seeded draw, so the same seed gives the same fit:
// wingmen and scripted ships are rebuilt from their seeds.
#pragma once

class ShipInfo;
struct BaseModule;
struct ModuleGrade;
struct ModuleSubType;
struct ShipLevel;

/// The largest row of the category and grade up to a size class; failing that, of any grade; failing that, null.
const BaseModule* GetModuleByGrade(const ModuleSubType* category, const ModuleGrade* grade, int maxClass);

/// Refits a ship that carries its model's default fit. The lowest level only gets its power priorities.
/// The caller fills fuel, shields and hull afterwards.
void ApplyShipModulesByLevel(ShipInfo& ship, const ShipLevel* level);
