// One star, planet or asteroid belt of a star system. `PlanetManager::systemObjects` holds those of the current
// system; a record may outlive its system in other hands, but then has no body.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "rules/galaxy/BodyProperties.h"
#include "rules/galaxy/PlanetType.h"

class PlanetSputAst;

struct PlanetConfig : RefCounted, BodyProperties {
    /// A moon count or ring style that is left to the body.
    static constexpr int kUnset = -1;

    PlanetConfig(const PlanetType* bodyType, double atX, double atY, int kelvin, uint32_t bodySeed);

    /// The chance in percent of each of a belt's minerals.
    std::vector<double> prop_MaterialsChances() const;

    const PlanetType* type;
    double x;  ///< Light seconds from the system's origin.
    double y;
    int temperature;  ///< Kelvin: of a star's surface, or of the orbit.
    uint32_t seed;    ///< The body is built from it.
    int sputnics = kUnset;
    int rings = kUnset;

    int group = -1;                  ///< 0 for the main star's group.
    int indexInGroup = 0;            ///< Stars first, then planets and belts.
    Ref<PlanetConfig> centerObject;  ///< The star that a planet or belt orbits.
    double angle = 0;                ///< Around that star: x = r sin(angle), y = r cos(angle).
    double orbitFrom = 0;            ///< Light seconds; the bounds of a belt's ring.
    double orbitTo = 0;

    std::string name;       ///< As labelled in flight: "A3 Earth". Empty for belts.
    std::string fullName;   ///< The proper name, if there is one.
    std::string shortName;  ///< Group letter and number.
    bool discovered = false;

    double x_real = 0;  ///< World units.
    double y_real = 0;
    double size_real = 0;
    Ref<PlanetSputAst> obj;  ///< The body in flight; belts have none.
};

/// A system's objects. An object's index is its id in scan records, scan events and `StationDBItem::planetID`.
using SystemObjects = std::vector<Ref<PlanetConfig>>;
