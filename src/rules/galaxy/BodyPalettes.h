// The key colours from which planets are painted. A body draws its palette by position, so the order is content.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/galaxy/PlanetBody.h"

struct GroundPalette {
    uint32_t groundColor;  ///< Stands for the whole surface when the player lands.
    Palette keys;          ///< From the lowest ground to the highest.
};

namespace BodyPalettes {

const std::vector<GroundPalette>& HighMetal();
const std::vector<GroundPalette>& Rocky();
const std::vector<GroundPalette>& Icy();
/// Bands from pole to pole, for one of the nine giant types.
const std::vector<Palette>& GasGiant(const PlanetType* type);

}  // namespace BodyPalettes
