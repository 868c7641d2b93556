// What a star or planet is made of and how it looks from its surface. The body's generator sets these, and the
// system's record of the body carries them on to the planet sheet, the scanners and the landing.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/galaxy/Composition.h"

struct CraftMaterial;
struct GoodsType;

struct BodyProperties {
    double gravity = 1;  ///< In Earth gravities.
    std::vector<Composition> _prop_Composition;
    std::vector<Composition> _prop_Atmosphere;
    const AtmosphereType* _prop_AtmosphereType = AtmosphereType::No_Atmosphere;
    const VulcanismType* _prop_Vulcanism = VulcanismType::No_Vulcanism;
    std::vector<const GoodsType*> _prop_Materials;           ///< A belt's minerals.
    std::vector<const CraftMaterial*> _prop_CraftMaterials;  ///< What a rover can drill.

    /// Set for the four landable types only.
    uint32_t _prop_surfaceColor = 0;
    uint32_t _prop_AtmosColor = 0;
    double _prop_AtmosAlpha = 0;
    uint32_t _prop_CloudsColor = 0;
    double _prop_CloudsAlpha = 0;

    bool operator==(const BodyProperties&) const = default;
};
