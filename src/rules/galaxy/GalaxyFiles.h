// The readers of the galaxy's data files. Each takes a parsed file and appends its well-formed rows to `DBs`.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "rules/galaxy/DataRow.h"

struct RealPlanetDBItem;

/// What the stars and bodies of the galaxy's files may be: the catalogue's own extremes, with room. The world mod is
/// held to them too, and a row outside them is skipped.
namespace GalaxyBounds {
/// Light years from Sol along each axis. The catalogue's farthest star lies 68,340 away.
inline constexpr DataRow::Bounds kCoordinate{-100'000, 100'000};
/// A body's orbit, in light seconds from its star. The catalogue's widest is 33,860.
inline constexpr DataRow::Bounds kOrbit{0, 100'000};
/// A body's size. The catalogue's largest is 149,211.
inline constexpr DataRow::Bounds kSize{0, 300'000};
/// A body's moons. The catalogue's have at most 4, and each is drawn and moved on every frame.
inline constexpr DataRow::Bounds kMoons{0, 8};
/// A body's ring picture, of which there are three; 0 is none.
inline constexpr DataRow::Bounds kRings{0, 3};
}  // namespace GalaxyBounds

namespace GalaxyFiles {

void ReadStars(const nlohmann::json& file);
/// Links each station to its star, so the stars come first.
void ReadStations(const nlohmann::json& file);
void ReadPlanets(const nlohmann::json& file);
void ReadAnomalies(const nlohmann::json& file);
void ReadNebulae(const nlohmann::json& file);
void ReadLandmarks(const nlohmann::json& file);
std::vector<std::string> ReadSectorNames(const nlohmann::json& file);

/// The keys that the planet catalogue and the world mod have in common: all but the materials.
RealPlanetDBItem ReadPlanet(const DataRow& row);

}  // namespace GalaxyFiles
