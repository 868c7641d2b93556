// What the spectrum analyser measures: a system's spectral lines, the bodies that hold chosen substances, and the
// directions in which they lie.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/display/Geometry.h"
#include "rules/galaxy/PlanetConfig.h"

namespace Spectroscopy {

using Substances = std::vector<const CompositionType*>;

struct Bin {
    unsigned wavelength = 0;  ///< Nanometres.
    std::uint32_t color = 0;
};

inline constexpr int kBinCount = 40;
/// From violet to red.
const std::array<Bin, kBinCount>& Bins();

/// The substances of every body and then of its atmosphere, repeats included.
Substances SubstancesOf(const SystemObjects& bodies);
/// The strength of each bin. A substance's first line adds 2, its second 1, its third 2/3, and so on.
std::array<double, kBinCount> LineStrengths(const Substances& substances);
/// The substances with a line in the bin.
Substances SubstancesIn(const Bin& bin);
/// The bodies that hold any of the substances: twice those whose atmosphere does too.
SystemObjects SearchPlanets(const SystemObjects& bodies, const Substances& wanted);

/// Degrees per sector. Sector 0 is centred on the right, and they follow clockwise.
inline constexpr int signalWaveStep = 5;
using Signal = std::array<unsigned, 360 / signalWaveStep>;
/// How many of the bodies lie in each sector around the ship, at whatever distance.
Signal CalcSignal(const SystemObjects& bodies, engine::Point ship);

}  // namespace Spectroscopy
