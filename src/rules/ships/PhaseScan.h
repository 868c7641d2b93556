// What a phase analyser learns from a ship that dies within its reach: one unit of a craft material.
#pragma once

struct CraftMaterial;
struct NPCType;
struct ShipType;

namespace PhaseScan {

/// An automaton yields its data, the police their firmware and any other ship a shields analysis; the aliens' scouts
/// and mother ships cannot be read, and yield nothing.
const CraftMaterial* Yield(const ShipType* model, const NPCType* role);

/// Units of the material that one kill yields.
int UnitsPerKill();

}  // namespace PhaseScan
