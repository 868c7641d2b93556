// The readers of the galaxy's data files. Each takes a parsed file and appends its well-formed rows to `DBs`.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class DataRow;
struct RealPlanetDBItem;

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
