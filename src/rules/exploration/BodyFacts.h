// The figures of stars and planets, put into words for the information sheet and the discovery table.
#pragma once

#include <string>
#include <vector>

struct Composition;
struct CraftMaterial;
struct PlanetType;

namespace BodyFacts {

/// A fraction as a percentage cut to one decimal. A share above 1 is a percentage already.
std::string ToPercent(double share);
/// Cut to two decimals: "1.1G".
std::string Gravity(double gravity);
/// A line such as "Nitrogen 77.9%" for each entry. Materials share by how often they are found.
std::vector<std::string> Shares(const std::vector<Composition>& mix);
std::vector<std::string> Shares(const std::vector<const CraftMaterial*>& materials);

/// From 1, the commonest, to 5.
int RarityClass(int chance);
/// Whether the player has ever discovered a body of this type.
bool WasFound(const PlanetType& type);
/// What its data pays: one sum, or a range up to the value in the habitable zone.
std::string DataValue(const PlanetType& type);

}  // namespace BodyFacts
