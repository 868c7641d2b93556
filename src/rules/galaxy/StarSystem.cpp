/*
 * Lays out a star system from a seed. The planet catalogue is asked first, and a system is
 * generated only when that yields no objects; the storm comes from the same side as the objects.
 * The steps after that apply to both: storms are cleared for stars that cannot raise them, the
 * arrival radius may grow, and the places are scaled.
 */
#include "rules/galaxy/StarSystem.h"

#include <algorithm>
#include <cmath>

#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/common/globalSettings.h"
#include "rules/galaxy/CatalogueSystem.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/StarSystemGenerator.h"

namespace {

/// World units of extra room on arrival at a neutron star or a black hole.
constexpr int kCompactStarClearance = 350;

double DrawStormPeriod() {
    // Only a draw above the setting gives a storm, with a period between 3 and 8 seconds.
    if (Rndm::integer(0, 100) <= globalSettings::stormChance) return 0;
    return 3 + 5 * Rndm::float_(0, 1);
}

double CatalogueStormPeriod(const std::string& systemName) {
    for (const AnomalyDBItem& anomaly : DBs::GetAnomalies(systemName)) {
        // The first storm listed decides, and one whose parameter is not a number counts as no
        // storm.
        if (anomaly.type == "Storm") return std::isnan(anomaly.param) ? 0 : anomaly.param;
    }
    return 0;
}

bool CanRaiseStorms(const PlanetType* star) {
    return star->InRange(PlanetType::StarA_BlueWhite, PlanetType::StarHerbigB) ||
           star->InRange(PlanetType::StarN_Burster, PlanetType::StarO_Hypergiant);
}

void MoveToMiddleOfRing(PlanetConfig& belt) {
    // A ring from 10 to 14 puts the belt 12 away from its centre object, which must exist and
    // already have its place.
    const double radius = belt.orbitFrom + (belt.orbitTo - belt.orbitFrom) / 2;
    belt.x = radius * std::sin(belt.angle) + belt.centerObject->x;
    belt.y = radius * std::cos(belt.angle) + belt.centerObject->y;
}

}  // namespace

StarSystem StarSystem::Make(const PlanetType* starType, uint32_t seed, const std::string& name, double playTime) {
    Rndm::reseed(seed);
    StarSystem system = MakePlanetsFromDB(starType, name, playTime);
    if (system.objects.empty()) {
        const RealStar* catalogued = DBs::GetSystem(name);
        system = StarSystemGenerator::Generate(StarConfig::getRandomStar(starType),
                                               catalogued ? catalogued->companions : std::nullopt);
        // Drawn after the layout, so that it cannot shift the draws that the layout uses.
        system.stormPeriod = DrawStormPeriod();
    } else {
        system.stormPeriod = CatalogueStormPeriod(name);
    }
    if (!CanRaiseStorms(starType)) system.stormPeriod = 0;
    if (starType->IsCompact()) system.arrivalRadius += kCompactStarClearance;

    for (const Ref<PlanetConfig>& object : system.objects) {
        // Has to come before the scaling, which reads the `x` and `y` set here.
        if (object->type->IsBelt()) MoveToMiddleOfRing(*object);
        object->x_real = object->x * screen::systemScale;
        object->y_real = object->y * screen::systemScale;
    }
    return system;
}
