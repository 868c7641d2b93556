/*
 * Fills in a system object's starting values and works out a belt's mineral chances.
 */
#include "rules/galaxy/PlanetConfig.h"

#include "rules/goods/GoodsType.h"

PlanetConfig::PlanetConfig(const PlanetType* bodyType, double atX, double atY, int kelvin, uint32_t bodySeed)
    : type(bodyType), x(atX), y(atY), temperature(kelvin), seed(bodySeed) {
    gravity = 9;  // Belts, which have no body, keep this.
}

// Computed from the current materials on each call; nothing is cached.
std::vector<double> PlanetConfig::prop_MaterialsChances() const {
    return GoodsType::GetGoodsDropChances(_prop_Materials);
}
