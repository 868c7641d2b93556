// The spectral classes of the "StarTypes" file. A star's class gives it its temperature and warms its orbits.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

struct PlanetType;

struct StarConfig {
    const PlanetType* starType = nullptr;
    double temperature = 0;  ///< Kelvin.
    double luminosity = 0;   ///< Suns.
    double magnitude = 0;

    /// The classes in file order.
    static std::vector<StarConfig> typeDB;

    /// Replaces the classes with those of the file. Codes that name no star type are left out.
    static void init(const nlohmann::json& file);
    /// The star type of a spectral code such as "B2" or "N0s", or null.
    static const PlanetType* TypeOfCode(std::string_view code);
    /// One seeded draw among the classes of a star type. Throws when the file has none for it.
    static StarConfig getRandomStar(const PlanetType* type);
};

inline std::vector<StarConfig> StarConfig::typeDB;
